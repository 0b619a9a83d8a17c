/*
 * Works out from the current stage view which nodes a player could see and tap. See turns one
 * stage entry into a SeenNode or rejects it, and both Nodes and Find go through it, so they agree
 * on what is visible. Find adds the path matching and the choice among several matches.
 * Tappability comes from a hit test at the node's centre, so a node covered there by another is
 * seen but not tappable.
 */
#include "driver/sight.h"

#include "engine/input/pointer_router.h"
#include "frame/helpers/string_util.h"

namespace brisvane {
namespace {

constexpr float kFaintest = 0.02f;

bool IsAtOrBelow(const Node* node, const Node* ancestor) {
  for (; node; node = node->Parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// "Tile" is any tile, "Tile[1]" the second.
bool StepNames(std::string_view step, const Node& node) {
  if (!step.starts_with(node.Name())) return false;
  return step == node.Name() ||
         (step.ends_with(']') && ("/" + node.Path()).ends_with(fmt::format("/{}", step)));
}

// Walks from the node to the root and ticks off the steps from last to first, letting unnamed
// ancestors lie between. "ShopDialog/CloseButton" thus matches Root/ShopDialog/Panel/CloseButton,
// but the last step must be the node itself.
bool Matches(const std::vector<std::string>& steps, const Node* node) {
  if (!StepNames(steps.back(), *node)) return false;
  auto step = steps.rbegin();
  for (; node && step != steps.rend(); node = node->Parent()) {
    if (StepNames(*step, *node)) ++step;
  }
  return step == steps.rend();
}

template <class Shown>
const Shown* Showing(const Node& node) {
  const Shown* shown = node.Get<Shown>();
  return shown && shown->IsRunning() && shown->GetColor().a >= kFaintest ? shown : nullptr;
}

}  // namespace

bool Sight::Reaches(Vec2 pixel, const Node& node) const {
  Node* hit = view.HitTest(pixel);
  const Node* receiver = PointerRouter::TapReceiver(hit);
  // The hit may be the node, may pass its tap up to the node, or may be a tap-taking ancestor that
  // the node is a part of, as with a label on a button.
  return hit == &node || receiver == &node || (IsAtOrBelow(&node, hit) && receiver == hit);
}

std::optional<SeenNode> Sight::See(const StageView::Entry& entry) const {
  const Node& node = *entry.node;
  const bool faded = entry.tint.a < kFaintest;
  const Text* text = faded ? nullptr : Showing<Text>(node);
  const Image* image = faded ? nullptr : Showing<Image>(node);
  SeenNode seen{entry.node, entry.PixelBounds(), text ? text->PlainText() : "",
                image && image->GetPicture() ? image->GetPicture()->Name() : ""};
  const bool takesTaps = node.TakesTaps() && !entry.ignoresTaps;
  // A faded node has lost its text and image by now, but still counts if it takes taps.
  if (seen.text.empty() && !(image && image->GetPicture()) && !takesTaps) return std::nullopt;

  // A text without a size of its own takes the room of its letters.
  if (text && seen.pixels.IsEmpty()) {
    seen.pixels = entry.toPixel.Bounds(
        Rect::Around(entry.rect.Center(), glm::max(entry.rect.Size(), text->ShownSize())));
  }
  if (seen.pixels.Intersection(entry.clip).IsEmpty()) return std::nullopt;
  seen.tappable = Reaches(seen.pixels.Center(), node);
  return seen;
}

std::vector<SeenNode> Sight::Nodes() const {
  std::vector<SeenNode> nodes;
  for (const StageView::Entry& entry : view.Entries()) {
    if (auto seen = See(entry)) nodes.push_back(std::move(*seen));
  }
  return nodes;
}

std::optional<SeenNode> Sight::Find(std::string_view path) const {
  const std::vector<std::string> steps = StringUtil::Split(path, '/');
  std::optional<SeenNode> best;
  for (const StageView::Entry& entry : view.Entries()) {
    auto seen = Matches(steps, entry.node) ? See(entry) : std::nullopt;
    if (!seen) continue;
    // The exact path wins at once, even if it is not tappable.
    if (entry.node->Path() == path) return seen;
    // Entries come lowest first, so a later match replaces an earlier one unless that would trade
    // a tappable node for one that is not. Tappable A, untappable B, tappable C: A is kept over B,
    // then C replaces A.
    if (!best || seen->tappable || !best->tappable) best = std::move(seen);
  }
  return best;
}

}  // namespace brisvane
