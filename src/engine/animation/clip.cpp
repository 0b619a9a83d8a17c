/*
 * Turns one state of a controller into a flat list of tracks and cues, and works out when such a
 * clip can hold still. The clips named under "play" are read first, each by a nested reader,
 * because their lengths help to decide the length of the whole. Only then are they folded in,
 * followed by the state's own tracks, events and sounds, and everything is sorted by time.
 * Problems are gathered along the way rather than stopping the reading.
 */
#include "engine/animation/clip.h"

#include "engine/animation/track_reader.h"
#include "engine/core/content.h"

namespace engine {
namespace {

// The state asked for has depth 0 and each played clip one more, so eight levels fit below it.
// This also ends the recursion of a state that plays itself.
constexpr int kDeepestPlay = 8;
constexpr float kDefaultBlend = 0.12f;
// Times are divided by the speed, so it must stay above zero.
constexpr float kSlowestSpeed = 0.01f;

constexpr std::string_view kClipKeys[] = {"length", "loop",   "next",   "ease",
                                          "play",   "events", "sounds", "note"};
constexpr std::string_view kPlayKeys[] = {"clip", "on", "from", "to", "speed", "loop", "blend", "note"};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// The latest time that the keys of this object, or of those within it, name.
float LastKeyTime(const Json& json) {
  float last = 0;
  for (const auto& [key, value] : json.Members()) {
    last = std::max({last, TimeOfKey(key).value_or(0), LastKeyTime(value)});
  }
  return last;
}

class ClipReader {
 public:
  ClipReader(Node& rootNode, const Json& states, ProblemList list, int nesting)
      : root(rootNode), controller(states), problems(std::move(list)), depth(nesting) {}

  Clip Read(std::string_view state) {
    if (!Clip::IsState(controller, state)) {
      problems.Add("no such state");
      return {};
    }
    const Json& json = controller[state];
    clip.loops = json["loop"].AsBool();
    clip.next = json["next"].AsString();
    if (json.Has("next") && !Clip::IsState(controller, clip.next)) problems.Add("no next state " + clip.next);
    clip.length = LastKeyTime(json);
    for (const Json& play : json["play"].Items()) ReadPlay(play);
    // A given length overrides the one worked out, even when it is shorter. It has to be final
    // here, since folding, tracks and cues below all measure against it.
    clip.length = json["length"].AsFloat(clip.length);

    for (const auto& [window, inner] : played) FoldIn(window, inner);
    ReadTracks(json);
    ReadCues(json["events"], false);
    ReadCues(json["sounds"], true);
    // The sort is stable and played tracks were added first, so the state's own tracks come after
    // played ones with the same start.
    std::ranges::stable_sort(clip.tracks, {}, &Clip::Track::start);
    std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::time);
    return std::move(clip);
  }

 private:
  Node* FindNode(const std::string& path) const {
    // A dot is looked up as an empty path, which is also what a "play" without "on" asks for.
    Node* node = root.TryFind(path == "." ? "" : path).Get();
    if (!node) problems.Add("no node " + path);
    return node;
  }

  void ReadTracks(const Json& json) {
    const std::optional<Ease> ease = EaseNamed(json["ease"].AsString("InOutSine"));
    if (!ease) problems.Add("no ease " + json["ease"].Dump());
    for (const auto& [path, properties] : json.Members()) {
      // Node paths share the object with the clip's own settings, so those keys are passed over. A
      // missing ease means InOutSine, but an unknown one is reported and replaced by Linear.
      if (Node* node = IsAmong(kClipKeys, path) ? nullptr : FindNode(path)) {
        TrackReader{*node, clip.length, ease.value_or(Ease::Linear), problems.In(path)}.Read(properties,
                                                                                             clip.tracks);
      }
    }
  }

  // {"1.5": "Name", "2": ["Name 3", "Other"]}
  void ReadCues(const Json& json, bool areSounds) {
    if (!json.IsNull() && !json.IsObject()) problems.Add("events and sounds are given by time");
    for (const auto& [key, names] : json.Members()) {
      const std::optional<float> time = TimeOfKey(key);
      if (!time || *time > clip.length) {
        problems.Add(key + " is no time within the clip");
        continue;
      }
      for (const std::string& text : names.IsArray() ? names.AsStrings() : std::vector{names.AsString()}) {
        const std::string name = text.substr(0, text.find(' '));
        // "Name 3" gives Name and the text 3. "Other" has no space, so the cut is held at its
        // size, 5; substr would throw at 6.
        const int value = Json(text.substr(std::min(name.size() + 1, text.size()))).AsInt();
        if (areSounds && !Content::HasFile("Sound/" + name + ".ogg")) problems.Add("no sound " + name);
        clip.cues.push_back({*time, areSounds, name, value});
      }
    }
  }

