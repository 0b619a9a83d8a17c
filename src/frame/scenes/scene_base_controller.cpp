/*
 * Announces each new scene to the SceneNavigator and passes the back key on until something takes
 * it.
 */
#include "frame/scenes/scene_base_controller.h"

#include "frame/base/create_notice.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/game_hooks.h"
#include "frame/scenes/scene_navigator.h"

namespace brisvane {

void SceneBaseController::Created() {
  SceneNavigator::ChangeScene(this);
  SendOnCreate(GetNode());
}

void SceneBaseController::Update() {
  if (Input::BackPressed() && !GameHooks::Get().escapeHostSheet()) OnEscape();
}

void SceneBaseController::OnEscape() {
  // During a transition the press is dropped; a dialog that closes uses it up, so the scene stays.
  if (SceneNavigator::IsInTransition || DialogManager::TryToCloseDialog()) return;
  if (!GameHooks::Get().escapeLiveOpsDialog()) GoBack();
}

}  // namespace brisvane
