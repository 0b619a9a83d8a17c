#include "frame/prelude.h"

namespace brisvane {
namespace {

constexpr float kMoveTime = 0.1f;

// Sinks the named "contents" of a button while it is pressed.
class AdjustButtonContent final : public Component, public PointerListener {
  void Configure(const Json& settings) override {
    names = settings["contents"].AsStrings();
    contentMoveOffset = settings["contentMoveOffset"].AsFloat(contentMoveOffset);
  }

  void Created() override {
    for (const std::string& name : names) contents.push_back({Find(name)});
  }

  void PointerDown(const Pointer&) override { SetDown(true); }
  void PointerUp(const Pointer&) override { SetDown(false); }
  void PointerExit(const Pointer&) override { SetDown(false); }

  // A move that interrupts another goes on from where that one was heading, or quick taps would
  // walk the content off its button.
  void SetDown(bool down) {
    if (std::exchange(movedDown, down) == down) return;
    const bool wasMoving = tweener.IsPlaying();
    tweener.Kill();
    tweener = Sequence();
    for (auto& [node, targetY] : contents) {
      if (!node) continue;
      targetY =
          (wasMoving ? targetY : node->LocalPosition().y) + (down ? -contentMoveOffset : contentMoveOffset);
      tweener.Insert(0, LocalMoveYTo(node, targetY, kMoveTime));
    }
    tweener.Play(this);
  }

  struct Content {
    Handle<Node> node;
    float targetY = 0;
  };
  std::vector<std::string> names;
  std::vector<Content> contents;
  float contentMoveOffset = 6;
  bool movedDown = false;
  Tween tweener;
};

REGISTER_COMPONENT(AdjustButtonContent);

}  // namespace
}  // namespace brisvane
