/*
 * Moves the game from scene to scene behind a cover, and keeps a counted loading overlay. The Go
 * methods build a context and end in GotoScene, which drops the old scene and enters a cover. Once
 * the screen is covered, OnCovered clears guides and dialogs and starts Load, which waits for the
 * new scene, lifts the cover and initialises the scene. IsInTransition is the lock over this whole
 * path.
 */
#include "frame/scenes/scene_navigator.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/game_hooks.h"
#include "frame/reg.h"
#include "frame/scenes/loading_panel.h"

namespace brisvane {

REGISTER_COMPONENT(SceneNavigator);

namespace {

// How long a Flash cover stays shut after the callback of ShowTransation.
constexpr float kFlashHoldTime = 0.55f;

// The flag is static, so a run that ended during a change would leave it set and GotoScene would
// turn down every later request.
const OnRunEnd endTransition([] { SceneNavigator::IsInTransition = false; });

// Builds a plain SceneContext, so scenes opened through here get no enter action.
void Go(const char* name, const char* buildName, TransitionType transitionType, Breadcrumb from) {
  SceneNavigator::GotoScene(std::make_shared<SceneContext>(name, buildName, std::move(from)), transitionType);
}

// Load calls this with 5 once the load is requested and with 6 once the scene is there, so the two
// times differ by the wait.
void Trace(int step) {
  const std::string line = fmt::format("______{}:{}", step, static_cast<float>(Clock::RealTime()));
  Log::Info("{}", line);
  Reg::PlatformAPI->PrintLog(line);
}

}  // namespace

// The action travels inside the context. If GotoScene ignores the request, the action is dropped
// with it and does not run.
void SceneNavigator::GoHome(bool, TransitionType transitionType, Breadcrumb from, Action onEnterAction) {
  GotoScene(std::make_shared<HomeSceneContext>(std::move(from), std::move(onEnterAction)), transitionType);
}

void SceneNavigator::GoHome(std::string from, Action onEnterAction) {
  GoHome(false, TransitionType::Blind, OpenedFrom(std::move(from)), std::move(onEnterAction));
}

// Unlike GoHome, this passes a plain SceneContext under the same name, not a HomeSceneContext, so
// there is no onEnterAction to read.
void SceneNavigator::RetryHomeScene(TransitionType transitionType, Breadcrumb from) {
  Go("home", "Home", transitionType, std::move(from));
}

// Name and template differ: the context is called "main", but Load opens Scenes/Synopsis.
void SceneNavigator::GoGame(TransitionType transitionType, Breadcrumb from) {
  Go("main", "Synopsis", transitionType, std::move(from));
}

void SceneNavigator::GoSideStory(TransitionType transitionType, Breadcrumb from) {
  Go("side", "SideStory", transitionType, std::move(from));
}

void SceneNavigator::GoChallenge(TransitionType transitionType, Breadcrumb from) {
  Go("challenge", "DailyChallenge", transitionType, std::move(from));
}

void SceneNavigator::GoCrossChallenge(TransitionType transitionType, Breadcrumb from) {
  Go("cross", "CrossChallenge", transitionType, std::move(from));
}

void SceneNavigator::GoStoryBg(TransitionType transitionType, Breadcrumb from) {
  Go("StoryBg", "StoryBg", transitionType, std::move(from));
}

// The caller builds the context, which must not be null because Load reads BuildName from it.
void SceneNavigator::GoWordDiceGame(SceneContextRef context, TransitionType transitionType) {
  GotoScene(std::move(context), transitionType);
}

void SceneNavigator::GoWheelGame(SceneContextRef context) {
  GotoScene(std::move(context), TransitionType::Blind);
}

void SceneNavigator::GotoScene(SceneContextRef context, TransitionType transitionType) {
  if (std::exchange(IsInTransition, true)) return;
  if (currentScene) RunContained([] { currentScene->Dispose(); });
  // Load waits for currentScene to be filled, so an old scene left here would end that wait at
  // once.
  currentScene = nullptr;

  const Handle<TransitionBase> cover = Instance->currentTransition = TransitionBase::Make(transitionType);
  // With None there is no cover to wait for, so the scene loads straight away and Load clears
  // IsInTransition itself.
  if (!cover) {
    Instance->OnCovered(std::move(context));
    return;
  }
  // The cover has to outlive the old scene, since it lifts only after the new one has arrived.
  cover->GetNode().KeepAcrossScenes();
  cover->OnEnterDidFinish.Add(Instance.Get(), [context](TransitionType) { Instance->OnCovered(context); });
  cover->OnExitDidFinish.Add(Instance.Get(), [](TransitionType) { IsInTransition = false; });
  // Entering comes last, so that both listeners are in place however soon the cover finishes.
  cover->OnEnter();
}

void SceneNavigator::OnCovered(SceneContextRef context) {
  GameHooks::Get().clearGuides();
  DialogManager::Clear();
  GameHooks::Get().clearLiveOpsDialogs();
  Run(Load(std::move(context)));
}

// The context is taken by value, which keeps it alive in the coroutine across the waits.
Routine SceneNavigator::Load(SceneContextRef context) {
  Stage::LoadScene(context->BuildName);
  Trace(5);
  while (!currentScene) co_await NextFrame();
  Trace(6);
  if (currentTransition) {
    currentTransition->OnExit();
  } else {
    // No OnExitDidFinish will come without a cover, so the flag is cleared here.
    IsInTransition = false;
  }
  currentScene->Initialize(context);
}

// Stays inside the scene: neither IsInTransition nor currentTransition is touched. The type must
// have a template, because the result of Make is dereferenced.
void SceneNavigator::ShowTransation(Action callback, TransitionType type) {
  TransitionBase& cover = *TransitionBase::Make(type);
  cover.OnEnter();
  cover.OnEnterDidFinish.Add(&cover, [&cover, callback](TransitionType covered) mutable {
    RunContained([&] { RunOnce(callback); });
    Sequence()
        .Interval(covered == TransitionType::Flash ? kFlashHoldTime : 0)
        .Call([&cover] { cover.OnExit(); })
        .Play(cover);
  });
}

void SceneNavigator::Configure(const Json& settings) {
  loadingTemplate = settings["loadingTemplate"].AsString();
}

void SceneNavigator::ShowLoadingPanel() {
  if (!loadingPanel) {
    // Whoever wanted the last overlay went with its scene, and will never hide it.
    loadingRefCount = 0;
    loadingPanel = Instantiate(loadingTemplate);
  }
  loadingPanel->SetActive(true);
  // Two shows and one hide leave 1, and the overlay stays; the second hide brings 0 and hides it.
  ++loadingRefCount;
  // Restarts on each show, even when the overlay is already visible.
  loadingPanel->Find<LoadingPanel>("")->Restart();
}

void SceneNavigator::HideLoadingPanel() {
  if (loadingPanel && --loadingRefCount <= 0) loadingPanel->SetActive(false);
}

bool SceneNavigator::IsLoading() const { return loadingPanel && loadingPanel->IsActive(); }

}  // namespace brisvane
