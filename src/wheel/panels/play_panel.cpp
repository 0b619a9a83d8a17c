/*
 * Offers the vowels for coins and carries out the purchase. Each showing of the panel refreshes
 * the prices and locks the vowels already used. A click checks that the match is listening and
 * that the coins suffice, then pays, marks the vowel as used, emits it and closes the panel.
 */
#include "wheel/panels/play_panel.h"

#include "frame/dialogs/dialog_manager.h"
#include "liveops/rules/ope_reg.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"
#include "wheel/rules/wheel_manager.h"

namespace brisvane::Wheel {

void VowelPanel::Show() {
  PlayPanel::Show();
  Refresh();
}

void VowelPanel::Refresh() {
  for (VowelLetter* vowel : GetNode().AllBelow<VowelLetter>()) {
    const auto button = vowel->GetNode().Find<Button>("");
    button->SetInteractable(WheelGameController::instance->LetterStatusDic[vowel->letter]);
    button->Find<Text>("Price")->SetNumber(WheelManager::Instance->GetVowelPrice(vowel->letter));
  }
}

void VowelLetter::Created() {
  button = Find<Button>("");
  button->clicked.Add(this, &VowelLetter::OnClickVowelLetter);
}

void VowelLetter::OnClickVowelLetter() {
  const auto match = WheelGameController::Listening();
  if (!match) return;
  // A vowel without a configured price costs 0.
  const int price = WheelManager::Instance->GetVowelPrice(letter);
  if (OpeReg::GameApi->Coins() < price)
    return DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("wheel"));
  OpeReg::GameApi->AddCoins(-price);
  button->SetInteractable(false);
  // Marked before the event, so that its listeners already find the vowel used.
  match->LetterStatusDic[letter] = false;
  WheelEvents::ClickVowelLetter.Emit(letter);
  GetNode().GetAbove<VowelPanel>()->Disable();
}

REGISTER_COMPONENT_AS(HintPanel, "WheelHintPanel");
REGISTER_COMPONENT(VowelPanel);
REGISTER_COMPONENT(VowelLetter);

}  // namespace brisvane::Wheel
