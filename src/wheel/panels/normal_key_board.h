#pragma once

#include <array>

#include "frame/prelude.h"
#include "wheel/panels/keyboard_letter.h"

namespace brisvane::Wheel {

struct KeyboardPanelContext {
  // Handed on with each letter.
  int star = 0;
  bool isSolve = false;
};

// The keys, made when they are first shown. Those of used letters are greyed out.
class NormalKeyBoard final : public Component {
 public:
  // The template of a key's text, and its kind.
  static std::string_view GetLetter(std::string_view str, LetterType& type);
  // The row of the key at this place in the layout.
  static size_t GetKeyboardLine(size_t order);

  void Show(KeyboardPanelContext shownFor);
  void UpdateKeyBoard();

 private:
  static constexpr std::array<size_t, 3> lineCapacity{10, 9, 9};
  // Row by row; the pass key has no text.
  static constexpr std::array<std::string_view, 28> config{"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P",
                                                           "A", "S", "D", "F", "G", "H", "J", "K", "L", "",
                                                           "Z", "X", "C", "V", "B", "N", "M", "<-"};

  void LoadCells();
  // The delete key serves only a solution.
  void SetUnstableLetters();
  void DisableSelectedLetters(const std::vector<std::string>& selectedLetters);
  void OnLetterClickEvent(const KeyboardLetter& letter);
  void OnPass();
  void OnDelete();

  KeyboardPanelContext context;
  std::map<std::string, Handle<KeyboardLetter>, std::less<>> boardLetters;
  std::vector<Handle<KeyboardLetter>> unstableLetters;
  bool isLoaded = false;
};

}  // namespace brisvane::Wheel
