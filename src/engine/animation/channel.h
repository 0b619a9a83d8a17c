#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/node.h"

namespace engine {

// The value of a channel: a picture, a text or a number, as its property needs.
struct Pose {
  float number = 0;
  PictureRef picture;
  std::string text;
};

// One animated value of one node.
struct Channel {
  // clang-format off
  enum class Property {
    X, Y, Width, Height, ScaleX, ScaleY, TurnX, TurnY, Rotation, Alpha, Active,  // Of the node.
    Red, Green, Blue, Opacity,  // Of its graphic.
    Fill, Picture,  // Of its image.
    Text,  // Of its label.
  };
  // clang-format on

  Handle<Node> node;
  Property property;

  // False when the node lacks the component that has the property.
  bool Exists() const;
  bool Jumps() const { return property >= Property::Picture || property == Property::Active; }
  Pose Read() const;
  void Write(const Pose& pose) const;

  bool operator==(const Channel&) const = default;
};

}  // namespace engine
