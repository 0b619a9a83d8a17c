/*
 * Shows the rules of the game on two pages that slide sideways. The dialog's buttons ask
 * HowPlay_PageTurningAnim to turn, and pass it the callback that updates the dots and arrows once
 * the slide is over.
 */
#include "battle/event/word_dice_how_play_ope_dialog.h"

#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

namespace {

constexpr const char* kTemplate = "WordDiceHowPlayDialog";
constexpr int kPageWidth = 860;
constexpr int kStripOffset = 430;
constexpr float kSlideTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(HowPlay_PageTurningAnim);
REGISTER_COMPONENT(WordDiceHowPlayOpeDialog);

bool HowPlay_PageTurningAnim::TurnTo(int index, Action callBack) {
  // Set before the slide starts, so a tap during it already counts from the new page.
  CurIndex = index;
  // With the default width page 0 rests at -430 and page 1 at -860 - 430 = -1290. A missing or
  // zero "cellSize" falls back to that width.
  const int x = -index * (cellSize > 0 ? cellSize : kPageWidth) - kStripOffset;
  _sequence.Kill();
  _sequence =
      MoveXTo(Find("Strip"), static_cast<float>(x), kSlideTime).OnComplete(std::move(callBack)).Play(this);
  return true;
}

void WordDiceHowPlayOpeDialog::ShowDialog() {
  // A second tap while the dialog is up does not stack another.
  if (!OpeDialogController::IsDialogShowing(kTemplate))
    OpeDialogController::ShowDialog(kTemplate, nullptr, OpeDialogShowOption::kToast);
}

void WordDiceHowPlayOpeDialog::SetContext(const OpeDialogContextRef&) {
  const auto pages = Find<HowPlay_PageTurningAnim>("Pages");
  // Page 0 lights the first dot and offers only the right arrow; page 1 does the reverse.
  const Action refreshDots = Guard([this, pages] {
    for (const char* name : {"Dot0/Light", "RightButton"}) Find(name)->SetActive(pages->CurIndex == 0);
    for (const char* name : {"Dot1/Light", "LeftButton"}) Find(name)->SetActive(pages->CurIndex == 1);
  });
  OnClick("LeftButton", [pages, refreshDots] { pages->OnLeftButtonClicked(refreshDots); });
  OnClick("RightButton", [pages, refreshDots] { pages->OnRightButtonClicked(refreshDots); });
  OnClick("CloseButton", [this] { Close(); });
}

}  // namespace brisvane
