#pragma once

#include "engine/scene/stage_view.h"
#include "frame/prelude.h"

namespace brisvane {

struct SeenNode {
  Node* node;
  Rect pixels;
  std::string text;
  std::string image;
  // A tap at its centre lands on it, or on the button that it is part of.
  bool tappable;
};

// What a player would see just now. Not to be kept across frames.
class Sight {
 public:
  // The visible nodes that show or take something, lowest first.
  std::vector<SeenNode> Nodes() const;

  // By whole path, or by some of its steps in order, ending on the node: "ShopDialog/CloseButton".
  // Of several, a tappable one is preferred, and then the topmost.
  std::optional<SeenNode> Find(std::string_view path) const;

 private:
  std::optional<SeenNode> See(const StageView::Entry& entry) const;
  bool Reaches(Vec2 pixel, const Node& node) const;

  StageView view;
};

}  // namespace brisvane
