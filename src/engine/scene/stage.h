#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// The tree of everything that lives. The root covers the canvas; its children are the scene, the
// dialogs over it and the objects that are kept across scenes.
class Stage {
 public:
  static Node& Root();

  // At the start of the next frame, destroys every child of the root that is not kept, and then
  // makes the template "Scenes/<name>". Its pictures may be read ahead from now on.
  static void LoadScene(std::string name);
  // Starts reading the pictures of a scene that is soon to be loaded.
  static void ReadSceneAhead(std::string_view name);
  static const std::string& SceneName();

  // The steps of a frame, for App.
  static void ChangeSceneIfAsked();
  static void StartComponents();
  static void RunFixedSteps();
  static void UpdateComponents();
  static void FinishDestruction();
  static void AnnouncePause(bool paused);

 private:
  friend class Node;
  static void DestroyLater(Node& node);
  static void CollectRunning(const Node& node, std::vector<Component*>& found);
  template <class Visit>
  static void ForEachRunning(Visit visit);
};

}  // namespace engine
