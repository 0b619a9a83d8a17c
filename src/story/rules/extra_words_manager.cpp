/*
 * Records extra words with the level they were found on and pays for them in growing batches. The
 * records and the number of claims live in one state, which Init loads and each change saves
 * whole. Claimed words stay in the list, so they still count as found.
 */
#include "story/rules/extra_words_manager.h"

#include "frame/helpers/string_util.h"
#include "frame/storage/cache_util.h"

namespace brisvane {
namespace {

constexpr const char* kFile = "extwordpgr.dat";
constexpr int kFirstClaimWords = 10;
constexpr int kMoreWordsPerClaim = 5;
constexpr int kFirstBonus = 25;
constexpr int kMoreBonusPerClaim = 10;

RunState<ExtraWordsProgressInfo> extraWordProgressInfo;

std::vector<ExtraWordRecord>& Records() { return extraWordProgressInfo->extraWordRecords; }

}  // namespace

void ExtraWordsManager::Init() {
  *extraWordProgressInfo = CacheUtil::Load<ExtraWordsProgressInfo>(kFile).value_or(ExtraWordsProgressInfo());
}

void ExtraWordsManager::AddExtraWord(const std::string& word, int level) {
  // Compares the exact spelling within this level only, unlike IsAlreadyFound. A duplicate is
  // dropped without a save.
  if (std::ranges::count(GetUnleashedExtraWords(level), word) > 0) return;
  Records().push_back({level, word, false});
  SaveExtraWords();
}

bool ExtraWordsManager::IsAlreadyFound(std::string_view word) {
  return std::ranges::any_of(Records(), [&](const ExtraWordRecord& record) {
    return StringUtil::IsEqualToIgnoreCase(record.word, word);
  });
}

std::vector<std::string> ExtraWordsManager::GetUnleashedExtraWords(int level) {
  std::vector<std::string> words;
  for (const ExtraWordRecord& record : Records()) {
    if (record.level == level) words.push_back(record.word);
  }
  return words;
}

int ExtraWordsManager::GetAllUnRewardedExtraWordsCount() {
  return static_cast<int>(std::ranges::count(Records(), false, &ExtraWordRecord::rewarded));
}

int ExtraWordsManager::GetCanRewardCount() {
  // After two claims the next takes 2*5 + 10 = 20 words and pays 2*10 + 25 = 45.
  return extraWordProgressInfo->rewardedCount * kMoreWordsPerClaim + kFirstClaimWords;
}

int ExtraWordsManager::GetExtraWordBonus() {
  return extraWordProgressInfo->rewardedCount * kMoreBonusPerClaim + kFirstBonus;
}

// Raises rewardedCount, and with it the price and the bonus, so read both before claiming. It pays
// out nothing itself.
bool ExtraWordsManager::ReceiveExtraWords(int count) {
  if (GetAllUnRewardedExtraWordsCount() < count) return false;
  for (ExtraWordRecord& record : Records()) {
    if (count <= 0) break;
    // Only a word that was still unrewarded uses up the count; those claimed earlier are passed
    // over.
    if (!std::exchange(record.rewarded, true)) --count;
  }
  ++extraWordProgressInfo->rewardedCount;
  SaveExtraWords();
  return true;
}

void ExtraWordsManager::SaveExtraWords() { CacheUtil::Save(*extraWordProgressInfo, kFile); }

}  // namespace brisvane
