#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {

// A place in the drawing order: a layer of the theme, and an order within it.
struct Sorting {
  int layer = 0;
  int order = 0;
  auto operator<=>(const Sorting&) const = default;
};

// A rectangle in the tree on the stage. It owns its children and its components.
class Node final : public Mortal {
 public:
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // From the stage down, unique: the second "Tile" among siblings is "Tile[1]".
  std::string Path() const;
  // The template that this node came from.
  std::string Source() const;

  // ---- The tree. Later siblings are drawn over earlier ones.
  Node* Parent() const { return parent; }
  // A copy, safe to walk while the tree changes; without the nodes about to be destroyed.
  std::vector<Node*> Children() const;
  Node& AddChild(std::string childName);
  enum class Keep { LocalPlace, WorldPosition };
  void SetParent(Node& newParent, Keep keep = Keep::LocalPlace);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  bool IsActive() const { return active; }
  bool IsActiveInTree() const { return activeInTree; }
  // Deactivating drops the routines of everything below, for good.
  void SetActive(bool value);

  // The node vanishes at once and goes at the end of the frame; until then it is safe to use.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed; }
  // For a child of the stage's root: survives scene changes.
  void KeepAcrossScenes() { keptAcrossScenes = true; }

  // ---- Finding. Each step of "Panel/Title" names the nearest node of that name at any depth; the
  // empty path is this node. Find logs an error when there is none, or it has no such component.
  template <class T = Node>
  Handle<T> Find(std::string_view path);
  template <class T = Node>
  Handle<T> TryFind(std::string_view path);

  // Components by class or interface: on this node, on it or above, on it or below.
  template <class T>
  T* Get() const;
  template <class T>
  T* GetAbove() const;
  template <class T>
  std::vector<T*> AllBelow() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  template <class T>
  T& Add(const Json& settings = {});

  // ---- Placement, in canvas units with y up. Anchors are fractions of the parent's rectangle.
  // The pivot's offset from the anchor.
  Vec2 Position() const { return position; }
  void SetPosition(Vec2 value) { position = value; }
  void SetX(float x) { position.x = x; }
  void SetY(float y) { position.y = y; }
  // The pivot's offset from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 value);
  // The pivot, in world units from the screen's centre.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 value);

  Vec2 Size() const;
  void SetSize(Vec2 value);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  // With two different anchors the node stretches between them.
  void SetAnchors(Vec2 low, Vec2 high);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { pivot = value; }

  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { scale = value; }
  void SetScale(float value) { scale = Vec2(value); }
  // Degrees counter-clockwise, not wrapped.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { rotation = degrees; }
  // Degrees about the x and y axes: at 90 the node is edge-on.
  Vec2 Turn() const { return turn; }
  void SetTurn(Vec2 degrees) { turn = degrees; }

  // The node's rectangle in its own space, whose origin is the pivot.
  Rect LocalRect() const { return RectOfSize(Size()); }
  Affine ToCanvas() const;
  Vec2 LocalToWorld(Vec2 point) const;
  Vec2 WorldToLocal(Vec2 point) const;
  // Runs the layouts here and below now, instead of before the next drawing.
  void Layout();

  // ---- Looks and taps. These reach everything below.
  // Every node is a fade group.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  // Brightness, 1 being full.
  void SetShade(float value) { shade = value; }
  void SetClips(bool value) { clips = value; }
  // Lifts the node, for drawing and for taps, out of its parent's order and clipping.
  void SetLayer(std::string_view layerName, int order = 0);
  const std::optional<Sorting>& GetSorting() const { return sorting; }
  void SetSorting(std::optional<Sorting> value) { sorting = value; }
  // Lets taps pass through this node and everything below.
  void SetIgnoresTaps(bool value) { ignoresTaps = value; }

  // A tap stops at the topmost node that takes taps; the margin widens (or insets) its rectangle.
  bool TakesTaps() const { return takesTaps; }
  void SetTakesTaps(bool value) { takesTaps = value; }
  void SetTapMargin(Vec2 value) { tapMargin = value; }

 private:
  friend class Stage;
  friend class StageView;
  friend class TemplateBuilder;

  Node() = default;
  Node* Search(std::string_view path);
  Node* Nearest(std::string_view wanted) const;
  void ReportMissing(std::string_view path, const std::type_info& type) const;
  std::string UniqueName() const;
  Component& Attach(std::unique_ptr<Component> component, const Json& settings);
  std::unique_ptr<Node> Detach();
  void CollectComponents(std::vector<Component*>& found) const;
  void SyncActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect(); }
  Rect RectOfSize(Vec2 size) const { return {-size * pivot, size * (1.f - pivot)}; }
  Vec2 SizeIn(const Rect& parentRect) const {
    return parentRect.Size() * (anchorHigh - anchorLow) + extraSize;
  }
  Vec2 AnchorIn(const Rect& parentRect) const {
    return parentRect.At(anchorLow + (anchorHigh - anchorLow) * pivot);
  }
  Affine ToParent(const Rect& parentRect) const;

  std::string name;
  std::string source;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec2 anchorLow{0.5f, 0.5f};
  Vec2 anchorHigh{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 extraSize{0, 0};  // Beyond the span of the anchors.
  Vec2 scale{1, 1};
  Vec2 turn{0, 0};
  Vec2 tapMargin{0, 0};
  float rotation = 0;
  float alpha = 1;
  float shade = 1;
  std::optional<Sorting> sorting;
  bool active = true;
  bool activeInTree = true;
  bool doomed = false;
  bool keptAcrossScenes = false;
  bool clips = false;
  bool takesTaps = false;
  bool ignoresTaps = false;
};

template <class T>
Handle<T> Node::TryFind(std::string_view path) {
  Node* found = Search(path);
  if constexpr (std::is_same_v<T, Node>) {
    return found;
  } else {
    return found ? found->Get<T>() : nullptr;
  }
}

template <class T>
Handle<T> Node::Find(std::string_view path) {
  Handle<T> found = TryFind<T>(path);
  if (!found) ReportMissing(path, typeid(T));
  return found;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetAbove() const {
  T* match = Get<T>();
  return match || !parent ? match : parent->GetAbove<T>();
}

template <class T>
std::vector<T*> Node::AllBelow() const {
  std::vector<Component*> all;
  CollectComponents(all);
  std::vector<T*> matches;
  for (Component* component : all) {
    if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
  }
  return matches;
}

template <class T>
T& Node::Add(const Json& settings) {
  Component& component = Attach(std::make_unique<T>(), settings);
  component.Create();
  return static_cast<T&>(component);
}

template <class T>
Handle<T> Component::Find(std::string_view path) const {
  return node->Find<T>(path);
}

template <class T>
Handle<T> Component::TryFind(std::string_view path) const {
  return node->TryFind<T>(path);
}

// A parameter that takes a node or a component, in whatever form the caller has it.
class NodeRef : public Handle<Node> {
 public:
  NodeRef(Node& target) : Handle(target) {}
  NodeRef(Node* target) : Handle(target) {}
  NodeRef(const Component& component) : Handle(component.GetNode()) {}
  NodeRef(const Component* component) : Handle(component ? &component->GetNode() : nullptr) {}
  template <class T>
  NodeRef(const Handle<T>& handle) : NodeRef(handle.Get()) {}
};

}  // namespace engine
