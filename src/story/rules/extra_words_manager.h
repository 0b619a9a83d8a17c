#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct ExtraWordRecord {
  int level = 0;
  std::string word;
  bool rewarded = false;

  static constexpr const char* kStoredName = "ExtraWordRecord";
  void StoredMembers(auto& member) {
    member("level", level);
    member("word", word);
    member("rewarded", rewarded);
  }
};

struct ExtraWordsProgressInfo {
  std::vector<ExtraWordRecord> extraWordRecords;
  // Claims made so far.
  int rewardedCount = 0;

  static constexpr const char* kStoredName = "ExtraWordsProgressInfo";
  void StoredMembers(auto& member) {
    member("extraWordRecords", extraWordRecords);
    member("rewardedCount", rewardedCount);
  }
};

// The words that were guessed but were not the answer. The player cashes them in, in batches.
class ExtraWordsManager {
 public:
  static void Init();
  // A word counts once on each level.
  static void AddExtraWord(const std::string& word, int level);
  // On any level, in any letter case.
  static bool IsAlreadyFound(std::string_view word);
  static std::vector<std::string> GetUnleashedExtraWords(int level);

  static int GetAllUnRewardedExtraWordsCount();
  // How many words the next claim takes.
  static int GetCanRewardCount();
  static int GetExtraWordBonus();
  // Claims the oldest `count` unrewarded words. False when there are fewer.
  static bool ReceiveExtraWords(int count);
  static void SaveExtraWords();
};

}  // namespace brisvane
