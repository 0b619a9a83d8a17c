/*
 * Owns the node tree and runs the hooks of its components. The steps of a frame gather the running
 * components through ForEachRunning before they call a hook, so hooks may change the tree.
 * Destroyed nodes wait in the doomed list until FinishDestruction, and a requested scene waits in
 * nextScene until ChangeSceneIfAsked.
 */
#include "engine/scene/stage.h"

#include "engine/core/clock.h"
#include "engine/core/rest.h"
#include "engine/core/run_state.h"
#include "engine/graphics/picture.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<Node> root;
  std::vector<Handle<Node>> doomed;
  std::string sceneName;
  std::optional<std::string> nextScene;
  float unsteppedTime = 0;
};
RunState<State> state;

// Every string of the tree that names a picture, but in nodes that start inactive.
void ReadPicturesAhead(const Json& tree) {
  if (tree.IsString()) {
    if (const PictureRef picture = Picture::TryLoad(tree.AsString())) picture->ReadAhead();
  } else if (tree.IsArray()) {
    for (const Json& item : tree.Items()) ReadPicturesAhead(item);
  } else if (tree["active"].AsBool(true)) {
    for (const auto& [key, member] : tree.Members()) ReadPicturesAhead(member);
  }
}

}  // namespace

Node& Stage::Root() {
  if (!state->root) {
    state->root.reset(new Node());
    state->root->SetSize(Screen::CanvasSize());
  }
  return *state->root;
}

void Stage::LoadScene(std::string name) {
  // Read while the scene before it has its last frame.
  ReadSceneAhead(name);
  state->nextScene = std::move(name);
}

void Stage::ReadSceneAhead(std::string_view name) {
  if (Picture::IsReadingAhead()) ReadPicturesAhead(PrepareTemplate(fmt::format("Scenes/{}", name)));
}
const std::string& Stage::SceneName() { return state->sceneName; }

void Stage::ChangeSceneIfAsked() {
  if (!state->nextScene) return;
  // Cleared before the hooks run, so that a LoadScene from a hook of this change is kept for the
  // next call.
  const std::string name = *std::exchange(state->nextScene, std::nullopt);
  Rest::Wake();
  for (Node* child : Root().Children()) {
    if (!child->keptAcrossScenes) child->Destroy();
  }
  // The old nodes are taken out before the new scene is built. Pictures are released last, so that
  // those which both scenes share are in use again by then.
  FinishDestruction();
  state->sceneName = name;
  Instantiate("Scenes/" + name);
  Picture::ReleaseUnused();
}

void Stage::CollectRunning(const Node& node, std::vector<Component*>& found) {
  for (const auto& component : node.components) {
    if (component->running) found.push_back(component.get());
  }
  for (const auto& child : node.children) {
    // Skips the whole branch below an inactive or doomed node.
    if (child->active && !child->doomed) CollectRunning(*child, found);
  }
}

// Nothing is freed before the frame's end, so the list stays valid whatever the hooks do.
template <class Visit>
void Stage::ForEachRunning(Visit visit) {
  std::vector<Component*> components;
  CollectRunning(Root(), components);
  for (Component* component : components) {
    // Tested again, since an earlier visit may have stopped this component.
    if (component->running) RunContained([&] { visit(*component); });
  }
}

void Stage::StartComponents() {
  ForEachRunning([](Component& component) {
    // Marked before the call, so Started is not repeated even if it throws.
    if (!std::exchange(component.started, true)) component.Started();
  });
}

void Stage::RunFixedSteps() {
  state->unsteppedTime += Clock::Delta();
  // The remainder carries over: if the step were 0.02, a frame of 0.05 would run two steps and
  // leave 0.01 for the next.
  for (; state->unsteppedTime >= Clock::kFixedStep; state->unsteppedTime -= Clock::kFixedStep) {
    ForEachRunning([](Component& component) {
      if (component.started) component.FixedUpdate();
    });
  }
}

void Stage::UpdateComponents() {
  ForEachRunning([](Component& component) {
    if (component.started) component.Update();
  });
}

void Stage::AnnouncePause(bool paused) {
  ForEachRunning([paused](Component& component) { component.AppPaused(paused); });
}

void Stage::DestroyLater(Node& node) { state->doomed.emplace_back(node); }

// All hooks run before anything is freed. A hook may doom more nodes, which join the list.
void Stage::FinishDestruction() {
  // Indexed, because a hook that dooms a node may reallocate the list.
  for (size_t i = 0; i < state->doomed.size(); ++i) {
    for (Component* component : state->doomed[i]->AllBelow<Component>()) {
      if (!component->destroyed) component->Destroy();
    }
  }
  for (const Handle<Node>& node : std::exchange(state->doomed, {})) {
    // A node doomed along with its ancestor may already have gone with it.
    if (node) node->Detach();
  }
}

}  // namespace engine
