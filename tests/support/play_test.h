#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/game_state.h"
#include "driver/hand.h"
#include "driver/sight.h"
#include "support/temp_folder.h"

namespace brisvane {

// Plays the whole game in a fresh data folder. An error in the log fails the test, and so does
// waiting in vain, with a report of what was on screen. Paths are those of Sight::Find.
class PlayTest : public testing::Test {
 protected:
  static constexpr double kDay = 24 * 60 * 60;
  static constexpr double kPatience = 20;

  PlayTest();
  ~PlayTest() override;

  // Starts the game with `options`, or ends the run and starts it again at the date it had reached.
  void Launch();
  // Starts a returning player at that level and waits for home. The tutorials, the level's chapter
  // talk, today's login reward and home's offer are behind them, unless `options.prefs` says otherwise.
  void LaunchAtLevel(int level);
  // From home into the level scene.
  void EnterLevel();
  void Quit();
  // Lays these settings over the stand-in host's, from the next launch on.
  void ConfigureHost(std::string_view json);

  void Wait(double seconds) { game->Wait(seconds); }
  void WaitUntil(const std::function<bool()>& done, std::string_view what, double patience = kPatience);
  // Until its cover has lifted too.
  void WaitForScene(std::string_view name);
  void WaitForDialog(std::string_view name);
  void WaitForNoDialog();
  void WaitToSee(std::string_view path);

  // Waits until the node is at rest and can be tapped, and taps it.
  void Tap(std::string_view path);
  // Presses on the first place, moves through the others in small steps, and releases.
  void Drag(const std::vector<Vec2>& pixels);
  void Back() { game->Back(); }

  static bool Sees(std::string_view path) { return Sight().Find(path).has_value(); }
  static bool CanTap(std::string_view path) { return Hand::CanTap(path); }
  // Whether any visible text holds these words.
  static bool SeesText(std::string_view words);
  static std::string TextOf(std::string_view path);
  static Vec2 PixelOf(NodeRef node) { return Hand::PixelOf(node); }
  static bool IsOpen(std::string_view dialogName);
  // How many host calls since the last look hold these words, as in `"pay","fail"`.
  static int CountHostCalls(std::string_view words);
  // Fails for each of these that no host call since the last look holds.
  static void ExpectToldHost(std::initializer_list<std::string_view> words);

  // With BRISVANE_SHOTS set to a folder, writes <name>.png there: the screen at 9:16, 9:21 and 3:4.
  static void Shot(std::string_view name);

  TempFolder folder;
  // `prefs` are stored at the next launch only.
  DriverOptions options;
  std::optional<Driver> game;
};

}  // namespace brisvane
