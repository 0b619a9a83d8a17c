#include "wheel/panels/normal_key_board.h"

#include "frame/audio/sound_helper.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"

namespace brisvane::Wheel {

namespace {

constexpr char kPassKey = '>';
constexpr char kDeleteKey = '<';
constexpr std::array<std::string_view, 3> kRows{"QWERTYUIOP", "ASDFGHJKL", ">ZXCVBNM<"};

Handle<Button> MakeKey(char key, NodeRef row) {
  if (key == kPassKey) return Instantiate<Button>("Wheel/PassKey", row);
  if (key == kDeleteKey) return Instantiate<Button>("Wheel/DeleteKey", row);
  const std::string letter(1, key);
  const auto button = Instantiate<Button>("Wheel/Key", row, Json::Object({{"letter", letter}}));
  button->GetNode().SetName("Key" + letter);
  return button;
}

}  // namespace

void NormalKeyBoard::Show(KeyboardPanelContext shownFor) {
  context = shownFor;
  if (boardLetters.empty()) LoadCells();
  SetAvailable(kDeleteKey, context.isSolve);
  UpdateKeyBoard();
}

void NormalKeyBoard::LoadCells() {
  const std::vector<Node*> letterLines = GetNode().Children();
  for (size_t row = 0; row < kRows.size(); ++row) {
    for (const char key : kRows[row]) {
      boardLetters[key] = MakeKey(key, letterLines.at(row));
      boardLetters[key]->clicked.Add(this, [this, key] { OnLetterClickEvent(key); });
    }
  }
}

void NormalKeyBoard::UpdateKeyBoard() {
  for (const auto& [letter, available] : WheelGameController::instance->LetterStatusDic)
    SetAvailable(letter, available);
}

void NormalKeyBoard::SetAvailable(char key, bool available) {
  constexpr float kUsedAlpha = 0.3f;
  boardLetters.at(key)->SetInteractable(available);
  boardLetters.at(key)->GetNode().SetAlpha(available ? 1 : kUsedAlpha);
}

void NormalKeyBoard::OnLetterClickEvent(char key) {
  const auto match = WheelGameController::Listening();
  if (!match) return;
  SoundHelper::PlaySound("wheel_click_keyboard");
  if (key == kDeleteKey) return WheelEvents::DeleteLetter.Emit();
  if (key == kPassKey) {
    match->gamePanel->Cancel();
    return match->NextRound(true, true);
  }
  if (!context.isSolve) {
    match->LetterStatusDic[key] = false;
    match->keyboardPanel->Disable();
    match->CloseTurn();
  }
  WheelEvents::ClickNormalLetter.Emit(key, context.star);
}

REGISTER_COMPONENT(NormalKeyBoard);

}  // namespace brisvane::Wheel
