/*
 * Deals a puzzle's text onto a grid of letter tiles and judges the answers. Key events go to the
 * input operator that SetMode installed last: the normal one reports to CheckAnswer, the solving
 * one to the match controller. CheckAnswer stops the countdown, then either finishes the match or,
 * in Solve mode, rejects the solution and passes the turn.
 */
#include "wheel/board/game_panel.h"

#include "frame/helpers/collection_helper.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"

namespace brisvane::Wheel {

namespace {

constexpr float kShownShare = 0.2f;
constexpr float kDealDelay = 0.4f;
constexpr float kDealStep = 0.1f;
constexpr float kClueTime = 1;
constexpr float kWrongDelay = 0.5f;
constexpr float kLitFill = 0.5f;
constexpr float kLightDelay = 0.25f;

struct Dealt {
  int gridId;
  char character;
  bool isShown;
};

std::vector<Dealt> Deal(const WheelLevelInfo& puzzle) {
  int longest = 0;
  for (const auto& line : puzzle.LineTextDic) longest = std::max<int>(longest, line.value_or("").size());
  // The longest line is centred and the others start in the same column. On a grid 12 wide, a
  // longest line of 7 would start at column 2. Lines have to fit the grid width.
  const int offset = (GamePanel::GRID_WIDTH - longest) / 2;

  std::vector<Dealt> tiles;
  std::vector<size_t> letters;
  // Columns form the outer loop, so the tiles are dealt from left to right across all rows.
  for (int i = 0; i < longest; ++i) {
    for (int row = 0; row < GamePanel::GRID_HEIGHT; ++row) {
      const std::string line = puzzle.LineTextDic[row].value_or("");
      if (i >= std::ssize(line) || line[i] == ' ') continue;
      if (IsLetter(line[i])) letters.push_back(tiles.size());
      // Punctuation and digits are shown from the start, while spaces get no tile.
      tiles.push_back({row * GamePanel::GRID_WIDTH + offset + i, line[i], !IsLetter(line[i])});
    }
  }
  CollectionHelper::Shuffle(letters);
  // Keeping the head of a shuffled list makes a random choice. 12 letters show 2, 13 show 3, and 2
  // show none. Only indices were shuffled, so the dealing order holds.
  letters.resize(std::lround(letters.size() * kShownShare));
  for (const size_t index : letters) tiles[index].isShown = true;
  return tiles;
}

}  // namespace

void GamePanel::Created() {
  guideRect = Find("Clue");
  guideMask = Find("Clue/Mask");
  // Read before the width drops to 0, since SetLevelInfo later grows the mask back to this size.
  oriGuideMaskSize = guideMask->Size();
  guideMask->SetWidth(0);
  for (LetterItem* tile : Find("Tiles")->AllBelow<LetterItem>()) {
    // Ids follow the node order, and Deal counts row by row, so the tiles must lie in the scene in
    // that order.
    tile->Init(static_cast<int>(_letterItems.size()));
    _letterItems.emplace_back(tile);
  }
  for (Image* light : Find("RedLights")->AllBelow<Image>()) redLights.emplace_back(light);
  NextRound();
  WheelEvents::ClickNormalLetter.Add(
      this, [this](char letter, int star) { inputOperator->CheckNormalLetter(letter, star); });
  WheelEvents::ClickVowelLetter.Add(this, [this](char letter) { inputOperator->CheckVowelLetter(letter); });
  WheelEvents::DeleteLetter.Add(this, [this] { inputOperator->DeleteAnswer(); });
}

void GamePanel::SetLevelInfo(const WheelLevelInfo& levelInfo, Action onComplete) {
  // Clears the last puzzle, as dealing touches only the grid places the new text uses.
  for (const auto& tile : _letterItems) tile->ChangeStatus(LetterGridStatus::DISABLE);
  Find<Text>("Guide")->SetText(levelInfo.Guide);
  const Tween deal = Sequence().Interval(kDealDelay);
  for (const Dealt dealt : Deal(levelInfo)) {
    deal.Call([this, dealt] { _letterItems.at(dealt.gridId)->SetAnswer(dealt.character, dealt.isShown); })
        .Interval(kDealStep);
  }
  // Runs after the last tile and before the clue opens: with 20 tiles, 2.4 s after the start.
  if (onComplete) deal.Call(std::move(onComplete));
  deal.Append(ResizeTo(guideMask, oriGuideMaskSize, kClueTime)).Play(this);
}

void GamePanel::SetMode(InputMode mode) {
  inputMode = mode;
  if (mode == InputMode::Normal) {
    inputOperator = std::make_unique<NormalInputOperator>([this] { CheckAnswer(); });
  } else {
    inputOperator = std::make_unique<SolveInputOperator>(
        HiddenTiles(), [] { WheelGameController::instance->SolveComplete(true); });
  }
}

Tiles GamePanel::HiddenTiles(std::optional<char> letter) const {
  // Without a letter, all empty tiles count.
  return CollectionHelper::FindAll(_letterItems, [letter](const auto& tile) {
    return tile->Status() == LetterGridStatus::EMPTY && (!letter || tile->Answer == letter);
  });
}

bool GamePanel::IsTypedOver(char letter) const {
  return std::ranges::any_of(_letterItems, [letter](const auto& tile) {
    return tile->Status() == LetterGridStatus::FILL && tile->Answer == letter;
  });
}

void GamePanel::CheckAnswer() {
  const auto match = WheelGameController::Running();
  if (!match) return;
  match->StopGameCountDown();
  CheckGuessHintWin();
  // Checked after the win test, which may have ended the match. In Normal mode an unfinished board
  // just stays as it is.
  if (!match->isGameOver && inputMode == InputMode::Solve) RejectSolution();
}

void GamePanel::CheckGuessHintWin() {
  const auto match = WheelGameController::Running();
  // The whole grid is tested, so places without a letter must pass CheckAnswer too.
  if (!match || !std::ranges::all_of(_letterItems, [](const auto& tile) { return tile->CheckAnswer(); }))
    return;
  KeyboardPanel& keyboard = *match->keyboardPanel;
  // Score and star position are read before the star explodes.
  match->Finish(*match->Player, keyboard.Score, keyboard.StarPosition());
  keyboard.StarExplode();
}

void GamePanel::RejectSolution() {
  WheelGameController& match = *WheelGameController::instance;
  Cancel();
  // The turn closes at once, ahead of the half-second wait and the banner.
  match.CloseTurn();
  match.ClosePlayPanels();
  Sequence()
      .Interval(kWrongDelay)
      .OnComplete([this, &match] {
        match.keyboardPanel->ShowInaccuracyBanner();
        ShowRedLight(false, 0);
        const Action pass = Guard([this, &match] {
          // The lights go out before the next round starts.
          HideRedLight();
          match.NextRound(true, true);
        });
        match.keyboardPanel->HideInaccuracyBanner(pass, KeyboardPanel::bannerStay);
      })
      .Play(this);
}

void GamePanel::ShowRedLight(bool withAnim, float duration) {
  for (const auto& light : redLights) {
    if (withAnim) {
      // `duration` matters only here; without animation the lights jump to half at once.
      FillTo(light, kLitFill, duration).Delay(kLightDelay).Play(this);
    } else {
      light->SetFillAmount(kLitFill);
    }
  }
}

void GamePanel::HideRedLight() {
  for (const auto& light : redLights) light->SetFillAmount(0);
}

REGISTER_COMPONENT_AS(GamePanel, "WheelBoard");

}  // namespace brisvane::Wheel
