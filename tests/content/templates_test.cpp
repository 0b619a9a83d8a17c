/*
 * Launches the game, then builds each scene, dialog and transition in turn and looks for animator
 * problems and logged errors. Destruction is finished before the log is read, so errors from
 * taking a screen down count against its own path.
 */
#include "engine/animation/animator.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

using TemplatesTest = PlayTest;

TEST_F(TemplatesTest, EveryScreenBuildsWithAllThatItNames) {
  Launch();
  for (const char* folder : {"Scenes", "Dialogs", "Transitions"}) {
    for (const std::string& path : Content::List(folder, ".json")) {
      const Handle<Node> screen = Instantiate(path);
      for (const Animator* animator : screen->AllBelow<Animator>()) {
        EXPECT_THAT(animator->Problems(), testing::IsEmpty()) << path;
      }
      screen->Destroy();
      Stage::FinishDestruction();
      EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty()) << path;
    }
  }
}

}  // namespace
}  // namespace brisvane
