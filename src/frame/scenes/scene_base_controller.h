#pragma once

#include "frame/prelude.h"
#include "frame/scenes/scene_context.h"

namespace brisvane {

// The component on the root of every scene. An override of Created or Update calls this one's.
class SceneBaseController : public Component {
 public:
  // In the scene's first frame, after its start hooks, while the cover is still lifting.
  virtual void Initialize(const SceneContextRef& /*context*/) {}
  // When the next scene is asked for.
  virtual void Dispose() {}

  // The back key: the core stack's, else the live-ops stack's, else the scene's own.
  virtual void OnEscape();
  virtual void GoBack() = 0;

 protected:
  void Created() override;
  void Update() override;
};

// A scene that takes a context of type T.
template <class T>
class SceneBaseControllerOf : public SceneBaseController {
 public:
  void Initialize(const SceneContextRef& context) override {
    sceneContext = std::dynamic_pointer_cast<T>(context);
  }
  void Dispose() override { sceneContext = nullptr; }

 protected:
  std::shared_ptr<T> sceneContext;
};

}  // namespace brisvane
