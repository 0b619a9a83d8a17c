/*
 * Draws a swipe as a smooth line that is redrawn whole on each Draw and fades after End. Begin
 * goes through Clear, so a new trail starts empty.
 */
#include "crossword/wheel/line_drawer.h"

#include "frame/helpers/engine_util.h"
#include "frame/helpers/flight_paths.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT(LineDrawer);

namespace {

constexpr const char* kSwipingColor = "#898989";
constexpr int kSamplesPerPoint = 8;
constexpr float kFadeTime = 0.2f;

}  // namespace

void LineDrawer::Created() {
  instance = this;
  line = Find<Line>("");
}

void LineDrawer::Begin() {
  Clear();
  EngineUtil::SetColor(line, kSwipingColor);
}

Vec2 LineDrawer::Draw(const std::vector<Vec2>& positions) {
  // Needs at least one position, because the curve's last point is returned.
  const std::vector<Vec2> curve = PathGenerator::GetSmoothPoints(positions, kSamplesPerPoint);
  line->SetWorldPoints(curve);
  return curve.back();
}

// A fade still running goes on, and the first to end clears the trail.
void LineDrawer::End(Color color) {
  line->SetColor(color);
  fading = FadeColorTo(line, 0, kFadeTime).With(Ease::Linear).OnComplete([this] { Clear(); }).Play(this);
}

void LineDrawer::Clear() {
  // Stops the latest fade, whose completion would otherwise wipe a trail drawn since.
  fading.Kill();
  line->Clear();
}

}  // namespace brisvane::CrossChallenge
