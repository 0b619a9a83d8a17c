/*
 * Sells the player a hint: takes the coins, picks a letter that is still hidden, and opens the
 * tiles that hold it. HintEnter puts the match in Hint mode and sends one star to each of those
 * tiles; when a star arrives, its tile shows the answer and pays stars to the seat. A timer then
 * calls HintExit, which restores the mode kept in tempOperationMode. A second HintEnter before
 * that would save Hint itself as the mode to return to.
 */
#include "commerce/rules/analytics.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/collection_helper.h"
#include "frame/helpers/flight_paths.h"
#include "frame/time/timer.h"
#include "liveops/rules/ope_reg.h"
#include "wheel/match/star_animation.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_manager.h"

namespace brisvane::Wheel {

namespace {

// The star rushes through the first part of its path.
constexpr float kRushShare = 0.3f;
constexpr float kRushSpeed = 5;
constexpr float kRushTime = kRushShare / kRushSpeed;
constexpr float kFlightTime = kRushTime + 1 - kRushShare;
constexpr float kExitDelay = 1;

float FlightProgress(float share) {
  const float time = share * kFlightTime;
  return time < kRushTime ? time * kRushSpeed : kRushShare + time - kRushTime;
}

}  // namespace

void WheelGameController::HintEnter() {
  const int price = WheelManager::Instance->HintPrice;
  if (OpeReg::GameApi->Coins() < price) {
    SuspendCountDown();
    DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("wheel"));
    return FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_hintShop");
  }
  const Tiles hidden = gamePanel->HiddenTiles();
  // With nothing left to reveal, this leaves before coins are taken or the mode changes.
  if (hidden.empty()) return;

  tempOperationMode = std::exchange(operationMode, OperationMode::Hint);
  hintPanel->Show();
  OpeReg::GameApi->AddCoins(-price);
  FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_useHint");

  const char letter = CollectionHelper::GetRandomItem(hidden)->Answer;
  // A typed tile may still need the letter's key.
  if (!gamePanel->IsTypedOver(letter)) LetterStatusDic[letter] = false;
  for (const auto& tile : gamePanel->HiddenTiles(letter)) {
    tile->ChangeStatus(LetterGridStatus::PRE_FINISH);
    Player->AddStarCount(1, false);
    FlyHintStar(tile);
  }
  gamePanel->UpdateHint(letter);
  Timer::Schedule(
      kFlightTime + kExitDelay, [this, letter] { HintExit(letter); }, this);
}

void WheelGameController::FlyHintStar(Handle<LetterItem> tile) {
  const Vec2 start = hintBtn->WorldPosition();
  const Vec2 end = tile->GetNode().WorldPosition();
  const Handle<Node> star = Instantiate("Wheel/HintStar", canvasRect);
  star->SetWorldPosition(start);
  // The landing callback ignores its number and just refreshes, because HintEnter has already
  // raised the count.
  const Action pay = Guard([this, end, score = tile->Score] {
    StarAnimation::Show(canvasRect, score, end, Player->StarPosition(), [this](int) { Player->Refresh(); });
  });
  FollowPath(star, GetMovePath::GetCoinsMovePath(start, end, ParticleMoveType::Circle), kFlightTime)
      .With(FlightProgress)
      .OnComplete([star, tile, pay] {
        star->Destroy();
        SoundHelper::PlaySound("hint_word_show");
        tile->ShowAnswer(true, 0, pay, false);
      })
      .Play(this);
}

void WheelGameController::HintExit(char selectedLetter) {
  hintPanel->Disable();
  if (isGameOver) return;
  operationMode = tempOperationMode;
  // While a solution is still being typed, the hint is passed to the board again and the win check
  // is skipped.
  if (operationMode == OperationMode::Solve && isTurnOpen) return gamePanel->UpdateHint(selectedLetter);
  if (operationMode == OperationMode::Guess) keyboardPanel->keyBoard->UpdateKeyBoard();
  vowelPanel->Refresh();
  gamePanel->CheckGuessHintWin();
}

}  // namespace brisvane::Wheel
