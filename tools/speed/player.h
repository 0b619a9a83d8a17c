#pragma once

#include "driver/driver.h"
#include "driver/hand.h"
#include "support/temp_folder.h"

namespace brisvane {

// The length of every frame, filed under what the player was doing: steady play in a scene, or
// the opening of a scene or dialog, which lasts from the asking until it has settled.
class FrameLedger {
 public:
  void PlayIn(std::string label, std::string scene);
  void Open(std::string opening);
  void Count(double seconds);

  // One line of JSON for each scene and each opening.
  std::vector<Json> Report() const;

 private:
  std::string label;
  std::string scene;
  std::string opening;
  std::map<std::string, std::vector<double>> played;
  std::vector<std::pair<std::string, double>> worstOpenings;
};

// Plays the game through the driver as a person would, with a pause between taps.
class Player {
 public:
  Player();
  ~Player();

  void LaunchAtLevel(int level);
  void Wait(double seconds) { game->Wait(seconds); }
  void WaitUntil(const std::function<bool()>& done, std::string_view what, double patience);
  void WaitForScene(std::string_view name);
  void WaitForDialog(std::string_view name);
  // Waits until the node is at rest and can be tapped, taps it, and pauses as a hand would.
  void Tap(std::string_view path);
  void Drag(const std::vector<Vec2>& pixels);
  void Back() { game->Back(); }
  int Presents() const { return game->Presents(); }
  void EndRun() { game.reset(); }
  const std::string& FolderPath() const { return folder.Path(); }

  static bool CanTap(std::string_view path) { return Hand::CanTap(path); }
  static Vec2 PixelOf(NodeRef node) { return Hand::PixelOf(node); }

  FrameLedger ledger;
  DriverOptions options;

 private:
  TempFolder folder;
  int launches = 0;
  std::optional<Driver> game;
};

}  // namespace brisvane
