// Templates are JSON trees of nodes and components in the content; see docs/templates.md.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/json.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace engine {

// Builds the template as the last child of `parent`, with `with` for its parameters. A missing
// template is logged as an error and gives an empty handle.
Handle<Node> InstantiateNode(std::string_view path, NodeRef parent, const Json& with);

// Gives the new node, or the component T of it.
template <class T = Node>
Handle<T> Instantiate(std::string_view path, NodeRef parent = Stage::Root(), const Json& with = {}) {
  const Handle<Node> node = InstantiateNode(path, parent, with);
  return node ? node->Find<T>("") : nullptr;
}

bool HasTemplate(std::string_view path);

// The template's tree with its pieces filled in; null when it is missing. The result is kept, so
// calling this ahead of time takes the reading out of the frame that instantiates it.
const Json& PrepareTemplate(std::string_view path);

// Not kept: the tree for these parameters.
Json ExpandTemplate(std::string_view path, const Json& with);

}  // namespace engine
