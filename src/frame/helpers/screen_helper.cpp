/*
 * Compares the window's width-to-height ratio with the tablet limit and keeps the answer.
 */
#include "frame/helpers/screen_helper.h"

namespace brisvane {
namespace {

struct Shape {
  bool isPad = Screen::WindowSize().x / Screen::WindowSize().y > Screen::kTabletRatio;
};
RunState<Shape> shape;

}  // namespace

bool ScreenHelper::IsPad() { return shape->isPad; }

}  // namespace brisvane
