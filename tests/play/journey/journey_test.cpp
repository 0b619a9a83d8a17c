#include <fmt/ranges.h>

#include "battle/rules/operation_event_task.h"
#include "crossword/wheel/operating_zone.h"
#include "driver/game_state.h"
#include "engine/animation/animator.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/drama/drama_callback.h"
#include "home/rules/drama_manager.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_user_info.h"

namespace brisvane {
namespace {

constexpr double kStep = 0.1;
constexpr double kStuckAfter = 60;
constexpr int kLevelsADay = 10;
constexpr double kLevelPatience = 300;

// The buttons that lead on out of a dialog or a screen, most wanted first. Dramas are watched to their end.
constexpr std::string_view kWaysOn[] = {
    "NextLevelButton", "ContinueButton", "NextButton",   "SubmitButton", "ClaimButton", "CollectButton",
    "OkButton",        "TapButton",      "ClickButton",  "YesButton",    "GoButton",    "CloseButton",
    "NoThanksButton",  "NotNowButton",   "CancelButton", "NoButton",     "HomeButton",  "FullScreenButton",
};

// Short of the stake of a match, the player earns it by videos: free coins on the board, gifts after a level.
constexpr int kStake = std::max(kCoinsToBattle, Wheel::kEntryFee);
constexpr std::string_view kGifts[] = {"FreeCoinsButton", "FreeCoinsDialog/AffirmButton",
                                       "LevelClearDialog/WatchVideoButton", "SpinRewardDialog/SpinButton"};

// Once a mode has been played, the ways back home.
constexpr std::string_view kWaysHome[] = {"LeaveButton", "GoHomeButton", "HomeButton", "BackButton"};

// Offers that a player who buys nothing leaves by another way than the first.
constexpr std::pair<std::string_view, std::string_view> kDeclined[] = {
    {"IAPGuideDialogNew", "CloseButton"},
    {"NoEnoughCoinDialog", "CloseButton"},
};

// A mode or live event that the player enters from home once it is there: the taps that lead in,
// and what shows once it has been played.
struct Visit {
  std::string_view name;
  std::vector<std::string_view> entry;
  std::string_view playedWhen;
  // What must have been played first: the battle and the wheel take turns, and a running wheel event
  // would keep the battle away.
  std::string_view after = {};
};

const Visit kVisits[] = {
    {"daily challenge", {"Home/ChallengeButton", "DailyButton"}, "ChallengeWinDialog"},
    {"side story", {"Home/ChallengeButton", "SideStoryButton"}, "SideStoryEndDialog"},
    {"crossword", {"CrossChallengeButton"}, "CrossChallengeWinDialog"},
    {"battle", {"WordDiceEventEntry", "WordDiceEventInfoDialog/PlayButton"}, "MoleOnlineResultDialog"},
    {"wheel",
     {"WheelEventEntry", "WheelInfoDialog/PlayButton"},
     "SolvedTransitionDialog",
     "MoleOnlineResultDialog"},
    {"wheel's guide",
     {"WheelEventEntry", "WheelGuideDialog/PlayButton"},
     "SolvedTransitionDialog",
     "MoleOnlineResultDialog"},
    {"drift bottles", {"DriftBottleEntry", "PickButton"}, "ReceiveDriftBottleDialog"},
    {"promotion", {"TrfAdEntry"}, "TransFlowAdListDialog"},
    {"special offer", {"SpecialOffEntry"}, "IAPGuideDialogNew"},
    {"piggy bank", {"LevelClearDialog/PigBank"}, "PigBankDialog"},
    {"golden elephant", {"Synopsis/Board/Hud/ExtraButton"}, "ElephantBankDialog"},
};
constexpr int kVisitTries = 10;
constexpr double kEntryPatience = 15;

// Which level each win was of.
class WinRecorder : public Mortal {
 public:
  WinRecorder() { Reg::EventDispatcher.AddEventListener(AppEventType::Win, HANDLER(OnWin)); }
  std::set<int> won;

