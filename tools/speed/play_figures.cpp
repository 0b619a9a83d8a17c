// Plays the story board, the battle and the wheel through the driver and prints, one JSON line each,
// the frame times of steady play and openings, the presents at moments of rest, the heap on the board at
// levels 100 and 1,000, and the peak resident memory. tools/measure reads them.
#include <malloc.h>

#include "driver/game_state.h"
#include "driver/word_board.h"
#include "engine/core/rest.h"
#include "engine/storage/files.h"
#include "speed/player.h"
#include "story/rules/currency_manager.h"
#include "story/tiles/letter_box.h"
#include "story/tiles/operating_zone.h"
#include "wheel/match/wheel_game_controller.h"

namespace brisvane {
namespace {

constexpr int kLevelsInAStretch = 10;
constexpr int kBattleLevel = 12;
constexpr int kWheelLevel = 27;
constexpr int kPurse = 500;
constexpr int kBattleWords = 14;
constexpr double kLongWait = 90;
constexpr double kRestSeconds = 3;
// Time for a decoration to end the cycle under way when the rest begins.
constexpr double kSettleSeconds = 3;
// The live events keep their hands off the story road.
constexpr std::string_view kQuietEvents =
    R"({"activityConfig": {"control": {"pig": {"trigger_levels": [6]}}}})";

constexpr const char* kOnwardButtons[] = {"LevelClearDialog/NextLevelButton", "ChapterTalkDialog/NextButton",
                                          "ObjectUpgradeDialog/NoThanksButton", "Mission/SubmitButton",
                                          "SkipButton"};

void Print(const Json& line) { fmt::print("{}\n", line.Dump()); }

size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

long PeakResidentKilobytes() {
  const std::string status = Files::Read("/proc/self/status").value_or("");
  const size_t at = status.find("VmHWM:");
  return at == std::string::npos ? 0 : std::stol(status.substr(at + std::strlen("VmHWM:")));
}

// The frames a window would present while the player looks on without a touch, once its
// decorations have come to rest.
void PrintRest(Player& player, std::string_view where) {
  player.Wait(Rest::kAfterSeconds + kSettleSeconds);
  const int before = player.Presents();
  player.Wait(kRestSeconds);
  Print(Json::Object(
      {{"rest", std::string(where)}, {"seconds", kRestSeconds}, {"presents", player.Presents() - before}}));
}

bool BoardIsReady(int level) {
  const BoardView* board = WordBoardOnScreen();
  return board && board->TakesLetters() && OpenDialogs().empty() &&
         board->ProgressInfo()->LevelOrder == level;
}

void TapTile(Player& player, char letter) {
  for (const auto& tile : OperatingZone::Instance->letterBoxes) {
    if (tile->IsActive() && !tile->IsBlownUp() && tile->GetLetterInfo()->Letter == letter)
      return player.Tap(tile->GetNode().Path());
  }
  throw std::runtime_error(fmt::format("no tile shows {}", letter));
}

// Taps on through whatever stands between a won level and the next one's board.
void PlayOnTo(Player& player, int level) {
  player.WaitUntil(
      [&] {
        if (BoardIsReady(level)) return true;
        for (const char* button : kOnwardButtons) {
          if (Player::CanTap(button)) return player.Tap(button), false;
        }
        if (std::ranges::count(OpenDialogs(), "ChapterListDialog") > 0) player.Back();
        if (Player::CanTap("Home/PlayButton")) player.Tap("Home/PlayButton");
        return false;
      },
      fmt::format("level {}", level), kLongWait);
}

// Enters the story at `first` and wins a stretch of levels by tapping their tiles.
void PlayStory(Player& player, int first) {
  player.options.launch.hostConfig = player.FolderPath() + "/quiet-events.json";
  Files::Save(player.options.launch.hostConfig, kQuietEvents);
  player.LaunchAtLevel(first);
  PrintRest(player, fmt::format("home at level {}", first));
  player.ledger.Open("home to story board");
  player.Tap("Home/PlayButton");
  player.WaitUntil([&] { return BoardIsReady(first); }, "the board", kLongWait);
  PrintRest(player, fmt::format("the story board at level {}", first));
  for (int level = first; level < first + kLevelsInAStretch; ++level) {
    Print(Json::Object({{"heap_level", level}, {"bytes", static_cast<double>(HeapInUse())}}));
    player.ledger.PlayIn(fmt::format("story board from level {}", first), "Synopsis");
    for (const char letter : AnswerOnScreen()) TapTile(player, letter);
    player.ledger.Open("level won to next board");
    PlayOnTo(player, level + 1);
  }
  Print(
      Json::Object({{"heap_level", first + kLevelsInAStretch}, {"bytes", static_cast<double>(HeapInUse())}}));
  player.EndRun();
  player.options.launch.hostConfig.clear();
}

// A board below the levels of the idle hints, left alone.
void RestOnBoard(Player& player, int level) {
  player.options.launch.hostConfig = player.FolderPath() + "/quiet-events.json";
  Files::Save(player.options.launch.hostConfig, kQuietEvents);
  player.LaunchAtLevel(level);
  player.Tap("Home/PlayButton");
  player.WaitUntil([&] { return BoardIsReady(level); }, "the board", kLongWait);
  PrintRest(player, fmt::format("the story board at level {}", level));
  player.EndRun();
}

std::vector<Vec2> BestWordInBattle() {
  std::vector<Vec2> pixels;
  for (const int cell : BoardState()["cells"].AsInts())
    pixels.push_back(Player::PixelOf(Stage::Root().Find(fmt::format("Die{}", cell))));
  return pixels;
}

struct EventMode {
  const char* name;
  int level;
  const char* entry;
  const char* dialog;
  const char* scene;
};

// From a start-up at the mode's level with coins to spend, through its entry on home and its dialog.
void EnterFromHome(Player& player, const EventMode& mode) {
  player.LaunchAtLevel(mode.level);
  CurrencyManager::AddDiamond(kPurse);
  player.ledger.Open(fmt::format("{}'s event dialog", mode.name));
  player.Tap(mode.entry);
  player.WaitForDialog(mode.dialog);
  PrintRest(player, fmt::format("the {}'s event dialog", mode.name));
  player.ledger.Open(fmt::format("home to {}", mode.name));
  player.Tap(fmt::format("{}/PlayButton", mode.dialog));
  player.WaitForScene(mode.scene);
  player.ledger.PlayIn(mode.name, mode.scene);
}

// A whole match: a word dragged across the dice every second or so, until the result.
void PlayBattle(Player& player) {
  EnterFromHome(player,
                {"battle", kBattleLevel, "WordDiceEventEntry", "WordDiceEventInfoDialog", "WordDice"});
  player.WaitUntil([] { return Player::CanTap("Die0"); }, "the count-down", kLongWait);
  for (int word = 0; word < kBattleWords; ++word) {
    player.Drag(BestWordInBattle());
    player.Wait(1);
  }
  player.WaitUntil([] { return std::ranges::count(OpenDialogs(), "ConstellationRewardDialog") > 0; },
                   "the battle's result", kLongWait);
  player.EndRun();
}

void WaitForTurn(Player& player) {
  player.WaitUntil([] { return static_cast<bool>(Wheel::WheelGameController::Listening()); }, "the turn",
                   kLongWait);
}

void TypeOnWheel(Player& player, std::string_view letters) {
  for (const char letter : letters) player.Tap(fmt::format("Key{}", letter));
}

// A spin, a letter, and the phrase solved.
void PlayWheel(Player& player) {
  EnterFromHome(player, {"wheel", kWheelLevel, "WheelEventEntry", "WheelInfoDialog", "WheelGame"});
  WaitForTurn(player);
  player.Tap("SpinButton");
  TypeOnWheel(player, BoardState()["letters"].AsString().substr(0, 1));
  WaitForTurn(player);
  player.Tap("SolveButton");
  TypeOnWheel(player, BoardState()["letters"].AsString());
  player.Tap("ConfirmButton");
  player.ledger.Open("wheel's solved dialog");
  player.WaitForDialog("SolvedTransitionDialog");
  player.EndRun();
}

}  // namespace
}  // namespace brisvane

// brisvane-play-figures story LEVEL | rest LEVEL | battle | wheel
int main(int count, char** values) {
  using namespace brisvane;
  const std::vector<std::string_view> arguments(values + 1, values + count);
  try {
    Player player;
    if (arguments.size() == 2 && arguments[0] == "story") {
      PlayStory(player, std::stoi(std::string(arguments[1])));
    } else if (arguments.size() == 2 && arguments[0] == "rest") {
      RestOnBoard(player, std::stoi(std::string(arguments[1])));
    } else if (arguments.size() == 1 && arguments[0] == "battle") {
      PlayBattle(player);
    } else if (arguments.size() == 1 && arguments[0] == "wheel") {
      PlayWheel(player);
    } else {
      fmt::print(stderr, "Plays one of: story LEVEL, rest LEVEL, battle, wheel\n");
      return EXIT_FAILURE;
    }
    for (const Json& line : player.ledger.Report()) Print(line);
    Print(Json::Object({{"peak_kb", static_cast<double>(PeakResidentKilobytes())}}));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "The play stopped: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
