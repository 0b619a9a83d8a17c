/*
 * Fixes the order in which the engine's parts run within a frame, a pause and the end of a run.
 * Step is the full frame, StepStill a frame without time, and StepPaused keeps deliveries and
 * transfers going. The paused and quitting flags are merely recorded here; the loop that calls
 * these methods has to ask for them.
 */
#include "engine/app/app.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/main_queue.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

struct State {
  bool paused = false;
  bool quitting = false;
};
RunState<State> state;

}  // namespace

void App::Step(float seconds, const Action& draw) {
  Clock::BeginFrame(seconds);
  Stage::ChangeSceneIfAsked();
  MainQueue::Deliver();
  Http::Poll();
  Input::Process();
  Stage::StartComponents();
  Stage::RunFixedSteps();
  StepTweens();
  Stage::UpdateComponents();
  Routines::ResumeDue();
  // Also without drawing, so that a run does not depend on whether anyone watches it.
  draw ? draw() : Stage::Root().Layout();
  Routines::ResumeEndOfFrame();
  Stage::FinishDestruction();
}

void App::StepStill() {
  Clock::BeginFrame(0);
  // Updates read the new layout, and the second pass places what they changed.
  Stage::Root().Layout();
  Stage::UpdateComponents();
  Stage::Root().Layout();
}

void App::StepPaused() {
  MainQueue::Deliver();
  Http::Poll();
}

void App::SetPaused(bool paused) {
  // Repeated calls with the same value end here, so callers need not track the state.
  if (std::exchange(state->paused, paused) == paused) return;
  Audio::SetSuspended(paused);
  Stage::AnnouncePause(paused);
  if (!paused) return;
  // A paused app may be killed without another word.
  Preferences::Flush();
  Files::Settle();
}

bool App::IsPaused() { return state->paused; }
void App::Quit() { state->quitting = true; }
bool App::IsQuitting() { return state->quitting; }

void App::EndRun() {
  Http::SettleUploads();
  Stage::Root().DestroyChildren();
  Stage::FinishDestruction();
  // After the destruction, so that preferences set by dying components are saved too.
  Preferences::Flush();
  RunStateBase::ResetAll();
}

}  // namespace engine
