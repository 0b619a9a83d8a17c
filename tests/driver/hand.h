#pragma once

#include "driver/driver.h"

namespace brisvane {

// What a player's hand does with what the screen shows. Paths are those of Sight::Find.
namespace Hand {

// Whether a tap at the node's centre would reach it, and its button takes taps.
bool CanTap(std::string_view path);
Vec2 PixelOf(NodeRef node);
// Presses on the first place, moves through the others in small steps, and releases.
void Drag(Driver& game, const std::vector<Vec2>& pixels);
// Stores what a returning player at that level has behind them: the tutorials, the level's chapter talk,
// the day's login reward and home's offer. Keys already in `prefs` stay.
void AssumeReturningPlayer(Json& prefs, int level, double unixTime);

}  // namespace Hand

// A node's centre, once it has stood still for a frame and can be tapped. Ask once a frame.
class RestingTarget {
 public:
  explicit RestingTarget(std::string_view path) : path(path) {}
  bool IsReady();
  Vec2 Place() const { return *place; }

 private:
  std::string path;
  std::optional<Vec2> place;
};

}  // namespace brisvane
