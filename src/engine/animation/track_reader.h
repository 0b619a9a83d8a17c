#pragma once

#include "engine/animation/clip.h"

namespace engine {

// Collects what is wrong with a clip, each line headed by where it is.
struct ProblemList {
  std::vector<std::string>& lines;
  std::string place;

  void Add(std::string_view what) const { lines.push_back(place + ": " + std::string(what)); }
  ProblemList In(std::string_view inner) const { return {lines, place + " > " + std::string(inner)}; }
};

// The number that a key such as "1.5 OutBack" starts with.
std::optional<float> TimeOfKey(std::string_view key);

// Reads the tracks that a clip gives one node: {"x": {"0": 0, "2": 300}, "rotation+": [0, 20, 0]}.
struct TrackReader {
  Node& node;
  float clipLength;
  Ease ease;
  ProblemList problems;

  void Read(const Json& properties, std::vector<Clip::Track>& tracks) const;

 private:
  std::vector<Clip::Key> ReadKeys(const Json& json, const Channel& channel, int part, bool isPair) const;
  Clip::Key ReadTimedKey(std::string_view key) const;
  std::optional<Pose> ReadPose(const Json& json, const Channel& channel, int part) const;
  PictureRef ReadPicture(std::string path, const Channel& channel) const;
};

}  // namespace engine
