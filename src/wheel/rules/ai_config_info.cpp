/*
 * Reads the robot's settings and makes its random choices from them. A letter is either aimed at
 * the phrase, with the chance ForceLetterRight, or drawn by weight from those available. Solving
 * is considered only once few enough tiles are hidden.
 */
#include "wheel/rules/ai_config_info.h"

#include "frame/helpers/collection_helper.h"

namespace brisvane::Wheel {

LetterConfigInfo LetterConfigInfo::Parse(const Json& node) {
  return {node["letter"].AsString()[0], node["weight"].AsInt(), node["price"].AsInt()};
}

AiConfigInfo AiConfigInfo::Parse(const Json& node) {
  AiConfigInfo info{.Id = node["id"].AsInt(),
                    .Weight = node["weight"].AsInt(),
                    .FirstSelectVowel = node["first_select_vowel"].AsFloat(),
                    .ForceLetterRight = node["force_letter_right"].AsFloat(),
                    .SelectVowel = node["select_vowel"].AsFloat(),
                    .ForceVowelRight = node["force_vowel_right"].AsFloat(),
                    .StartSolveRate = node["start_solve_rate"].AsFloat(),
                    .SelectSolveRate = node["select_solve_rate"].AsFloat(),
                    .CorrectSolveRate = node["correct_solve_rate"].AsFloat()};
  for (const char* group : {"letters", "vowels"}) {
    for (const Json& item : node[group].Items()) {
      const LetterConfigInfo letter = LetterConfigInfo::Parse(item);
      // Both groups share one map, so a vowel that is also listed under the letters keeps that
      // entry.
      if (letter.Letter) info.LetterInfoDic.emplace(letter.Letter, letter);
    }
  }
  return info;
}

std::optional<char> AiConfigInfo::GetRandomLetter(std::string_view selectedLetters) const {
  std::string pool;
  for (const char letter : selectedLetters) {
    const auto found = LetterInfoDic.find(letter);
    // Each letter enters the pool as often as it weighs: weights of 3 and 1 give AAAB, a chance of
    // 75% for A. A negative weight has to become 0, since the count is unsigned.
    if (found != LetterInfoDic.end()) pool.append(std::max(found->second.Weight, 0), letter);
  }
  if (pool.empty()) pool = selectedLetters;
  if (pool.empty()) return std::nullopt;
  return CollectionHelper::GetRandomItem(pool);
}

std::optional<char> AiConfigInfo::ChooseLetter(std::string available, std::string_view phrase) const {
  if (RandomResult(ForceLetterRight)) {
    // After shuffling, the first match is a random one of the right letters. The string is the
    // method's own copy.
    CollectionHelper::Shuffle(available);
    if (const size_t right = available.find_first_of(phrase); right != available.npos)
      return available[right];
  }
  return GetRandomLetter(available);
}

bool AiConfigInfo::WantsToSolve(int hiddenTiles, int allTiles) const {
  // With 4 of 16 tiles hidden the share is 0.25, so a StartSolveRate of 0.3 allows an attempt and
  // 0.25 does not. The second chance is drawn only then.
  return StartSolveRate > static_cast<float>(hiddenTiles) / allTiles && RandomResult(SelectSolveRate);
}

}  // namespace brisvane::Wheel
