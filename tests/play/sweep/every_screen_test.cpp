#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

// Pictures of every scene and every dialog template, for the eye: it runs only with BRISVANE_SHOTS set.
class EveryScreenTest : public PlayTest {
 protected:
  static constexpr int kLevel = 31;
  static constexpr int kWheelLevel = 27;
  static constexpr int kBattleLevel = 12;
  static constexpr int kStake = 300;
  static constexpr double kSettle = 1.5;

  void SetUp() override {
    if (!std::getenv("BRISVANE_SHOTS")) GTEST_SKIP() << "pictures only";
  }

  void ShotScene(std::string_view name, const std::function<void()>& go) {
    go();
    WaitForScene(name);
    Wait(kSettle);
    Shot(fmt::format("scene_{}", name));
  }

  // A dialog opened bare, without what its callers would give it, may refuse or even crash: each is
  // opened in a copy of the game, and its refusal is noted, not failed.
  void ShotDialog(const std::string& name) {
    const pid_t copy = fork();
    if (copy == 0) std::_Exit(OpenAndShoot(name) ? 0 : 1);
    int status = 0;
    waitpid(copy, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) refusals.push_back(name);
  }

  bool OpenAndShoot(const std::string& name) {
    const auto typed = std::ranges::find(kDialogNames, name);
    try {
      if (typed != std::end(kDialogNames)) {
        DialogManager::ShowDialog(static_cast<DialogType>(typed - std::begin(kDialogNames)));
      } else {
        OpeDialogController::ShowDialog(name);
      }
      Wait(kSettle);
      Shot(fmt::format("dialog_{}", name));
    } catch (const std::exception& refused) {
      std::cout << name << ": " << refused.what() << "\n";
      return false;
    }
    for (const std::string& error : Log::TakeErrors()) std::cout << name << ": " << error << "\n";
    return true;
  }

  std::vector<std::string> refusals;
};

TEST_F(EveryScreenTest, AtThreeShapes) {
  Launch();
  Shot("scene_Splash");
  WaitForScene("StoryBg");
  Shot("scene_StoryBg_first");
  LaunchAtLevel(kBattleLevel);
  OpeReg::GameApi->AddCoins(kStake);
  ShotScene("WordDice", [this] {
    Tap("WordDiceEventEntry");
    Tap("WordDiceEventInfoDialog/PlayButton");
  });
  // Only one event shows at a time, so the wheel has a data folder of its own.
  options.launch.dataDir = folder.Path() + "/wheel";
  LaunchAtLevel(kWheelLevel);
  ShotScene("WheelGame", [this] {
    Tap("WheelEventEntry");
    Tap("WheelInfoDialog/PlayButton");
  });
  LaunchAtLevel(kLevel);
  Shot("scene_Home");
  ShotScene("Synopsis", [] { SceneNavigator::GoGame(TransitionType::Blind); });
  ShotScene("SideStory", [] { SceneNavigator::GoSideStory(TransitionType::Blind); });
  ShotScene("DailyChallenge", [] { SceneNavigator::GoChallenge(TransitionType::Blind); });
  ShotScene("CrossChallenge", [] { SceneNavigator::GoCrossChallenge(TransitionType::Blind); });
  ShotScene("StoryBg", [] { SceneNavigator::GoStoryBg(TransitionType::Blind); });
  ShotScene("Home", [] { SceneNavigator::GoHome("sweep"); });
  for (const std::string& path : Content::List("Dialogs", ".json")) {
    ShotDialog(std::filesystem::path(path).stem().string());
  }
  DialogManager::ShowToast("Email format is incorrect.");
  Wait(0.5);
  Shot("dialog_Toast_text");
  for (const std::string& refusal : refusals) std::cout << "refused " << refusal << "\n";
}

}  // namespace
}  // namespace brisvane