 private:
  void OnWin() { won.insert(GameData::CurrentLevel); }
};

// Every drama step that others wait on reports its end: its clips are far shorter than this.
constexpr double kStepPatience = 20;

// The steps of every drama whose end starts more steps or ends the drama, by the state they play.
std::set<std::string> AwaitedStates() {
  std::set<std::string> states;
  const std::function<void(const DramaSteps&)> add = [&](const DramaSteps& steps) {
    for (const auto& step : steps) {
      const auto* set = dynamic_cast<const DramaStepSetVO*>(step.get());
      if (step->Animated && (step->TriggerComplete || (set && !set->NextDramas.empty())))
        states.insert(step->Value);
      if (set) add(set->NextDramas);
    }
  };
  for (const DramaRef& drama : DramaManager::DramaListVo().Dramas) add(drama->Steps);
  return states;
}

// Dialogs that lead on by themselves, where any button would turn back.
constexpr std::string_view kAwaited[] = {"MoleOnlineMatchDialog", "WheelMatchDialog"};

class JourneyTest : public BoardTest {
 protected:
  static int NewInstallsLastLevel() {
    const char* levels = std::getenv("BRISVANE_JOURNEY_LEVELS");
    return levels ? std::atoi(levels) : GameData::GetLevelsCount();
  }

  // One move of a player who wants to get on; false when nothing could be done just now.
  bool Move() {
    // A player who buys nothing.
    if (TapIfReady("PurchaseSheet/CancelButton")) return true;
    if (CurrencyManager::DiamondCount() < kStake &&
        std::ranges::any_of(kGifts, [this](auto gift) { return TapIfReady(gift); }))
      return true;
    if (TapOnIntoVisit() || JoinAPoppedVisit()) return true;
    const std::vector<std::string> dialogs = OpenDialogs();
    if (!dialogs.empty() && std::ranges::count(kAwaited, dialogs.back()) > 0) return false;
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
    // Entering a match may take a while: matchmaking, a count-down.
    if (scene == "Home" && visiting && Clock::UnixNow() - enteredAt < kEntryPatience) return false;
    if (scene == "Home") visiting = nullptr;
    if (scene == "Home")
      return EnterAVisit() || LookAtAnEvent() || TapIfReady("Home/PlayButton") || TapWayOn(scene);
    if (PlayMode(scene) || TapWayOn(scene)) return true;
    // Played: back home for the story.
    if (!visiting || !VisitDone() || scene == "Synopsis") return false;
    Back();
    return true;
  }

  // Enters the first mode or event that is there and has not been played yet.
  // A mode that is still locked is tried again after the next level.
  bool EnterAVisit() {
    for (const Visit& visit : kVisits) {
      if (!IsDue(visit)) continue;
      if (triedAt[visit.name] == GameData::MaxPassedLevel + 1 || !CanTap(visit.entry.front())) continue;
      triedAt[visit.name] = GameData::MaxPassedLevel + 1;
      visiting = &visit;
      visitStep = 0;
      return TapOnIntoVisit();
    }
    return false;
  }

  // A battle or wheel event holds its slot until its ended dialog has been seen, so the player looks
  // in on each once a level.
  bool LookAtAnEvent() {
    for (const std::string_view entry : {"WordDiceEventEntry", "WheelEventEntry"}) {
      if (triedAt[entry] == GameData::MaxPassedLevel + 1 || !CanTap(entry)) continue;
      triedAt[entry] = GameData::MaxPassedLevel + 1;
      return TapIfReady(entry);
    }
    return false;
  }

  // An event that opens its own dialog is entered from there.
  bool JoinAPoppedVisit() {
    for (const Visit& visit : kVisits) {
      if (!IsDue(visit)) continue;
      if (triedAt[visit.name] == GameData::MaxPassedLevel + 1) continue;
      // An entry on the board or on a dialog is not waited for at home.
      const std::string_view first = visit.entry.front();
      const bool atHome = first.find('/') == first.npos || first.starts_with("Home/");
      for (size_t step = atHome ? 1 : 0; step < visit.entry.size(); ++step) {
        if (!CanTap(visit.entry[step])) continue;
        triedAt[visit.name] = GameData::MaxPassedLevel + 1;
        visiting = &visit;
        visitStep = step;
        return TapOnIntoVisit();
      }
    }
    return false;
  }

