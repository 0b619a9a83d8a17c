#pragma once

#include "frame/prelude.h"
#include "wheel/rules/ai_config_info.h"

namespace brisvane::Wheel {

enum class SpinItemType { Star, Hint, Pass, Bankrupt };

struct SpinItem {
  SpinItemType type = SpinItemType::Star;
  int count = 0;
};

// The wedges from which hidden tiles draw their stars.
struct GameSpin {
  static constexpr std::array<SpinItem, 9> spinConfigs{{{.count = 1},
                                                        {.count = 2},
                                                        {.count = 3},
                                                        {.count = 4},
                                                        {.count = 5},
                                                        {.count = 6},
                                                        {.count = 7},
                                                        {.count = 8},
                                                        {.count = 9}}};
};

template <class... Args>
using WheelEvent = Signal<Args...>;

// The bus of a match. A listener ends with its owner.
struct WheelEvents {
  // Whether the player won.
  static inline WheelEvent<bool> GameFinish;
  // The letter, and the stars that each of its tiles is worth.
  static inline WheelEvent<char, int> ClickNormalLetter;
  static inline WheelEvent<char> ClickVowelLetter;
  static inline WheelEvent<> DeleteLetter;
  static inline WheelEvent<> StartSpin;
  // A tile's GridId.
  static inline WheelEvent<int> ShowCursor;
  static inline WheelEvent<> CloseCursor;
  static inline WheelEvent<SpinItem> SpinResult;
  static inline WheelEvent<> AIThinking;
  static inline WheelEvent<std::optional<SpinItem>, char> AISpinResult;
  static inline WheelEvent<char> AIVowelResult;
  static inline WheelEvent<> AIPassAction;
  static inline WheelEvent<const AiConfigInfo&> AISolveAction;
};

}  // namespace brisvane::Wheel
