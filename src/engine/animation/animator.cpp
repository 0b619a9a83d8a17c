/*
 * Runs one state of a controller at a time. Play reads the state into a clip and wraps it in a
 * Performance, Update moves the time on, shows the pose and raises the cues that were passed, and
 * Finish goes over to the next state. The performance member stands for whatever runs now, so code
 * that holds an older one compares the two to learn that it has been replaced. The time counts
 * within the current cycle, and nextCue is the first cue of that cycle not yet raised.
 */
#include "engine/animation/animator.h"

#include "engine/animation/performance.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/rest.h"
#include "engine/core/run_state.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

RunState<std::function<void(const std::string&)>> soundPlayer;

}  // namespace

Animator::Animator() : restPose(std::make_unique<RestPose>()) {}
Animator::~Animator() = default;

void Animator::SetSoundPlayer(std::function<void(const std::string&)> player) {
  *soundPlayer = std::move(player);
}

void Animator::On(std::string event, const Mortal* owner, std::function<void(int)> listener) {
  raised.Add(owner,
             [event = std::move(event), listener = std::move(listener)](const std::string& name, int value) {
               if (name == event) listener(value);
             });
}

void Animator::Configure(const Json& settings) {
  const Json& given = settings["controller"];
  controller = given.IsString() ? Content::CachedTree(given.AsString()) : given;
  controllerName = given.AsString(GetNode().Source());
  if (settings.Has("default")) controller.Set("default", settings["default"]);
  unscaled = settings["unscaled"].AsBool();
  rests = settings["rests"].AsBool();
  SetSpeed(settings["speed"].AsFloat(1));
}

bool Animator::HasController(std::string_view path) { return Content::Has(path); }
bool Animator::HasState(std::string_view name) const { return Clip::IsState(controller, name); }

void Animator::SetController(std::string_view path) {
  Stop();
  controller = Content::CachedTree(path);
  controllerName = path;
  // Set after Stop, which clears it. Enabled uses it up, at once if the component runs and
  // otherwise when it is next enabled.
  startsAfresh = true;
  if (IsRunning()) Enabled();
}

void Animator::Enabled() {
  if (std::exchange(startsAfresh, false) && controller["default"].IsString())
    Play(controller["default"].AsString());
}

// Only a hidden node asks for a fresh start. If the component alone is switched off, the
// performance and its time stay, and it goes on from there.
void Animator::Disabled() { startsAfresh = !GetNode().IsActiveInTree(); }

void Animator::Play(std::string name) {
  Stop();
  std::vector<std::string> problems;
  Clip clip = Clip::Read(GetNode(), controller, name, problems);
  for (const std::string& problem : problems) Log::Error("{}: {}", controllerName, problem);
  state = std::move(name);
  length = clip.length;
  time = 0;
  nextCue = 0;
  settlesAt.reset();
  // All fields are set before the first pose is shown, because showing it may run code that calls
  // Play again, and then the later call's values must stand.
  const auto started = performance = std::make_shared<Performance>(std::move(clip), *restPose);
  started->Show(0);
}

void Animator::Stop() {
  startsAfresh = false;
  // The member is emptied before the undo, so code that the undo sets off already finds nothing
  // playing.
  const auto ended = std::exchange(performance, nullptr);
  if (ended && ended->GetClip().loops) ended->Undo();
}

// Showing a node or raising an event runs code that may start another state, so the performance is
// held, and checked after each.
void Animator::Update() {
  const auto current = performance;
  if (!current || HoldsStill(*current)) return;
  time += (unscaled ? Clock::RealDelta() : Clock::Delta()) * speed;
  // Lands the last step exactly on the settling moment, which HoldsStill then recognises in the
  // next update.
  if (settlesAt) time = std::min(time, *settlesAt);
  const bool loops = current->GetClip().loops;
  // With length 1, a time of 1.15 raises the cues up to 1 and goes on at 0.15; a long frame may
  // wrap more than once. While settling there is no wrap, so the clip can stop at its very end.
  while (loops && !settlesAt && length > 0 && time + kKeyTolerance >= length) {
    if (!RaiseCuesUpTo(length, *current)) return;
    time -= length;
    nextCue = 0;
  }
  // Wrapping within the tolerance can leave the time a hair below zero.
  const float now = std::clamp(static_cast<float>(time), 0.f, length);
  const bool atEnd = now + kKeyTolerance >= length;
  current->Show(atEnd ? length : now);
  if (RaiseCuesUpTo(now, *current) && atEnd && !loops) Finish();
}

// Going on from where it held, once woken, nothing jumps.
bool Animator::HoldsStill(const Performance& current) {
  if (!rests || !Rest::Due()) {
    settlesAt.reset();
    return false;
  }
  if (!settlesAt) settlesAt = current.GetClip().SettlesAt(static_cast<float>(time));
  return time >= *settlesAt;
}

// False once the performance may not go on.
bool Animator::RaiseCuesUpTo(float limit, const Performance& current) {
  const std::vector<Clip::Cue>& cues = current.GetClip().cues;
  while (performance.get() == &current && IsEnabled()) {
    if (nextCue == cues.size() || cues[nextCue].time > limit + kKeyTolerance) return true;
    // The index moves on before the cue is raised, so a listener that disables the animator does
    // not get the same cue again on resuming.
    const Clip::Cue& cue = cues[nextCue++];
    if (!cue.isSound) {
      raised.Emit(cue.name, cue.value);
    } else if (*soundPlayer) {
      (*soundPlayer)(cue.name);
    }
  }
  return false;
}

void Animator::Finish() {
  // Both names are copied first, since Play overwrites the state and the performance goes away
  // here. Listeners of finished hear the old name while the next state already runs, and may
  // replace it.
  const std::string ended = state, next = std::exchange(performance, nullptr)->GetClip().next;
  if (HasState(next)) Play(next);
  finished.Emit(ended);
}

std::vector<std::string> Animator::Problems(Node& root, const Json& controller) {
  std::vector<std::string> problems;
  for (const auto& [name, value] : controller.Members()) {
    if (name == "note" || value.IsNull()) continue;
    // A string under "default" names the starting state; anything else there is checked as a state
    // of that name.
    if (name != "default" || !value.IsString()) {
      Clip::Read(root, controller, name, problems);
    } else if (!Clip::IsState(controller, value.AsString())) {
      problems.push_back("no default state " + value.AsString());
    }
  }
  return problems;
}

}  // namespace engine
