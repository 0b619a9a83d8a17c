/*
 * Builds live nodes from a template's expanded tree. Build goes down the tree: Place sets a node's
 * geometry, Dress its other properties, and AddComponent attaches a component for each remaining
 * key. Only when the whole tree exists and is laid out does Create run on the components, children
 * before parents.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"

namespace engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  Vec2 low, high;
};

// The first entry must stay "center", the fallback for unknown names. Equal corners make a point,
// different ones a stretch; y counts from the bottom.
constexpr NamedAnchor kAnchors[] = {
    {"center", {.5f, .5f}, {.5f, .5f}}, {"fill", {0, 0}, {1, 1}},       {"top", {.5f, 1}, {.5f, 1}},
    {"bottom", {.5f, 0}, {.5f, 0}},     {"left", {0, .5f}, {0, .5f}},   {"right", {1, .5f}, {1, .5f}},
    {"top-left", {0, 1}, {0, 1}},       {"top-right", {1, 1}, {1, 1}},  {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},   {"fill-top", {0, 1}, {1, 1}},   {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},      {"fill-right", {1, 0}, {1, 1}}, {"fill-x", {0, .5f}, {1, .5f}},
    {"fill-y", {.5f, 0}, {.5f, 1}},
};

// Every other key of a node is taken for a component's type, so a new node key has to be listed
// here. "repeat" is listed because expansion leaves it in the tree.
constexpr std::string_view kNodeKeys[] = {
    "name",  "anchor", "pivot", "pos",    "size",      "scale",       "rotation", "turn",   "active", "alpha",
    "layer", "order",  "clip",  "blocks", "tapMargin", "ignoresTaps", "children", "repeat", "note",
};

}  // namespace

class TemplateBuilder {
 public:
  static Handle<Node> Instantiate(std::string_view path, const Json& tree, Node& parent) {
    if (tree.IsNull()) return nullptr;
    TemplateBuilder builder;
    Node& root = parent.AddChild(tree["name"].AsString());
    // Set before Build, whose errors name the source.
    root.source = path;
    builder.Build(root, tree);
    root.Layout();
    for (Component* component : builder.childrenFirst) component->Create();
    return root;
  }

 private:
  void Build(Node& node, const Json& tree) {
    Place(node, tree);
    Dress(node, tree);
    for (const auto& [key, settings] : tree.Members()) AddComponent(node, key, settings);
    for (const Json& child : tree["children"].Items())
      Build(node.AddChild(child["name"].AsString("Node")), child);
    // Added after the recursion: for a node A with a child B, B's components come before A's.
    for (const auto& component : node.components) childrenFirst.push_back(component.get());
  }

  // A name, [x, y], or [left, bottom, right, top].
  static NamedAnchor ReadAnchor(const Node& node, const Json& json) {
    if (json.IsArray()) {
      const Vec2 low = ReadVec2(json);
      // Two numbers give a point, as missing ones fall back to low: [0, 0.5, 1] becomes (0, 0.5)
      // to (1, 0.5).
      return {"", low, {json.At(2).AsFloat(low.x), json.At(3).AsFloat(low.y)}};
    }
    const std::string name = json.AsString("center");
    const auto found = std::ranges::find(kAnchors, name, &NamedAnchor::name);
    if (found != std::end(kAnchors)) return *found;
    Log::Error("{}: {} has the unknown anchor \"{}\"", node.Source(), node.name, name);
    return kAnchors[0];
  }

  static void Place(Node& node, const Json& tree) {
    const NamedAnchor anchor = ReadAnchor(node, tree["anchor"]);
    node.SetAnchors(anchor.low, anchor.high);
    // A pivot is a single point, so just the low corner counts: "top" gives (0.5, 1) and "fill"
    // gives (0, 0).
    node.pivot = ReadAnchor(node, tree["pivot"]).low;
    node.position = ReadVec2(tree["pos"]);
    node.extraSize = ReadVec2(tree["size"]);
    node.scale = ReadVec2(tree["scale"], {1, 1});
    node.rotation = tree["rotation"].AsFloat();
    node.turn = ReadVec2(tree["turn"]);
  }

  static void Dress(Node& node, const Json& tree) {
    node.SetActive(tree["active"].AsBool(true));
    node.alpha = tree["alpha"].AsFloat(1);
    node.clips = tree["clip"].AsBool();
    node.takesTaps = tree["blocks"].AsBool();
    node.ignoresTaps = tree["ignoresTaps"].AsBool();
    node.tapMargin = ReadVec2(tree["tapMargin"]);
    // Without a layer, "order" has no effect.
    if (tree["layer"].IsString()) node.SetLayer(tree["layer"].AsString(), tree["order"].AsInt());
  }

  // A null in place of the settings takes a piece's component away.
  static void AddComponent(Node& node, const std::string& key, const Json& settings) {
    if (std::ranges::find(kNodeKeys, key) != std::end(kNodeKeys) || settings.IsNull()) return;
    if (auto component = ComponentTypes::Make(key)) {
      node.Attach(std::move(component), settings);
    } else {
      Log::Error("{}: {} has the unknown key or component \"{}\"", node.Source(), node.name, key);
    }
  }

  std::vector<Component*> childrenFirst;
};

Handle<Node> InstantiateNode(std::string_view path, NodeRef parent, const Json& with) {
  // Without parameters the tree is expanded once and kept; with them it is expanded anew on each
  // call.
  if (with.IsNull()) return TemplateBuilder::Instantiate(path, PrepareTemplate(path), *parent);
  return TemplateBuilder::Instantiate(path, ExpandTemplate(path, with), *parent);
}

}  // namespace engine
