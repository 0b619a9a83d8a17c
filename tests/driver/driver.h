#pragma once

#include "app/launch_options.h"
#include "engine/graphics/draw_list.h"
#include "frame/prelude.h"

namespace brisvane {

struct DriverOptions {
  static constexpr double kDefaultTime = 1790000000;

  LaunchOptions launch{.size = {540, 960}};
  uint64_t seed = 1;
  double time = kDefaultTime;
  // An object of integers and texts, stored before start-up.
  Json prefs;
  // When set, each frame also builds the draw list, as a window does, and is told its length.
  std::function<void(double seconds)> timeFrame;
};

// The whole game without a window, on a virtual clock. Places are pixels from the top left.
// One driver at a time is one run of the game; what cannot be done throws.
class Driver {
 public:
  explicit Driver(const DriverOptions& options);
  Driver(const Driver&) = delete;
  ~Driver();

  void Frame();
  void Wait(double seconds);

  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release();
  void Tap(Vec2 pixel);
  // At the centre of the node that Sight::Find gives.
  void Tap(std::string_view path);
  void Back();
  void Type(std::string_view text);

  void SetPaused(bool paused);
  // As a closed window ends the game: paused first, as a phone does.
  void Quit();
  void SkipClock(double seconds);

  // The frames, timed ones only, whose draw list differed from the one before: those a window presents.
  int Presents() const { return presents; }

  Json Look() const;
  Json State();
  void Shot(const std::string& file) const;

 private:
  void TimedStep();

  std::function<void(double seconds)> timeFrame;
  DrawList list;
  DrawList shown;
  int presents = 0;
};

}  // namespace brisvane
