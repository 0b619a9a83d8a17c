#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/login_helper.h"
#include "driver/game_state.h"
#include "engine/core/date_time.h"
#include "engine/scene/stage.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/string_util.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "home/chapters/transition_util.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "play/sweep/dialog_openings.h"
#include "story/rules/game_data.h"
#include "support/play_test.h"
#include "support/sound_recorder.h"

namespace brisvane {
namespace {

constexpr int kLevel = 31;
constexpr int kBattleLevel = 12;
constexpr int kWheelLevel = 27;
constexpr int kOfferLevel = 24;
constexpr double kVideoLoad = 5;
constexpr const char* kFacebookUser = R"({"id": "known", "name": "Ann", "auth_type": 1})";
constexpr double kSettle = 1.5;
constexpr int kMostPopUps = 4;
// Long enough for a sound that a click sets off a moment later.
constexpr double kHearing = 0.6;
constexpr std::string_view kButtonSound = "Sound/Button";
// Presses in a row: enough for the buttons that one press brings, such as a dialog's next page.
constexpr int kDepth = 2;
// Until what a press brings has come in, such as a reply typed out.
constexpr double kRevealed = 3;
// Well below the nearly 290 that it finds, so that a search that stops reaching screens fails.
constexpr int kFewestButtons = 250;

// The crossword's, the battle's and the wheel's, whose buttons sound as those modes say.
constexpr std::string_view kOtherModes[] = {
    "CheckLetterDialog",
    "ConstellationRewardDialog",
    "CrossChallengeRewardDialog",
    "CrossChallengeWinDialog",
    "MessageDialog",
    "MoleOnlineMatchDialog",
    "MoleOnlineResultDialog",
    "SolvedTransitionDialog",
    "WheelGuideDialog",
    "WheelHowToPlayDialog",
    "WheelInfoDialog",
    "WheelMatchDialog",
    "WheelPauseDialog",
    "WordDiceEventInfoDialog",
    "WordDiceGoBackDialog",
    "WordDiceHowPlayDialog",
};

bool IsOtherMode(std::string_view dialog) { return std::ranges::count(kOtherModes, dialog) > 0; }

// A click that sounds otherwise than the button sound, or not at all (""). Any screen for "".
struct OwnSound {
  std::string_view screen;
  std::string_view button;
  std::string_view sound;
};

constexpr OwnSound kOwnSounds[] = {
    {"Home", "SettingsButton", "Sound/DialogAppear"},
    {"Home", "ShopButton", "Sound/DialogAppear"},
    {"SettingsDialog", "CloseButton", "Sound/DialogHide"},
    {"SettingsDialog", "RateUSButton", "Sound/DialogAppear"},
    {"SettingsDialog", "ShareButton", "Sound/DialogAppear"},
    {"SettingsDialog", "GiftCodeButton", "Sound/DialogAppear"},
    // Both turn the sounds off, which silences their own click.
    {"SettingsDialog", "SoundButton", ""},
    {"PauseDialog", "AudioBtnSwitch", ""},
    {"PreferDialog", "DislikeButton", ""},
    {"ChapterTalkDialog", "NextButton", "Sound/ButtonTalk"},
    {"NetworkErrorDialog", "OkButton", "Sound/DialogHide"},
    {"DriftBottleInfoDialog", "CloseButton", "Sound/DialogHide"},
    {"MyBottleDialog", "CloseButton", "Sound/DialogHide"},
    {"PickBottleDialog", "CloseButton", "Sound/DialogHide"},
    {"SendDriftBottleDialog", "CloseButton", "Sound/DialogHide"},
    {"ReceiveDriftBottleDialog", "CloseButton", "Sound/DialogHide"},
    {"OpenDriftBottleDialog", "CloseButton", "Sound/DialogHide"},
    {"", "HowToPlayButton", "Sound/DialogAppear"},
    {"", "ShuffleButton", "Sound/Shuffle"},
    {"", "HintButton", "Sound/Hint"},
    {"SideStory", "BombButton", "Sound/Bomb"},
    {"DailyChallenge", "BombButton", "Sound/Bomb"},
    {"", "Tile", "Sound/Press"},
    {"", "Cell", "Sound/PressLetterBack"},
};

// Openings beside the callers' first ones, for the buttons of a later step.
void ShowChapterTalkOfTheLastChapter() {
  const ChapterInfo& chapter = *GameData::GetChapterByLevel(kLevel);
  DialogManager::ShowDialog(
      DialogType::ChapterTalkDialog,
      ChapterTalkDialogContext(false, chapter, GameData::GetChapterByLevel(chapter.startLevel - 1),
                               OpenedFrom("synopsis")));
}

const DialogOpening kLaterSteps[] = {
    {"ChapterTalkDialog", "Synopsis", ShowChapterTalkOfTheLastChapter},
};

struct Scene {
  std::string_view name;
  void (*go)();
};

const Scene kScenes[] = {
    {"Home", nullptr},
    {"Synopsis", [] { SceneNavigator::GoGame(TransitionType::Blind); }},
    {"SideStory", [] { SceneNavigator::GoSideStory(TransitionType::Blind); }},
    {"DailyChallenge", [] { SceneNavigator::GoChallenge(TransitionType::Blind); }},
    {"StoryBg", [] { SceneNavigator::GoStoryBg(TransitionType::Blind); }},
};

int Count(const std::vector<std::string>& heard, std::string_view sound) {
  return static_cast<int>(std::ranges::count(heard, sound));
}

// Runs `run` in a copy of the game that ends with it, and gives back what it wrote.
std::string InCopy(const std::function<std::string()>& run) {
  int ends[2];
  if (pipe(ends) != 0) return "fault: no pipe\n";
  const pid_t copy = fork();
  if (copy == 0) {
    close(ends[0]);
    std::string answer;
    try {
      answer = run();
    } catch (const std::exception& refused) {
      answer = fmt::format("fault: {}\n", refused.what());
    }
    for (const std::string& error : Log::TakeErrors()) answer += fmt::format("fault: logged {}\n", error);
    for (size_t sent = 0; sent < answer.size();) {
      const ssize_t wrote = write(ends[1], answer.data() + sent, answer.size() - sent);
      if (wrote <= 0) break;
      sent += static_cast<size_t>(wrote);
    }
    close(ends[1]);
    std::_Exit(0);
  }
  close(ends[1]);
  std::string answer;
  char chunk[4096];
  for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;)
    answer.append(chunk, static_cast<size_t>(got));
  close(ends[0]);
  int status = 0;
  waitpid(copy, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer += "fault: a copy of the game crashed\n";
  return answer;
}

// Presses every button that a player can reach on each screen of the story, home, shop and live
// events, each in a copy of the game, and listens.
class ButtonSoundsTest : public PlayTest {
 protected:
  struct Target {
    std::string path;
    std::string name;
    Vec2 pixel;
  };

