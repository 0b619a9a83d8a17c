#pragma once

#include "frame/base/message_tracking.h"
#include "frame/prelude.h"

namespace brisvane {

// A request for a scene. `BuildName` is its template under Scenes/.
struct SceneContext {
  SceneContext(std::string name, std::string buildName, Breadcrumb from)
      : Name(std::move(name)),
        BuildName(buildName.empty() ? Name : std::move(buildName)),
        messageTracking(std::move(from)) {}
  virtual ~SceneContext() = default;

  std::string Name;
  std::string BuildName;
  Breadcrumb messageTracking;
};

using SceneContextRef = std::shared_ptr<SceneContext>;

struct HomeSceneContext : SceneContext {
  HomeSceneContext(Breadcrumb from, Action enterAction)
      : SceneContext("home", "Home", std::move(from)), onEnterAction(std::move(enterAction)) {}

  // Runs once the home scene is initialised.
  Action onEnterAction;
};

}  // namespace brisvane
