#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/node.h"

namespace engine {

// The value of a channel: a picture for Property::Picture, and otherwise a number.
struct Pose {
  float number = 0;
  PictureRef picture;
};

// One animated value of one node.
struct Channel {
  // clang-format off
  enum class Property {
    X, Y, Width, Height, ScaleX, ScaleY, TurnX, TurnY, Rotation, Alpha, Active,  // Of the node.
    Red, Green, Blue, Opacity,  // Of its graphic.
    Fill, Picture,  // Of its image.
  };
  // clang-format on

  Handle<Node> node;
  Property property;

  // False when the node lacks the component that has the property.
  bool Exists() const;
  bool Jumps() const { return property == Property::Picture || property == Property::Active; }
  Pose Read() const;
  void Write(const Pose& pose) const;

  bool operator==(const Channel&) const = default;
};

}  // namespace engine