  // A scene, or the dialogs open on it, under the name of the one that was opened.
  struct Screen {
    std::string name;
    std::vector<Handle<Node>> dialogs;
    bool isScene;
  };

  // A scene's buttons lie under no dialog, a dialog's under one of ours that was open at the start.
  static Screen ScreenNow(std::string name, bool isScene, bool ofOurs = true) {
    Screen screen{std::move(name), {}, isScene};
    for (const auto& dialog : DialogManager::Dialogs()) screen.dialogs.emplace_back(dialog->GetNode());
    for (const auto& dialog : OpeDialogController::Dialogs()) {
      if (!ofOurs || !IsOtherMode(dialog->DialogName())) screen.dialogs.emplace_back(dialog->GetNode());
    }
    return screen;
  }

  static bool IsOn(const Node* node, const Screen& screen) {
    const Screen now = ScreenNow(screen.name, screen.isScene, false);
    const auto& dialogs = screen.isScene ? now.dialogs : screen.dialogs;
    bool inDialog = false;
    for (; node && !inDialog; node = node->Parent())
      inDialog = std::ranges::count(dialogs, Handle(*node)) > 0;
    return inDialog != screen.isScene;
  }

  static std::vector<Target> Buttons(const Screen& screen) {
    std::vector<Target> targets;
    for (const SeenNode& seen : Sight().Nodes()) {
      const Button* button = seen.node->Get<Button>();
      if (!button || !button->IsInteractable() || !seen.tappable || !IsOn(seen.node, screen)) continue;
      targets.push_back({seen.node->Path(), seen.node->Name(), seen.pixels.Center()});
    }
    return targets;
  }

  static std::string Judge(std::string_view screen, const Target& target,
                           const std::vector<std::string>& heard) {
    const auto own = std::ranges::find_if(kOwnSounds, [&](const OwnSound& sound) {
      return (sound.screen.empty() || sound.screen == screen) && sound.button == target.name;
    });
    const int clicks = Count(heard, kButtonSound);
    const bool right = own == std::end(kOwnSounds)
                           ? clicks == 1
                           : clicks == 0 && (own->sound.empty() || Count(heard, own->sound) > 0);
    return fmt::format("{} {}: {} heard [{}]\n", right ? "ok" : "fault", screen, target.path,
                       fmt::join(heard, ", "));
  }

