#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"
#include "frame/scenes/scene_base_controller.h"
#include "frame/scenes/transition_base.h"

namespace brisvane {

// The only way from scene to scene. A request made while a change runs is ignored.
class SceneNavigator : public MonoSingleton<SceneNavigator> {
 public:
  // Empty while the screen is being covered and the next scene loads.
  static inline Handle<SceneBaseController> currentScene;
  // From a request until the cover has lifted.
  static inline bool IsInTransition = false;

  static void GoHome(bool isFirstEnter, TransitionType transitionType, Breadcrumb from = nullptr,
                     Action onEnterAction = nullptr);
  static void GoHome(std::string from, Action onEnterAction = nullptr);
  static void RetryHomeScene(TransitionType transitionType, Breadcrumb from = nullptr);
  static void GoGame(TransitionType transitionType, Breadcrumb from = nullptr);
  static void GoSideStory(TransitionType transitionType, Breadcrumb from = nullptr);
  static void GoChallenge(TransitionType transitionType, Breadcrumb from = nullptr);
  static void GoCrossChallenge(TransitionType transitionType, Breadcrumb from = nullptr);
  static void GoStoryBg(TransitionType transitionType, Breadcrumb from = nullptr);
  static void GoWordDiceGame(SceneContextRef context, TransitionType transitionType);
  static void GoWheelGame(SceneContextRef context);
  static void GotoScene(SceneContextRef context, TransitionType transitionType);
  static void ChangeScene(Handle<SceneBaseController> scene) { currentScene = std::move(scene); }

  // Covers, runs the callback and uncovers, all within the scene.
  static void ShowTransation(Action callback, TransitionType type);

  // The loading overlay shows while more shows than hides were asked for in this scene.
  void ShowLoadingPanel();
  void HideLoadingPanel();
  bool IsLoading() const;

 private:
  void Configure(const Json& settings) override;
  void OnCovered(SceneContextRef context);
  Routine Load(SceneContextRef context);

  Handle<TransitionBase> currentTransition;
  std::string loadingTemplate;
  Handle<Node> loadingPanel;
  int loadingRefCount = 0;
};

}  // namespace brisvane
