// Turns a template that uses pieces and parameters into a plain tree of nodes.
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Sixteen files may be nested; the next is refused, which ends a template that uses itself.
constexpr int kDeepestUse = 16;

// std::less<> lets a string_view be looked up without a copy. References into a map stay valid as
// it grows, which PrepareTemplate relies on.
RunState<std::map<std::string, Json, std::less<>>> prepared;

// "{name}" alone takes the parameter's value whatever its kind; inside a text it takes its text.
Json SubstituteText(std::string text, const Json& parameters) {
  if (text.find('{') == std::string::npos) return text;
  for (const auto& [name, value] : parameters.Members()) {
    const std::string mark = "{" + name + "}";
    // With n = 3, "{n}" becomes the number 3, but "Item {n}" becomes the text "Item 3".
    if (text == mark) return value;
    const std::string replacement = value.AsString();
    // Goes on behind the inserted text, or a value that contains its own mark would keep the loop
    // running forever.
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + replacement.size())) {
      text.replace(at, mark.size(), replacement);
    }
  }
  return text;
}

Json Substitute(const Json& json, const Json& parameters) {
  if (json.IsString()) return SubstituteText(json.AsString(), parameters);
  if (!json.IsArray() && !json.IsObject()) return json;
  Json result = json.IsArray() ? Json::Array() : Json::Object();
  for (const Json& item : json.Items()) result.Add(Substitute(item, parameters));
  // Marks are replaced in values; keys stay as written.
  for (const auto& [key, member] : json.Members()) result.Set(key, Substitute(member, parameters));
  return result;
}

// The same search as Node::Find.
Json* FindNode(Json& root, std::string_view path) {
  const size_t slash = path.find('/');
  std::vector<Json*> queue{&root};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (size_t i = 0; i < (*queue[next])["children"].Size(); ++i) {
      Json& child = queue[next]->Edit("children").EditAt(i);
      // Breadth first, so the nearest match wins. For "a/b" the search commits to the first "a"
      // and does not try another when that one holds no "b".
      if (child["name"].AsString() == path.substr(0, slash)) {
        return slash == std::string_view::npos ? &child : FindNode(child, path.substr(slash + 1));
      }
      queue.push_back(&child);
    }
  }
  return nullptr;
}

class Expander {
 public:
  explicit Expander(std::string_view outermost) : file(outermost) {}

  Json ExpandFile(std::string_view path, const Json& with) {
    if (!HasTemplate(path) || depth == kDeepestUse) {
      Log::Error("{}: the template {} is missing or uses itself", file, path);
      return {};
    }
    const Json& source = Content::CachedTree(path);
    Json parameters = source["params"];
    // The file's "params" are the defaults, and the caller's values replace them. An undeclared
    // one is logged but still used.
    for (const auto& [name, value] : with.Members()) {
      if (!parameters.Has(name)) Log::Error("{}: {} has no parameter \"{}\"", file, path, name);
      parameters.Set(name, value);
    }
    ++depth;
    // Substituted before expansion, so parameters can also decide what "use", "with" and "repeat"
    // say.
    Json node = ExpandNode(parameters.IsNull() ? source : Substitute(source, parameters));
    --depth;
    // "UI/Button" is named "Button"; without a slash, npos + 1 is 0 and the whole path is the
    // name.
    if (!source.Has("name")) node.Set("name", path.substr(path.rfind('/') + 1));
    return node;
  }

 private:
  Json ExpandNode(const Json& source) {
    // The piece comes first, then the node's own members are laid over it.
    Json node = source.Has("use") ? ExpandFile(source["use"].AsString(), source["with"]) : Json::Object();
    Apply(node, source);
    return node;
  }

  void Apply(Json& node, const Json& changes) {
    for (const auto& [key, value] : changes.Members()) {
      if (key == "children") {
        // Added behind the children that the piece brought, not in their place.
        AddChildren(node, value);
      } else if (key == "set") {
        ChangeDescendants(node, value);
      } else if (key != "use" && key != "with" && key != "params") {
        node.Edit(key).Overlay(value);
      }
    }
  }

  void AddChildren(Json& node, const Json& children) {
    for (const Json& child : children.Items()) {
      // A repeat of 3 gives copies with i = 0 to 2 and n = 1 to 3; a repeat of 0 gives none.
      const int copies = child["repeat"].AsInt(1);
      for (int i = 0; i < copies; ++i) {
        const Json numbers = Json::Object({{"i", i}, {"n", i + 1}});
        node.Edit("children").Add(ExpandNode(child.Has("repeat") ? Substitute(child, numbers) : child));
      }
    }
  }

  void ChangeDescendants(Json& node, const Json& changesByPath) {
    for (const auto& [path, changes] : changesByPath.Members()) {
      // Paths can lead into nodes that a piece brought, since the piece is expanded by now.
      if (Json* target = FindNode(node, path)) {
        Apply(*target, changes);
      } else {
        Log::Error("{}: \"set\" names no node \"{}\"", file, path);
      }
    }
  }

  std::string_view file;
  int depth = 0;
};

}  // namespace

bool HasTemplate(std::string_view path) { return prepared->contains(path) || Content::Has(path); }

Json ExpandTemplate(std::string_view path, const Json& with) { return Expander(path).ExpandFile(path, with); }

const Json& PrepareTemplate(std::string_view path) {
  static const Json missing;
  if (const auto found = prepared->find(path); found != prepared->end()) return found->second;
  Json tree = ExpandTemplate(path, {});
  // A missing template is not stored, so each call looks for it and logs it again.
  return tree.IsNull() ? missing : prepared->emplace(path, std::move(tree)).first->second;
}

}  // namespace engine
