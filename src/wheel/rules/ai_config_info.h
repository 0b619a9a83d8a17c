#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

struct LetterConfigInfo {
  static LetterConfigInfo Parse(const Json& node);

  // 0 when the entry names none.
  char Letter = 0;
  int Weight = 0;
  int Price = 0;
};

// How well the robot plays at one level, and what it decides.
struct AiConfigInfo {
  // Of a letter given twice the first entry counts.
  static AiConfigInfo Parse(const Json& node);
  static bool RandomResult(float value) { return Random::Shared().Value() < value; }

  // By weight, or evenly when none has any. Nothing when there are no letters.
  std::optional<char> GetRandomLetter(std::string_view selectedLetters) const;
  std::optional<char> ChooseLetter(std::string available, std::string_view phrase) const;
  bool WantsToSolve(int hiddenTiles, int allTiles) const;

  int Id = 0;
  int Weight = 0;
  std::map<char, LetterConfigInfo> LetterInfoDic;
  float FirstSelectVowel = 0;
  float ForceLetterRight = 0;
  float SelectVowel = 0;
  float ForceVowelRight = 0;
  float StartSolveRate = 0;
  float SelectSolveRate = 0;
  float CorrectSolveRate = 0;
};

}  // namespace brisvane::Wheel
