#pragma once

#include "frame/prelude.h"
#include "wheel/board/input_operator.h"
#include "wheel/rules/wheel_level_info.h"

namespace brisvane::Wheel {

enum class InputMode { Empty, Normal, Solve };

// The phrase board, with its clue and its red lights.
class GamePanel final : public Component {
 public:
  static constexpr int GRID_LETTER = WheelLevelInfo::kLineLength;
  static constexpr int GRID_WIDTH = 15;
  static constexpr int GRID_HEIGHT = WheelLevelInfo::kRows;

  // Deals the tiles column by column, a fifth of the letters face up.
  void SetLevelInfo(const WheelLevelInfo& levelInfo, Action onComplete);
  void SetMode(InputMode mode);
  void NextRound() { SetMode(InputMode::Normal); }
  void Cancel() { inputOperator->Cancel(); }
  void UpdateHint(char letter) { inputOperator->UpdateHint(letter); }

  // Wins the match on a complete phrase; a wrong solution loses the turn.
  void CheckAnswer();
  void CheckGuessHintWin();

  // The EMPTY tiles in reading order: all, or those of one letter.
  Tiles HiddenTiles(std::optional<char> letter = std::nullopt) const;
  int GetEmptyCount() const { return static_cast<int>(HiddenTiles().size()); }
  bool IsTypedOver(char letter) const;

  void ShowRedLight(bool withAnim, float duration);
  void HideRedLight();

  Handle<Node> guideRect;

 private:
  void Created() override;
  void RejectSolution();

  Tiles _letterItems;
  std::vector<Handle<Image>> redLights;
  Handle<Node> guideMask;
  Vec2 oriGuideMaskSize{0, 0};
  InputMode inputMode = InputMode::Empty;
  std::unique_ptr<InputOperator> inputOperator;
};

}  // namespace brisvane::Wheel
