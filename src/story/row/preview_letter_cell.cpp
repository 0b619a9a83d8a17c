/*
 * Draws one answer cell by wrapping a LetterImageCell in a slot, a cursor and an explanation
 * button. Letters go to the inner cell, and Check then sets the slot and cursor by what that cell
 * holds. The explanation is paid for once through a flag in Reg that the cells of a row share, so
 * a purchase on one cell updates its siblings.
 */
#include "story/row/preview_letter_cell.h"

#include "commerce/rules/analytics.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/notices/exp_tips.h"
#include "story/rules/currency_manager.h"
#include "story/rules/help_rules.h"

namespace brisvane {

REGISTER_COMPONENT(PreviewLetterCell);

void PreviewLetterCell::Created() {
  body = Find("Body");
  cursor = Find<Cursor>("Cursor");
  letterCell = Find<LetterImageCell>("LetterCell");
  bgImage = Find<Image>("Slot");
  // The picture overhangs its cell, and takes taps for it there.
  for (const char* button : {"ExplainButton", "ExplainButton/Picture"})
    Find<Button>(button)->clicked.Add(this, &PreviewLetterCell::ClickSetExpBtn);
}

void PreviewLetterCell::SetSize(Vec2 size) {
  GetNode().SetSize(size);
  letterCell->SetSize(size);
  const Handle<Node> frame = Find("Frame");
  frame->SetScale(size / frame->Size());
}

void PreviewLetterCell::SetLetter(LetterRef info, bool isReset) {
  // The inner cell's flag means preview, not reset: it is true so that blue letters look blue.
  letterCell->SetLetter(std::move(info), true);
  Check(isReset);
}

void PreviewLetterCell::RegisterListener(const Mortal* owner, Action action) {
  letterCell->RegisterListener(owner, std::move(action));
}

bool PreviewLetterCell::IsTyped() const {
  return GetLetterInfo() && GetLetterInfo()->state != ColorState::HINT;
}

void PreviewLetterCell::Check(bool isReset) {
  letterCell->SetActive(GetLetterInfo() != nullptr);
  UseIt(IsTyped());
  if (IsTyped()) return;
  // An empty or hint cell starts with an unseen cursor, which is why the row calls UpdateCursor
  // after setting letters.
  cursor->SetAlpha(0);
  if (GetLetterInfo() && !isReset) Find<Particles>("FrameParticle")->Play();
}

void PreviewLetterCell::SetExp(std::string message, bool showImage) {
  exp = std::move(message);
  Find("ExplainButton")->SetActive(!exp.empty());
  // The picture sits inside the button, so an empty explanation hides it whatever showImage says.
  Find("ExplainButton/Picture")->SetActive(showImage);
  if (!exp.empty()) bgImage->SetPicture("Art/board/slot_clue");
  ShowExpPrice();
}

void PreviewLetterCell::ShowExpPrice() {
  Find("Price")->SetActive(!Reg::expConsumedDiamon);
  Find("Paid")->SetActive(Reg::expConsumedDiamon);
}

void PreviewLetterCell::ClickSetExpBtn() {
  if (!Reg::expConsumedDiamon && CurrencyManager::DiamondCount() >= kExplanationPrice) {
    CurrencyManager::SubDiamond(kExplanationPrice);
    Reg::expConsumedDiamon = true;
    // The row's price stands under its last cell, whichever cell was tapped.
    for (const Node* cell : GetNode().Parent()->Children()) {
      if (PreviewLetterCell* sibling = cell->Get<PreviewLetterCell>()) sibling->ShowExpPrice();
    }
  }
  // Tested again rather than as an else, since the purchase above may just have set the flag.
  if (Reg::expConsumedDiamon) {
    ExpTips::Instance->ShowMessage(exp);
  } else {
    DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("exp"));
  }
  Reg::PlatformAPI->ReportEvent("game", "click_exp", "");
  UserBehaviorUtil::TrackUserBehavior("game", "click_exp", "");
}

}  // namespace brisvane