  // "Walk" is a state of this controller, and "Clips/Person:Walk" one of another.
  std::optional<Clip> ReadInner(const std::string& name, Node& node) const {
    const size_t colon = name.find(':');
    const std::string file = colon == name.npos ? "" : name.substr(0, colon);
    if (depth == kDeepestPlay || (!file.empty() && !Content::Has(file))) {
      problems.Add(name + " is missing or plays itself");
      return std::nullopt;
    }
    return ClipReader(node, file.empty() ? controller : Content::CachedTree(file), problems.In(name),
                      depth + 1)
        .Read(colon == name.npos ? name : name.substr(colon + 1));
  }

  void ReadPlay(const Json& play) {
    for (const auto& [key, value] : play.Members()) {
      if (!IsAmong(kPlayKeys, key)) problems.Add("\"play\" has no key " + key);
    }
    Node* node = FindNode(play["on"].AsString());
    std::optional<Clip> inner = node ? ReadInner(play["clip"].AsString(), *node) : std::nullopt;
    if (!inner) return;
    Clip::Window window;
    window.from = play["from"].AsFloat();
    window.to = play["to"].AsFloat(window.to);
    window.speed = std::max(play["speed"].AsFloat(1), kSlowestSpeed);
    window.blend = play["blend"].AsFloat(kDefaultBlend);
    window.length = inner->length;
    // A loop of no length is switched off, because FoldIn would repeat its sounds without ever
    // moving on in time.
    window.loops = play["loop"].AsBool(inner->loops) && inner->length > 0;
    // From 1, with length 3 at speed 2, the clip must last at least 1 + 3 / 2 = 2.5 seconds. A
    // loop without "to" counts for one cycle.
    clip.length = std::max(clip.length, play["to"].AsFloat(window.from + window.length / window.speed));
    played.emplace_back(window, std::move(*inner));
  }

  // Its sounds come along, but not its events: only the state that was asked for reports back.
  void FoldIn(const Clip::Window& window, const Clip& inner) {
    for (Clip::Track track : inner.tracks) {
      // The inner track may already carry windows of deeper clips, so this one goes in front to
      // keep the order from the outside inwards.
      track.windows.insert(track.windows.begin(), window);
      track.start = window.from + track.start / window.speed;
      clip.tracks.push_back(std::move(track));
    }
    // Taking off the tolerance leaves out a sound that falls right on the end, such as the first
    // one of a cycle that no longer plays.
    const float end = std::min(window.to, clip.length) - kKeyTolerance;
    for (Clip::Cue cue : inner.cues) {
      if (!cue.isSound) continue;
      // With from 1, speed 1, a loop of length 2 and a sound at 0.5, a clip of length 6 gets it at
      // 1.5, 3.5 and 5.5.
      for (cue.time = window.from + cue.time / window.speed; cue.time < end;
           cue.time += window.length / window.speed) {
        clip.cues.push_back(cue);
        if (!window.loops) break;
      }
    }
  }

  Node& root;
  const Json& controller;
  ProblemList problems;
  int depth;
  Clip clip;
  std::vector<std::pair<Clip::Window, Clip>> played;
};

}  // namespace

bool Clip::IsState(const Json& controller, std::string_view name) { return controller[name].IsObject(); }

Clip Clip::Read(Node& root, const Json& controller, std::string_view state,
                std::vector<std::string>& problems) {
  return ClipReader(root, controller, {problems, std::string(state)}, 0).Read(state);
}

namespace {

// Converts local times to the state's time one window at a time, starting with the outermost. With
// a window from 1 at speed 2, a last key at 3 is reached at 1 + 3 / 2 = 2.5. The track must have
// at least one key.
float TrackSettlesAt(const Clip::Track& track, float time) {
  // The state's time is origin + local time / rate.
  float origin = 0, rate = 1;
  for (const Clip::Window& window : track.windows) {
    const float start = origin + window.from / rate;
    const float end = origin + window.to / rate;
    // The window is over, so the track has nothing more to wait for.
    if (time + kKeyTolerance >= end) return time;
    origin = start;
    rate *= window.speed;
    if (window.loops && window.length > 0) {
      // Rounds up to the end of the cycle under way: start 1, rate 2, length 3 and time 2 give
      // 0.67 cycles, so 1, which ends at 2.5. The tolerance keeps a time just past a cycle's end
      // from costing another whole cycle.
      const float cycles = std::ceil(std::max(time - start, 0.f) * rate / window.length - kKeyTolerance);
      return std::min(start + cycles * window.length / rate, end);
    }
  }
  return origin + track.keys.back().time / rate;
}

}  // namespace

float Clip::SettlesAt(float time) const {
  // Its events, such as a drama's end, are still owed.
  float settles = cues.empty() ? time : std::max(time, cues.back().time);
  for (const Track& track : tracks) settles = std::max(settles, TrackSettlesAt(track, time));
  // A looping clip would start over at its length, so it waits no longer than that.
  return loops ? std::min(settles, length) : settles;
}

}  // namespace engine
