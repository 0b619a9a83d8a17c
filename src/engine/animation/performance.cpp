/*
 * Turns a clip and a moment into values on node properties. The constructor groups the clip's
 * tracks by channel and reads what the channel holds before anything is written. Show then folds
 * the running tracks of a channel, in clip order, into one pose and writes it, and Undo writes the
 * earlier values back. The mixes keep indices into this object's own clip, so its track list must
 * not change afterwards.
 */
#include "engine/animation/performance.h"

namespace engine {
namespace {

// A track's own time, and how much of a say it has while its clip blends in or out.
struct Moment {
  float time;
  float weight;
};

// Each window turns the time outside it into the time inside it, and the next window goes on from
// there. With from 2, to 6, blend 1 and speed 2, time 2.5 gives weight 0.5 and inner time 1.
std::optional<Moment> MomentOf(const Clip::Track& track, float time) {
  float weight = 1;
  for (const Clip::Window& window : track.windows) {
    if (time + kKeyTolerance < window.from || time + kKeyTolerance >= window.to) return std::nullopt;
    if (window.blend > 0) {
      // A window that starts at 0 does not blend in: its leading edge counts as a full blend away.
      const float nearestEdge =
          std::min(window.from > 0 ? time - window.from : window.blend, window.to - time);
      weight *= std::clamp(nearestEdge / window.blend, 0.f, 1.f);
    }
    time = std::max(time - window.from, 0.f) * window.speed;
    time = window.loops ? std::fmod(time, window.length) : std::min(time, window.length);
  }
  if (time + kKeyTolerance < track.keys.front().time) return std::nullopt;
  return Moment{time, weight};
}

Pose Sample(const Clip::Track& track, float time, const Pose& beneath) {
  const auto next = std::ranges::upper_bound(track.keys, time + kKeyTolerance, {}, &Clip::Key::time);
  // MomentOf has already turned down times before the first key, so there is a key to step back
  // to.
  const Clip::Key& last = *std::prev(next);
  // A key without a pose stands for whatever lies beneath the track.
  const Pose& from = last.pose ? *last.pose : beneath;
  if (next == track.keys.end() || !next->ease || track.channel.Jumps()) return from;
  const float fraction = Eased(*next->ease, (time - last.time) / (next->time - last.time));
  return {std::lerp(from.number, next->pose.value_or(beneath).number, fraction)};
}

}  // namespace

Pose RestPose::Of(const Channel& channel) {
  const auto known = std::ranges::find(poses, channel, &std::pair<Channel, Pose>::first);
  return known != poses.end() ? known->second : poses.emplace_back(channel, channel.Read()).second;
}

Performance::Performance(Clip played, RestPose& restPose) : clip(std::move(played)) {
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const Channel& channel = clip.tracks[i].channel;
    auto mix = std::ranges::find(mixes, channel, &Mix::channel);
    // Read now, before this clip writes, because Undo and the end of the last track return to it.
    if (mix == mixes.end()) mix = mixes.insert(mix, {channel, channel.Read(), restPose.Of(channel)});
    mix->tracks.push_back(i);
  }
}

// Of the absolute tracks the one that started last wins. The relative ones add to that or, where
// there is none, to the rest pose.
std::optional<Pose> Performance::PoseAt(const Mix& mix, float time) const {
  Pose pose = mix.before;
  float offset = 0, relativeWeight = 0, uncovered = 1;
  bool runs = false;
  for (const size_t index : mix.tracks) {
    const Clip::Track& track = clip.tracks[index];
    const std::optional<Moment> moment = MomentOf(track, time);
    if (!moment) continue;
    runs = true;
    if (track.isRelative) {
      offset += Sample(track, moment->time, {}).number * moment->weight;
      relativeWeight = std::max(relativeWeight, moment->weight);
    } else if (mix.channel.Jumps()) {
      pose = Sample(track, moment->time, pose);
    } else {
      pose.number = std::lerp(pose.number, Sample(track, moment->time, pose).number, moment->weight);
      // The share of the earlier value that still shows through the absolute tracks.
      uncovered *= 1 - moment->weight;
    }
  }
  // Slides the base from the earlier value to the rest pose as relative tracks gain weight. With
  // before 10, rest 4 and one relative track of 20 at weight 0.5, the result is 10 + 10 - 3 = 17,
  // halfway from 10 to 24.
  pose.number += offset + (mix.rest.number - mix.before.number) * relativeWeight * uncovered;
  return runs ? std::optional(pose) : std::nullopt;
}

void Performance::Show(float time) {
  for (Mix& mix : mixes) {
    const std::optional<Pose> pose = PoseAt(mix, time);
    // In the first call after the tracks stop, the earlier value is written once; from then on the
    // channel is left alone. The exchange stands first so that the flag is updated in either case.
    if (std::exchange(mix.isDriven, pose.has_value()) || pose) mix.channel.Write(pose.value_or(mix.before));
  }
}

void Performance::Undo() {
  for (Mix& mix : mixes) {
    if (std::exchange(mix.isDriven, false)) mix.channel.Write(mix.before);
  }
}

}  // namespace engine