  bool TapOnIntoVisit() {
    if (!visiting || visitStep >= visiting->entry.size() || !TapIfReady(visiting->entry[visitStep]))
      return false;
    if (++visitStep < visiting->entry.size()) return true;
    ++tries[visiting->name];
    enteredAt = Clock::UnixNow();
    return true;
  }

  bool IsDue(const Visit& visit) {
    return !met.contains(std::string(visit.playedWhen)) && tries[visit.name] < kVisitTries &&
           (visit.after.empty() || met.contains(std::string(visit.after)));
  }

  bool VisitDone() const { return !visiting || met.contains(std::string(visiting->playedWhen)); }

  // The modes whose boards are not word rows.
  bool PlayMode(std::string_view scene) {
    if (VisitDone()) return false;
    if (scene == "WordDice") return DragBestWord();
    if (scene == "WheelGame") return SolveTheWheel();
    if (scene == "CrossChallenge") return SwipeAnAnswer();
    return false;
  }

  bool DragBestWord() {
    if (!CanTap("Die0") || BoardState().IsNull()) return false;
    std::vector<Vec2> pixels;
    for (const int cell : BoardState()["cells"].AsInts())
      pixels.push_back(PixelOf(Stage::Root().Find(fmt::format("Die{}", cell))));
    if (pixels.empty()) return false;
    Drag(pixels);
    return true;
  }

  bool SolveTheWheel() {
    if (!Wheel::WheelGameController::Listening() || !TapIfReady("SolveButton")) return false;
    for (const char letter : BoardState()["letters"].AsString()) Tap(fmt::format("Key{}", letter));
    Tap("ConfirmButton");
    return true;
  }

