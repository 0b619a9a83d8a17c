#include "wheel/panels/play_panel.h"

#include "frame/dialogs/dialog_manager.h"
#include "liveops/rules/ope_reg.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"
#include "wheel/rules/wheel_manager.h"

namespace brisvane::Wheel {

void VowelPanel::Created() {
  for (const char vowel : WheelManager::Vowel) {
    Find<Button>(std::string(1, vowel))->clicked.Add(this, [this, vowel] { OnClickVowelLetter(vowel); });
  }
}

void VowelPanel::Show() {
  PlayPanel::Show();
  Refresh();
}

void VowelPanel::Refresh() {
  for (const char vowel : WheelManager::Vowel) {
    const auto button = Find<Button>(std::string(1, vowel));
    button->SetInteractable(WheelGameController::instance->LetterStatusDic[vowel]);
    button->Find<Text>("Price")->SetNumber(WheelManager::Instance->GetVowelPrice(vowel));
  }
}

void VowelPanel::OnClickVowelLetter(char letter) {
  const auto match = WheelGameController::Listening();
  if (!match) return;
  const int price = WheelManager::Instance->GetVowelPrice(letter);
  if (OpeReg::GameApi->Coins() < price)
    return DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("wheel"));
  OpeReg::GameApi->AddCoins(-price);
  match->LetterStatusDic[letter] = false;
  WheelEvents::ClickVowelLetter.Emit(letter);
  Disable();
}

REGISTER_COMPONENT_AS(HintPanel, "WheelHintPanel");
REGISTER_COMPONENT(VowelPanel);

}  // namespace brisvane::Wheel
