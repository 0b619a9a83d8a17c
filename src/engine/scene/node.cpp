// The tree, activity and searching. Placement is in node_placement.cpp.
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/graphics/theme.h"
#include "engine/scene/stage.h"

namespace engine {

Node::~Node() = default;

std::string Node::UniqueName() const {
  // Counts the living namesakes before this node: the third "Tile" is "Tile[2]", and becomes
  // "Tile[1]" once an earlier one is doomed. Needs a parent.
  int earlier = 0;
  for (const auto& sibling : parent->children) {
    if (sibling.get() == this) break;
    if (sibling->name == name && !sibling->doomed) ++earlier;
  }
  return earlier == 0 ? name : fmt::format("{}[{}]", name, earlier);
}

std::string Node::Path() const {
  if (!parent) return "";
  // The root adds nothing to the path, so its child is "Panel" and not "/Panel".
  return parent->parent ? parent->Path() + "/" + UniqueName() : UniqueName();
}

std::string Node::Source() const { return source.empty() && parent ? parent->Source() : source; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> living;
  living.reserve(children.size());
  for (const auto& child : children) {
    if (!child->doomed) living.push_back(child.get());
  }
  return living;
}

Node& Node::AddChild(std::string childName) {
  // Uses new because the constructor is private, out of make_unique's reach. The node stays put on
  // the heap, so the returned reference survives growth of the list.
  Node& child = *children.emplace_back(new Node());
  child.name = std::move(childName);
  child.parent = this;
  child.activeInTree = activeInTree;
  return child;
}

// Hands ownership to the caller and leaves the parent pointer as it was, which SetSiblingIndex
// relies on to put the node back.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::SetParent(Node& newParent, Keep keep) {
  // Checked before anything changes: below itself, a node would be cut off from the tree and own
  // itself.
  for (const Node* above = &newParent; above; above = above->parent) {
    if (above == this) throw std::logic_error("cannot move " + Path() + " below itself");
  }
  // Read while the old parent still applies; it is set again only once the new one is in place.
  const Vec2 world = WorldPosition();
  newParent.children.push_back(Detach());
  parent = &newParent;
  if (keep == Keep::WorldPosition) SetWorldPosition(world);
  SyncActivity();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent->children;
  // The index counts without this node: moving A to 2 in A, B, C leaves B, C and gives B, C, A.
  // BringToFront passes 3 there, which is clamped to 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Node::BringToFront() { SetSiblingIndex(static_cast<int>(parent->children.size())); }

void Node::SetActive(bool value) {
  if (std::exchange(active, value) != value) SyncActivity();
}

// The flags settle before any hook runs, since a hook may change the tree again.
void Node::SyncActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // SyncRunning reads the flags afresh, so if an earlier hook has reversed the change, no needless
  // hook runs here.
  for (Component* component : affected) component->SyncRunning();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool now = active && (!parent || parent->activeInTree);
  // Nodes below depend on this node only through this flag, so when it stays the same the whole
  // branch can be skipped.
  if (std::exchange(activeInTree, now) == now) return;
  for (const auto& component : components) {
    if (!now) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Destroy() {
  // A repeated call does not queue the node twice.
  if (!std::exchange(doomed, true)) Stage::DestroyLater(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

Node* Node::Search(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  // Settles on the nearest match and never goes back: "Panel/Title" fails if the nearest Panel has
  // no Title, even when another Panel has one.
  Node* step = Nearest(path.substr(0, slash));
  return step && slash != std::string_view::npos ? step->Search(path.substr(slash + 1)) : step;
}

// Searches level by level, so a child wins over a grandchild, and among siblings of one name the
// first wins. The node's own name is not tested, and a doomed node hides its whole branch.
Node* Node::Nearest(std::string_view wanted) const {
  std::vector<const Node*> queue{this};
  // Walks by index, since adding to the queue may move its storage.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children) {
      if (child->doomed) continue;
      if (child->name == wanted) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::ReportMissing(std::string_view path, const std::type_info& type) const {
  Log::Error("{}: no {} named \"{}\" below {}", Source(), ShortTypeName(type), path, name);
}

Component& Node::Attach(std::unique_ptr<Component> component, const Json& settings) {
  Component& attached = *components.emplace_back(std::move(component));
  // Set before Configure, so that the hook can already reach its node.
  attached.node = this;
  // Written directly, not through SetEnabled: no Enabled hook may run before Create.
  attached.enabled = settings["enabled"].AsBool(true);
  RunContained([&] { attached.Configure(settings); });
  return attached;
}

// Lists a node's components before those of its children, doomed nodes included.
void Node::CollectComponents(std::vector<Component*>& found) const {
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children) child->CollectComponents(found);
}

void Node::SetLayer(std::string_view layerName, int order) {
  sorting = {Theme::LayerIndex(layerName), order};
}

}  // namespace engine
