#pragma once

#include "engine/animation/clip.h"

namespace engine {

// What each channel showed when an animator first touched it.
class RestPose {
 public:
  Pose Of(const Channel& channel);

 private:
  std::vector<std::pair<Channel, Pose>> poses;
};

// One playing of a clip: mixes its tracks and puts the result on the nodes.
class Performance {
 public:
  Performance(Clip played, RestPose& restPose);

  const Clip& GetClip() const { return clip; }
  void Show(float time);
  // Puts back what the nodes showed before.
  void Undo();

 private:
  struct Mix {
    Channel channel;
    Pose before;
    Pose rest;
    std::vector<size_t> tracks;
    bool isDriven = false;
  };

  // Nothing while none of the channel's tracks runs.
  std::optional<Pose> PoseAt(const Mix& mix, float time) const;

  Clip clip;
  std::vector<Mix> mixes;
};

}  // namespace engine
