/*
 * Carries what matchmaking settled into the match scene: both contestants and the scene to return
 * to.
 */
#pragma once

#include "frame/prelude.h"
#include "frame/scenes/scene_context.h"
#include "wheel/rules/wheel_user_info.h"

namespace brisvane::Wheel {

struct WheelGameControllerContext : SceneContext {
  WheelGameControllerContext(std::string fromScene, WheelUserInfo user, WheelUserInfo robot1)
      : SceneContext("WheelGame", "WheelGame", nullptr),
        fromScene(std::move(fromScene)),
        user(std::move(user)),
        robot1(std::move(robot1)) {}

  // Where leaving the match leads.
  std::string fromScene;
  WheelUserInfo user;
  // Its coins arrive with the entry fee already taken off.
  WheelUserInfo robot1;
};

}  // namespace brisvane::Wheel
