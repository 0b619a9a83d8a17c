/*
 * Plays through a tutorial, a battle and a wheel match, then visits the scenes one by one, and
 * takes a picture of each scene and dialog on the way. Dialogs met in play are pictured in the
 * running game; the others are opened in forked copies of the process, which report back by exit
 * code. Both paths add names to `pictured`, and the test ends by comparing that list with the
 * dialog templates. The order matters: tutorials and events need their own launches before the
 * tour of the scenes starts.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "driver/game_state.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "liveops/rules/ope_reg.h"
#include "play/sweep/dialog_openings.h"
#include "support/play_test.h"
#include "wheel/match/wheel_game_controller.h"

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
  static constexpr double kBattleLength = 70;
  static constexpr double kWheelTurn = 60;
  static constexpr int kHomeTalkLines = 3;
  static constexpr double kTalkLine = 2.5;
  // Bounds the time spent on pop-ups: four waits of 1.5 seconds and a last one make 7.5 seconds at
  // most.
  static constexpr int kMostPopUps = 4;

  void SetUp() override {
    if (!std::getenv("BRISVANE_SHOTS")) GTEST_SKIP() << "pictures only";
  }

  // The pop-ups go first, so that the scene's picture and the copies made from it start without
  // them.
  void ShotScene(std::string_view name, const std::function<void()>& go) {
    go();
    WaitForScene(name);
    CloseWhatPopsUp();
    Shot(fmt::format("scene_{}", name));
    ShotDialogsOf(name);
  }

  // The scene's offers and events are pictured apart, so that its dialogs are opened alone. A tutorial
  // stays: the back key would leave the scene.
  void CloseWhatPopsUp() {
    const auto teaching = [] { return std::ranges::any_of(OpenDialogs(), IsReachedByPlay); };
    // The loop goes on after a try that found nothing, so a pop-up that comes late is still
    // closed. Back is pressed only with a dialog open, since on a bare scene it could leave the
    // scene.
    for (int tries = 0; tries < kMostPopUps && !teaching(); ++tries) {
      Wait(kSettle);
      if (!OpenDialogs().empty()) Back();
    }
    Wait(kSettle);
  }

  // For a dialog that play has already brought up in this process. It waits for the name itself,
  // unlike `OpenAndShoot`, which accepts any open dialog.
  void ShotOpenDialog(std::string_view name) {
    WaitForDialog(name);
    Wait(kSettle);
    Shot(fmt::format("dialog_{}", name));
    pictured.emplace_back(name);
  }

  // Each dialog that opens in this scene, each in a copy of the game, so that none leaves a trace in
  // the next. One that opens bare at home takes no arguments from its callers.
  void ShotDialogsOf(std::string_view scene) {
    for (const DialogOpening& opening : DialogOpenings()) {
      if (opening.scene == scene) ShotInCopy(std::string(opening.dialog), opening.open, opening.settle);
    }
    // The test comes to Home twice. The flag keeps the bare dialogs to the first visit, while the
    // rows of the table are opened on both.
    if (scene != "Home" || shotBare) return;
    shotBare = true;
    for (const std::string& name : DialogTemplates()) {
      const auto opened = [&](const DialogOpening& opening) { return opening.dialog == name; };
      if (IsReachedByPlay(name) || std::ranges::any_of(DialogOpenings(), opened)) continue;
      ShotInCopy(
          name, [&name] { OpenBare(name); }, kSettle);
    }
  }

  void ShotInCopy(const std::string& name, const std::function<void()>& open, double settle) {
    // The child gets the whole game as it stands, opens one dialog and exits. The parent's game
    // stays untouched, so the next dialog starts from the same state.
    const pid_t copy = fork();
    if (copy == 0) {
      const bool shot = OpenAndShoot(name, open, settle);
      // `_Exit` runs no destructors and flushes no streams, so the messages have to be flushed
      // first. Ending the child here also keeps it from returning into the test and running the
      // rest of the sweep a second time.
      std::cout.flush();
      std::_Exit(shot ? 0 : 1);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    // What the child writes to `pictured` is lost with its memory, so the parent notes the name. A
    // copy killed by a signal fails `WIFEXITED`, and its name stays missing until the final check
    // reports it.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) pictured.push_back(name);
  }

  // A dialog that closes itself must have opened; its template may answer to another name.
  bool OpenAndShoot(const std::string& name, const std::function<void()>& open, double settle) {
    // An exception must not leave this function, or it would carry the child out past `_Exit` into
    // the test framework.
    try {
      open();
      Wait(settle);
      if (OpenDialogs().empty()) throw std::runtime_error("did not open");
      Shot(fmt::format("dialog_{}", name));
    } catch (const std::exception& refused) {
      std::cout << name << ": " << refused.what() << "\n";
      return false;
    }
    // Logged errors fail the dialog even though its picture has been taken: they are printed under
    // its name, and the name does not reach `pictured`.
    const std::vector<std::string> errors = Log::TakeErrors();
    for (const std::string& error : errors) std::cout << name << ": " << error << "\n";
    return errors.empty();
  }

  void TutorialOnTheFirstLevel() {
    // Set before the launch, which starts the game with these preferences, so that the tutorial
    // runs again.
    options.prefs.Set(PrefKeys::IS_ALL_GUIDES_COMPLETED, 0);
    LaunchAtLevel(1);
    for (int line = 0; line < kHomeTalkLines; ++line) {
      Wait(kTalkLine);
      Tap("Home/ContinueButton");
    }
    EnterLevel();
    ShotOpenDialog("GuideTutorialDialog");
  }

  void BattleToItsEnd() {
    LaunchAtLevel(kBattleLevel);
    OpeReg::GameApi->AddCoins(kStake);
    Tap("WordDiceEventEntry");
    ShotOpenDialog("WordDiceEventInfoDialog");
    Tap("WordDiceEventInfoDialog/PlayButton");
    ShotOpenDialog("MoleOnlineMatchDialog");
    WaitForScene("WordDice");
    Wait(kSettle);
    Shot("scene_WordDice");
    // The battle gets no taps and runs to its end by itself, within 70 seconds.
    WaitUntil([] { return IsOpen("MoleOnlineResultDialog"); }, "the battle's end", kBattleLength);
    ShotOpenDialog("MoleOnlineResultDialog");
  }

  void WaitForTurn() {
    WaitUntil([] { return static_cast<bool>(Wheel::WheelGameController::Listening()); }, "the player's turn",
              kWheelTurn);
  }

  // Only one event shows at a time, so the wheel has a data folder of its own.
  void WheelMatchToItsEnd() {
    options.launch.dataDir = folder.Path() + "/wheel";
    LaunchAtLevel(kWheelLevel);
    OpeReg::GameApi->AddCoins(kStake);
    EnterLevel();
    ShotOpenDialog("WheelGuideDialog");
    Tap("WheelGuideDialog/PlayButton");
    WaitForScene("WheelGame");
    WaitForTurn();
    Wait(kSettle);
    Shot("scene_WheelGame");
    Tap("VowelButton");
    Tap("Vowels/O");
    ShotOpenDialog("CheckLetterDialog");
    // The letter's card ignores the back key. The second press, in the player's own turn, is the
    // one that opens the pause dialog.
    Back();
    WaitForTurn();
    Back();
    ShotOpenDialog("WheelPauseDialog");
    Tap("WheelPauseDialog/StayButton");
    WaitForTurn();
    Tap("SolveButton");
    for (const char letter : BoardState()["letters"].AsString()) Tap(fmt::format("Key{}", letter));
    Tap("ConfirmButton");
    ShotOpenDialog("SolvedTransitionDialog");
    // The reward opens while the solved dialog is still up, so it is claimed before that dialog's
    // own button is tapped.
    ShotOpenDialog("ConstellationRewardDialog");
    Tap("ConstellationRewardDialog/ClaimButton");
    Tap("SolvedTransitionDialog/ContinueButton");
    // Continuing leads into another match, which is left through its pause dialog to reach the
    // wheel's info dialog.
    WaitForTurn();
    Back();
    Tap("WheelPauseDialog/LeaveButton");
    ShotOpenDialog("WheelInfoDialog");
  }

  std::vector<std::string> pictured;
  bool shotBare = false;
};

TEST_F(EveryScreenTest, AtThreeShapes) {
  Launch();
  Shot("scene_Splash");
  WaitForScene("StoryBg");
  Shot("scene_StoryBg_first");
  TutorialOnTheFirstLevel();
  BattleToItsEnd();
  WheelMatchToItsEnd();
  // Leaves the wheel's data folder, so that the tour does not go on with the state of that match.
  options.launch.dataDir = folder.Path() + "/data";
  LaunchAtLevel(kLevel);
  Shot("scene_Home");
  ShotDialogsOf("Home");
  ShotScene("Synopsis", [] { SceneNavigator::GoGame(TransitionType::Blind); });
  ShotScene("SideStory", [] { SceneNavigator::GoSideStory(TransitionType::Blind); });
  ShotScene("DailyChallenge", [] { SceneNavigator::GoChallenge(TransitionType::Blind); });
  ShotScene("CrossChallenge", [] { SceneNavigator::GoCrossChallenge(TransitionType::Blind); });
  // `CloseWhatPopsUp` left this tutorial open, as its name is among those that play reaches. It
  // has to be pictured before the next scene replaces it.
  ShotOpenDialog("SimpleGuideDialog");
  ShotScene("StoryBg", [] { SceneNavigator::GoStoryBg(TransitionType::Blind); });
  ShotScene("Home", [] { SceneNavigator::GoHome("sweep"); });
  DialogManager::ShowToast("Email format is incorrect.");
  Wait(0.5);
  Shot("dialog_Toast_text");
  // One expectation for each template, so a single run names all the dialogs that are missing.
  for (const std::string& name : DialogTemplates())
    EXPECT_THAT(pictured, testing::Contains(name)) << "not pictured";
}

}  // namespace
}  // namespace brisvane
