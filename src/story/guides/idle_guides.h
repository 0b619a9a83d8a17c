// Nudges for a player who has stopped touching the story's board. They keep no records.
#pragma once

#include "frame/prelude.h"
#include "story/rules/level_vo.h"
#include "story/tiles/operating_zone.h"

namespace brisvane {

// Puts a tapping hand on the bomb button.
class WordOperationGuide final : public Component {
 public:
  void Dispose() { IsActive = IsPaused = false; }

  bool IsActive = false;
  bool IsPaused = false;

 private:
  void Update() override;
  void CheckStatus();
  void HideHand();

  float accumulatedTime = 0;
  bool isPointing = false;
};

// Wiggles the tiles of a word that is worth trying, on early levels.
class WordOperationAnswerGuide final : public Component {
 public:
  void Reset();
  void SetData(const LevelVO& levelVo);
  void Dispose();

 private:
  void Update() override;
  void CheckStatus();
  // The tiles of the next word that can still be spelt; none when no word is left.
  LetterBoxes GetGuideBox();

  const LevelVO* currentLevelVo = nullptr;
  int currentLevel = 0;
  // Neither suggested yet nor found not to fit.
  std::vector<std::string> extraWords;
  float accumulatedTime = 0;
  bool isWiggling = false;
};

}  // namespace brisvane