  bool SwipeAnAnswer() {
    const Json board = BoardState();
    if (board.IsNull() || board["answer"].AsString().empty()) return false;
    const auto wheel = Stage::Root().Find<CrossChallenge::OperatingZone>("Wheel");
    if (!wheel) return false;
    std::vector<Vec2> places;
    for (const auto& box : wheel->GetLetterBoxesWithWord(board["answer"].AsString()))
      places.push_back(PixelOf(box));
    Drag(places);
    return true;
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

  // A guide lights up the one button or tile that it teaches.
  bool TapLitButton() {
    for (const SeenNode& seen : Sight().Nodes()) {
      const std::string path = seen.node->Path();
      const bool teachable = path.ends_with("Button") || path.find("/Tile") != path.npos;
      if (seen.tappable && teachable && TapIfReady(path)) return true;
    }
    return false;
  }

  bool TapWayOn(std::string_view within) {
    for (const auto& [dialog, button] : kDeclined) {
      if (dialog == within) return TapIfReady(fmt::format("{}/{}", within, button));
    }
    // An ended event's play button only says OK.
    const std::string play = fmt::format("{}/PlayButton", within);
    if (TextOf(play + "/Label") == "OK" && TapIfReady(play)) return true;
    for (const std::string_view name : kWaysHome) {
      if (visiting && VisitDone() && TapIfReady(fmt::format("{}/{}", within, name))) return true;
    }
    for (const std::string_view name : kWaysOn) {
      if (TapIfReady(fmt::format("{}/{}", within, name))) return true;
    }
    return false;
  }

  bool TapIfReady(std::string_view path) {
    if (!CanTap(path)) return false;
    try {
      Tap(path);
    } catch (const std::runtime_error&) {
      // It went, or something came over it, before it was still.
      return false;
    }
    return true;
  }

  // Plays until that level is won.
  void Journey(int lastLevel) {
    double stuck = 0;
    int dayLevel = 0;
    double levelStart = 0;
    int level = -1;
    wins.emplace();
    awaitedStates = AwaitedStates();
    while (!wins->won.contains(lastLevel)) {
      Notice();
      if (HasFatalFailure()) return;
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

  // Each chapter that starts after `from`, up to `to`, was opened by its talk.
  void ExpectChaptersTalked(int from, int to) const {
    for (const ChapterInfo& chapter : GameData::ChapterInfos()) {
      const int start = chapter.GetLastLevel() - chapter.LevelCount() + 1;
      EXPECT_TRUE(start <= from || start > to || chaptersTalked.contains(chapter.Name())) << chapter.Name();
    }
  }

  // What the player has come across so far: dialogs and scenes by name, chapters by their talk.
  void Notice() {
    for (const std::string& dialog : OpenDialogs()) met.insert(dialog);
    met.insert(Stage::SceneName());
    if (!WordBoardOnScreen() || !Board().TakesLetters()) NoticeDramas();
    WatchDramaSteps();
    if (IsOpen("ChapterTalkDialog"))
      chaptersTalked.insert(GameData::GetChapterByLevel(GameData::CurrentLevel)->Name());
  }

  // A drama plays as an animator's state named by its tag.
  void NoticeDramas() {
    for (const Animator* animator : Stage::Root().AllBelow<Animator>()) {
      if (animator->IsPlaying()) dramasPlayed.insert(animator->State());
    }
  }

  // A step waits on its clip from when its handler is set until the clip reports its end.
  void WatchDramaSteps() {
    std::map<const DramaCallback*, std::pair<std::string, double>> waiting;
    for (const DramaCallback* callback : Stage::Root().AllBelow<DramaCallback>()) {
      const Handle<Animator> animator = callback->GetNode().Find<Animator>("");
      if (!callback->OnDramaStepCompleted || !animator || !awaitedStates.contains(animator->State()))
        continue;
      const auto before = waitingSteps.find(callback);
      const bool same = before != waitingSteps.end() && before->second.first == animator->State();
      const double since = same ? before->second.second : Clock::UnixNow();
      if (Clock::UnixNow() - since > kStepPatience)
        FAIL() << "the drama step " << animator->State() << " on " << callback->GetNode().Path()
               << " never ends";
      waiting[callback] = {animator->State(), since};
    }
    waitingSteps = std::move(waiting);
  }

  // Known once the game has loaded its dramas.
  std::set<std::string> awaitedStates;
  std::map<const DramaCallback*, std::pair<std::string, double>> waitingSteps;
  std::set<std::string> met;
  std::set<std::string> dramasPlayed;
  std::map<std::string_view, int> tries;
  std::map<std::string_view, int> triedAt;
  size_t visitStep = 0;
  double enteredAt = 0;
  std::optional<WinRecorder> wins;
  const Visit* visiting = nullptr;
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
  const int last = NewInstallsLastLevel();
  Journey(last);
  if (HasFatalFailure()) return;
  fmt::print("met {}\n", fmt::join(met, ", "));
  // A shorter stretch reaches only some of the events.
  const bool whole = last == GameData::GetLevelsCount();
  for (const Visit& visit : kVisits)
    EXPECT_TRUE(!whole || met.contains(std::string(visit.playedWhen))) << visit.name;
  for (const DramaRef& drama : DramaManager::DramaListVo().Dramas) {
    const bool isReset = drama == DramaManager::GetDefaultDramaVo(drama->Scene);
    EXPECT_TRUE(!whole || isReset || dramasPlayed.contains(drama->Tag)) << drama->Scene << " " << drama->Tag;
  }
  ExpectChaptersTalked(0, last);
}

// The last chapters, and the modes entered from there, in every build.
TEST_F(JourneyTest, AReturningPlayerPlaysTheLastChaptersThrough) {
  constexpr int kFrom = 1100;
  LaunchAtLevel(kFrom);
  Journey(GameData::GetLevelsCount());
  if (HasFatalFailure()) return;
  fmt::print("met {}\n", fmt::join(met, ", "));
  ExpectChaptersTalked(kFrom, GameData::GetLevelsCount());
}

}  // namespace
}  // namespace brisvane
