#include <fmt/ranges.h>

#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

constexpr double kStep = 0.1;
constexpr double kStuckAfter = 60;
constexpr int kLevelsADay = 10;
constexpr double kLevelPatience = 300;

// The buttons that lead on out of a dialog or a screen, most wanted first.
constexpr std::string_view kWaysOn[] = {
    "NextLevelButton", "ContinueButton", "NextButton",  "SubmitButton",     "ClaimButton",
    "CollectButton",   "OkButton",       "TapButton",   "ClickButton",      "SkipButton",
    "YesButton",       "GoButton",       "CloseButton", "NoThanksButton",   "NotNowButton",
    "CancelButton",    "NoButton",       "HomeButton",  "FullScreenButton",
};

// Offers that a player who buys nothing leaves by another way than the first.
constexpr std::pair<std::string_view, std::string_view> kDeclined[] = {
    {"IAPGuideDialogNew", "CloseButton"},
};

// Which level each win was of.
class WinRecorder : public Mortal {
 public:
  WinRecorder() { Reg::EventDispatcher.AddEventListener(AppEventType::Win, HANDLER(OnWin)); }
  std::set<int> won;

 private:
  void OnWin() { won.insert(GameData::CurrentLevel); }
};

class JourneyTest : public BoardTest {
 protected:
  int LastLevel() const {
    const char* levels = std::getenv("BRISVANE_JOURNEY_LEVELS");
    return levels ? std::atoi(levels) : GameData::GetLevelsCount();
  }

  // One move of a player who wants to get on; false when nothing could be done just now.
  bool Move() {
    // A player who buys nothing.
    if (TapIfReady("PurchaseSheet/CancelButton")) return true;
    const std::vector<std::string> dialogs = OpenDialogs();
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog) {
      if (TapWayOn(*dialog)) return true;
    }
    if (SceneNavigator::IsInTransition) return false;
    // A guide's dialog stands over what it teaches, which takes the taps.
    const bool onlyGuides =
        dialogs.empty() || dialogs.back() == "GuideTutorialDialog" || dialogs.back().ends_with("GuideDialog");
    if (onlyGuides && WordBoardOnScreen() && TypeNextLetter()) return true;
    if (!dialogs.empty() && onlyGuides && TapLitButton()) return true;
    if (!dialogs.empty()) return false;
    const std::string scene = Stage::SceneName();
    if (scene == "Home" && TapIfReady("Home/PlayButton")) return true;
    return TapWayOn(scene);
  }

  // Types the answer one tile at a time, so that whatever the board shows in between is answered.
  bool TypeNextLetter() {
    const std::string row = Row();
    // The word is fixed by its first letter: on the level whose answer moves, that letter moves it.
    if (std::ranges::none_of(row, [](char shown) { return std::isupper(shown); })) typing = AnswerOnScreen();
    const std::string& answer = typing;
    // Hints show where their letters go, but the player types those too.
    const auto untyped = std::ranges::find_if(row, [](char shown) { return !std::isupper(shown); });
    if (untyped == row.end()) return TapIfReady("SubmitButton");
    const size_t cell = untyped - row.begin();
    if (!Board().TakesLetters()) return false;
    const char letter = answer.at(cell);
    for (const auto& tile : ShownTiles()) {
      if (tile->GetLetterInfo()->Letter == letter && TapIfReady(tile->GetNode().Path())) return true;
    }
    // The answer changed under the letters typed so far: take them back.
    const size_t last = row.find_last_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return last != row.npos && TapIfReady(Board().wordPreviewer->letterCells[last]->GetNode().Path());
  }

  // A guide lights up the one button that it teaches.
  bool TapLitButton() {
    for (const SeenNode& seen : Sight().Nodes()) {
      const std::string path = seen.node->Path();
      if (seen.tappable && path.ends_with("Button") && TapIfReady(path)) return true;
    }
    return false;
  }

  bool TapWayOn(std::string_view within) {
    for (const auto& [dialog, button] : kDeclined) {
      if (dialog == within) return TapIfReady(fmt::format("{}/{}", within, button));
    }
    for (const std::string_view name : kWaysOn) {
      if (TapIfReady(fmt::format("{}/{}", within, name))) return true;
    }
    return false;
  }

  bool TapIfReady(std::string_view path) {
    if (!CanTap(path)) return false;
    Tap(path);
    return true;
  }

  void Journey() {
    double stuck = 0;
    int dayLevel = 0;
    double levelStart = Clock::UnixNow();
    int level = 0;
    const WinRecorder wins;
    while (!wins.won.contains(LastLevel())) {
      Notice();
      if (level != GameData::MaxPassedLevel) levelStart = Clock::UnixNow();
      level = GameData::MaxPassedLevel;
      if (Clock::UnixNow() - levelStart > kLevelPatience)
        FAIL() << "no way on from level " << level << ": " << Seen();
      if (Move()) {
        stuck = 0;
      } else {
        Wait(kStep);
        stuck += kStep;
        // A player who finds nothing to tap tries the back key once.
        if (stuck > kStuckAfter / 2 && stuck - kStep <= kStuckAfter / 2) Back();
        if (stuck > kStuckAfter) FAIL() << "a dead end: " << Seen();
      }
      if (GameData::MaxPassedLevel >= dayLevel + kLevelsADay) {
        dayLevel = GameData::MaxPassedLevel;
        game->SkipClock(kDay);
        levelStart = Clock::UnixNow();
      }
    }
  }

  // What the player has come across so far: dialogs and scenes by name, chapters by their talk.
  void Notice() {
    for (const std::string& dialog : OpenDialogs()) met.insert(dialog);
    met.insert(Stage::SceneName());
    if (IsOpen("ChapterTalkDialog"))
      chaptersTalked.insert(GameData::GetChapterByLevel(GameData::CurrentLevel)->Name());
  }

  std::set<std::string> met;
  std::set<std::string> chaptersTalked;
  // The word being typed.
  std::string typing;

  static std::string Seen() {
    std::vector<std::string> buttons;
    for (const SeenNode& seen : Sight().Nodes()) {
      if (seen.tappable && seen.node->TakesTaps()) buttons.push_back(seen.node->Path());
    }
    return fmt::format("scene {}, dialogs [{}], tappable [{}]", Stage::SceneName(),
                       fmt::join(OpenDialogs(), ", "), fmt::join(buttons, ", "));
  }
};

TEST_F(JourneyTest, ANewInstallPlaysThroughEveryLevel) {
  Launch();
  Journey();
  fmt::print("met {}\n", fmt::join(met, ", "));
  for (const ChapterInfo& chapter : GameData::ChapterInfos()) {
    const bool reached = chapter.GetLastLevel() - chapter.LevelCount() < LastLevel();
    EXPECT_TRUE(!reached || chaptersTalked.contains(chapter.Name())) << chapter.Name();
  }
}

}  // namespace
}  // namespace brisvane
