/*
 * Declares a word store split by length, with extras kept apart.
 */
#pragma once

#include <unordered_set>

#include "frame/prelude.h"

namespace brisvane {

struct WordListVO {
  int Length = 0;
  std::unordered_set<std::string> Words;
};

// The words that the boards accept, in capitals.
class Dictionary {
 public:
  static constexpr int kShortestWord = 3;
  static constexpr int kLongestWord = 10;

  // Returns a filled dictionary by value; a default-constructed one contains no words.
  static Dictionary Load();
  bool Contains(const std::string& word) const;

 private:
  void LoadWordList(int length);
  void LoadExtra();

  std::map<int, WordListVO> wordListDict;
  // Trimmed and capitalised on loading, while the length lists are stored as written.
  std::unordered_set<std::string> onlyExtra;
};

}  // namespace brisvane
