/*
 * Builds the key rows once, greys out the keys of used letters and turns clicks into match events.
 * Showing stores the context first, because the delete key's visibility and the click handling
 * both read it. The keys are indexed by their text, which is how a letter of the match's status
 * table finds its key. A click goes to delete, pass or the letter path; outside a solution a
 * letter also closes the turn before its event goes out.
 */
#include "wheel/panels/normal_key_board.h"

#include "frame/audio/sound_helper.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"

namespace brisvane::Wheel {

namespace {

constexpr std::string_view kPassText = "";
constexpr std::string_view kDeleteText = "<-";

// The driver and the tests find a key by its name.
std::string KeyName(std::string_view str, LetterType type) {
  switch (type) {
    case LetterType::Pass: return "PassKey";
    case LetterType::Delete: return "DeleteKey";
    default: return fmt::format("Key{}", str);
  }
}

}  // namespace

std::string_view NormalKeyBoard::GetLetter(std::string_view str, LetterType& type) {
  type = str == kPassText ? LetterType::Pass : str == kDeleteText ? LetterType::Delete : LetterType::Normal;
  return type == LetterType::Normal ? "Wheel/Key" : "Wheel/SpecialKey";
}

size_t NormalKeyBoard::GetKeyboardLine(size_t order) {
  for (size_t line = 0, capacity = 0; line < lineCapacity.size(); ++line) {
    // The running total ends each row: place 10 fails 10 < 10 and passes 10 < 19, so it falls in
    // row 1, and place 19 falls in row 2.
    capacity += lineCapacity[line];
    if (order < capacity) return line;
  }
  // Places past the 28th fall back to the first row.
  return 0;
}

void NormalKeyBoard::Show(KeyboardPanelContext shownFor) {
  context = shownFor;
  // The flag is set in the same step as it is tested, so later calls reuse the keys.
  if (!std::exchange(isLoaded, true)) LoadCells();
  SetUnstableLetters();
  UpdateKeyBoard();
}

void NormalKeyBoard::LoadCells() {
  const std::vector<Node*> letterLines = GetNode().Children();
  for (size_t order = 0; order < config.size(); ++order) {
    const std::string_view str = config[order];
    LetterType type = LetterType::Normal;
    const std::string_view prefab = GetLetter(str, type);
    const auto letter = Instantiate<KeyboardLetter>(prefab, letterLines.at(GetKeyboardLine(order)));
    letter->GetNode().SetName(KeyName(str, type));
    letter->Setup(std::string(str), type, [this, letter] { OnLetterClickEvent(*letter); });
    boardLetters[std::string(str)] = letter;
    if (type == LetterType::Delete) unstableLetters.push_back(letter);
  }
}

void NormalKeyBoard::SetUnstableLetters() {
  for (const auto& letter : unstableLetters) context.isSolve ? letter->Show() : letter->Disable();
}

void NormalKeyBoard::UpdateKeyBoard() {
  std::vector<std::string> selectedLetters;
  // This only disables keys; none is enabled again here.
  for (const auto& [letter, available] : WheelGameController::instance->LetterStatusDic)
    if (!available) selectedLetters.emplace_back(1, letter);
  DisableSelectedLetters(selectedLetters);
}

void NormalKeyBoard::DisableSelectedLetters(const std::vector<std::string>& selectedLetters) {
  for (const std::string& selected : selectedLetters) {
    // A letter of the match that has no key is skipped.
    if (const auto key = boardLetters.find(selected); key != boardLetters.end()) key->second->Disable();
  }
}

void NormalKeyBoard::OnLetterClickEvent(const KeyboardLetter& letter) {
  const auto match = WheelGameController::Listening();
  if (!match) return;
  SoundHelper::PlaySound("wheel_click_keyboard");
  if (letter.letterType == LetterType::Delete) return OnDelete();
  if (letter.letterType == LetterType::Pass) return OnPass();
  // Delete and pass have returned by now, so only letter keys are read here.
  const char key = letter.LetterStr.at(0);
  // In a solution the letter is merely typed and stays available. Otherwise it is marked as used
  // and the turn is closed before any listener hears of it.
  if (!context.isSolve) {
    match->LetterStatusDic[key] = false;
    match->keyboardPanel->Disable();
    match->CloseTurn();
  }
  WheelEvents::ClickNormalLetter.Emit(key, context.star);
}

void NormalKeyBoard::OnPass() {
  WheelGameController& match = *WheelGameController::instance;
  match.gamePanel->Cancel();
  match.NextRound(true, true);
}

void NormalKeyBoard::OnDelete() { WheelEvents::DeleteLetter.Emit(); }

REGISTER_COMPONENT(NormalKeyBoard);

}  // namespace brisvane::Wheel
