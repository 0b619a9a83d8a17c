/*
 * Gives a cell its letter and the matching background, and puts up a tip for the colour, all from
 * the letter info that SetLetter stores first.
 */
#include "story/row/letter_image_cell.h"

#include "story/row/letter_cell_tip.h"

namespace brisvane {

REGISTER_COMPONENT(LetterImageCell);
REGISTER_COMPONENT(LetterTextCell);

namespace {

enum CellLook { kPlainLook, kBlueLook, kYellowLook, kGreyLook, kHintLook };

constexpr float kTipOverlap = 10;

CellLook LookOf(ColorState state, bool isPreview) {
  switch (state) {
    case ColorState::GRAY: return kGreyLook;
    // Blue gets its own look in the preview alone; elsewhere a BLUE letter looks the same as a
    // YELLOW one.
    case ColorState::BLUE: return isPreview ? kBlueLook : kYellowLook;
    case ColorState::YELLOW: return kYellowLook;
    case ColorState::HINT: return kHintLook;
    default: return kPlainLook;
  }
}

}  // namespace

void LetterImageCell::SetLetter(LetterRef info, bool isPreview) {
  letterInfo = std::move(info);
  // A tip still up would explain the colour of the letter being replaced.
  if (tip) tip->Destroy();
  UpdateBackground(isPreview);
  letterImage->SetActive(letterInfo != nullptr);
  if (letterInfo) ShowLetter(letterInfo->Letter);
}

void LetterImageCell::UpdateBackground(bool isPreview) {
  const CellLook look = LookOf(letterInfo ? letterInfo->state : ColorState::None, isPreview);
  ShowLook(look);
  bgImage->SetEnabled(look != kHintLook);
}

void LetterImageCell::RegisterListener(const Mortal* owner, Action action) {
  ClickButton().clicked.Add(owner, std::move(action));
}

void LetterImageCell::ShowTip() {
  // A tap while the tip is up adds no second one, and an empty cell has no colour to explain.
  if (tip || !letterInfo) return;
  tip = Instantiate("Boards/Parts/CellTip", this);
  tip->SetPosition({0, GetNode().Size().y - kTipOverlap});
  tip->Get<LetterCellTip>()->SetState(letterInfo->state);
}

}  // namespace brisvane