  // Each press in a copy of its own; what a press brings onto the same screen is pressed in turn,
  // `depth` presses deep.
  std::string PressEach(const Screen& screen, int depth, std::vector<std::string> pressed = {}) {
    const std::vector<Target> targets = Buttons(screen);
    for (const Target& target : targets) pressed.push_back(target.path);
    std::string report;
    for (const Target& target : targets) {
      if (std::ranges::count(pressed, target.path) > 1) continue;
      report += InCopy([&] {
        const std::string scene = Stage::SceneName();
        engine::SoundRecorder sounds;
        game->Tap(target.pixel);
        Wait(kHearing);
        const std::string answer = Judge(screen.name, target, sounds.Take());
        if (depth == 1 || Stage::SceneName() != scene) return answer;
        Wait(kRevealed);
        return answer + PressEach(screen, depth - 1, pressed);
      });
    }
    return report;
  }

  std::string PressInDialog(const std::string& name, const std::function<void()>& open, double settle) {
    return InCopy([&]() -> std::string {
      open();
      Wait(settle);
      if (OpenDialogs().empty()) return fmt::format("fault {}: did not open\n", name);
      return PressEach(ScreenNow(name, false), kDepth);
    });
  }

  // Its offers and events are left for their own turn, as they pop up where they please.
  void CloseWhatPopsUp() {
    for (int tries = 0; tries < kMostPopUps; ++tries) {
      Wait(kSettle);
      if (!OpenDialogs().empty()) Back();
    }
    Wait(kSettle);
  }

  std::string VisitScene(const Scene& scene, bool withDialogs) {
    if (scene.go) scene.go();
    WaitForScene(scene.name);
    CloseWhatPopsUp();
    std::string report = PressEach(ScreenNow(std::string(scene.name), true), kDepth);
    if (!withDialogs) return report;
    for (const auto& openings : {DialogOpenings(), std::span<const DialogOpening>(kLaterSteps)}) {
      for (const DialogOpening& opening : openings) {
        if (opening.scene == scene.name && !IsOtherMode(opening.dialog))
          report += PressInDialog(std::string(opening.dialog), opening.open, opening.settle);
      }
    }
    if (scene.name != "Home") return report;
    for (const std::string& name : DialogTemplates()) {
      const auto opened = [&](const DialogOpening& opening) { return opening.dialog == name; };
      if (IsOtherMode(name) || IsReachedByPlay(name) || std::ranges::any_of(DialogOpenings(), opened))
        continue;
      report += PressInDialog(
          name, [&name] { OpenBare(name); }, kSettle);
    }
    return report;
  }

  // What only some players see: the battle's and the wheel's entries, the offer that home has
  // shown once, and a way to sign out.
  std::string VisitEntries() {
    std::string report;
    for (const int level : {kBattleLevel, kWheelLevel}) {
      options.launch.dataDir = fmt::format("{}/{}", folder.Path(), level);
      LaunchAtLevel(level);
      report += InCopy([&] {
        const std::string home = VisitScene(kScenes[0], false);
        return home + VisitScene(kScenes[1], false);
      });
    }
    options.launch.dataDir = folder.Path() + "/offer";
    options.prefs.Set(PrefKeys::KEY_LAST_HOME_HILL_SHOW_DATE, DateTime().ToString());
    LaunchAtLevel(kOfferLevel);
    report += InCopy([&] { return VisitScene(kScenes[0], false); });
    // Signed in, the settings offer to sign out.
    options.launch.dataDir = folder.Path() + "/signed_in";
    options.prefs.Set(LoginHelper::PREF_KEY, kFacebookUser);
    LaunchAtLevel(kLevel);
    return report + PressInDialog(
                        "SettingsDialog", [] { OpenBare("SettingsDialog"); }, kSettle);
  }
};

TEST_F(ButtonSoundsTest, EachClickSoundsOnceWithTheButtonSoundOrItsOwn) {
  LaunchAtLevel(kLevel);
  // So that the video buttons can be pressed.
  for (const AppHintRewardAd* video : AppHintRewardAd::All()) video->LoadAd();
  Wait(kVideoLoad);
  std::string report;
  for (const Scene& scene : kScenes) report += InCopy([&] { return VisitScene(scene, true); });
  report += VisitEntries();
  int pressed = 0;
  for (const auto& line : StringUtil::Split(report, '\n')) {
    if (line.starts_with("ok ")) ++pressed;
    if (line.starts_with("fault")) ADD_FAILURE() << line;
  }
  EXPECT_GT(pressed, kFewestButtons) << "the search lost its way";
}

}  // namespace
}  // namespace brisvane
