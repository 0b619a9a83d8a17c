#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace engine {

// A window on its child "Content", which is dragged, flung or turned by the wheel along one axis.
// The content's own place is the only state, so it may also be set or tweened directly.
class ScrollView : public Component, public DragListener {
 public:
  // In every frame in which the offset has changed, for whatever reason.
  Signal<> changed;
  // When a paged view sets out for another page.
  Signal<int> pageChanged;

  Node& GetContent() const { return *content; }

  // How far the content has moved up, or to the left, from its start.
  float Offset() const;
  float MaxOffset() const;
  // Both keep within the ends.
  void JumpTo(float offset);
  void GlideTo(float offset);

  // Pages count from 0.
  int Page() const { return page; }
  int PageCount() const;
  void JumpToPage(int index);
  void GlideToPage(int index);

 protected:
  void Configure(const Json& settings) override;
  void Created() override;
  void Disabled() override;
  void Update() override;
  void DragBegan(const Pointer& pointer) override;
  void Dragged(const Pointer& pointer) override;
  void DragEnded(const Pointer&) override;
  void WheelTurned(float notches) override;

 private:
  // The part of a vector that lies in the direction of growing offsets.
  float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
  float Length(Vec2 size) const { return horizontal ? size.x : size.y; }
  float PageLength() const;
  float WithinEnds(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }
  float Grip(Vec2 world) const;
  void SetOffset(float offset);
  void Coast(float seconds);
  void Approach(float offset, float seconds);

  Handle<Node> content;
  bool horizontal = false;
  bool paged = false;
  float pageSize = 0;
  int page = 0;
  std::optional<float> grabbedAt;  // The offset less the pointer's place, while dragging.
  std::optional<float> goal;
  float velocity = 0;
  float lastOffset = 0;
};

}  // namespace engine
