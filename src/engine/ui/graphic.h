#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace engine {

// A component that draws in one colour of its own. To fade a whole branch, fade its node instead.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

 protected:
  Color color;
};

}  // namespace engine
