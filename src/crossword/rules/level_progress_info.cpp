/*
 * Builds, checks and queries the saved state of one level. Answers that cross share one entry, so
 * a letter revealed through one counts for the other. The record does not hold the answers
 * themselves but finds them in the content through Order, and CheckValidity tells whether the two
 * still agree.
 */
#include "crossword/rules/level_progress_info.h"

#include "crossword/rules/cross_game_data.h"
#include "frame/helpers/records.h"

namespace brisvane::CrossChallenge {
namespace {

// Leaves out IsShown and the bonus, since a record in play differs from a fresh one in these. Two
// empty cells match; an empty and a filled one do not.
bool IsSameCell(const EntryRef& a, const EntryRef& b) {
  return a && b ? a->LetterChar == b->LetterChar && a->X == b->X && a->Y == b->Y : a == b;
}

}  // namespace

// True for an empty list. The entries must not be null, which is why AllEntries removes the gaps.
bool AreAllShown(const Entries& entries) { return std::ranges::all_of(entries, &AnswerLetterInfo::IsShown); }

ProgressRef LevelProgressInfo::CreateWith(int order, const LevelInfo* levelInfo) {
  if (!levelInfo) return nullptr;
  const ProgressRef record(new LevelProgressInfo{
      order, levelInfo->Letters, levelInfo->NumX, levelInfo->NumY, {levelInfo->NumY, levelInfo->NumX}});
  for (const AnswerVO& answer : levelInfo->AnswerInfos) {
    auto letter = answer.Word.begin();
    for (const auto [x, y] : answer.Places()) {
      const AnswerLetterInfo cell{.LetterChar = static_cast<char16_t>(*letter++), .X = x, .Y = y};
      EntryRef& entry = record->LetterInfos.At(y, x);
      // At a crossing the entry of the earlier answer stays, so both answers refer to the same
      // object.
      if (!entry) entry = std::make_shared<AnswerLetterInfo>(cell);
    }
  }
  return record;
}

Entries LevelProgressInfo::GetAnswer(std::string_view word) const {
  const LevelInfo* level = CrossGameData::GetLevelInfoByOrder(Order);
  const AnswerVO* answer =
      level ? FirstWith(level->AnswerInfos, &AnswerVO::Word, AnswerVO::Transfer(word)) : nullptr;
  if (!answer) return {};
  Entries entries;
  // The grid takes the row first, so x and y change places.
  for (const auto [x, y] : answer->Places()) entries.push_back(LetterInfos.At(y, x));
  return entries;
}

Entries LevelProgressInfo::AllEntries() const {
  Entries entries(LetterInfos.begin(), LetterInfos.end());
  std::erase(entries, nullptr);
  return entries;
}

bool LevelProgressInfo::CheckValidity() const {
  // Compares with a newly built record. The column count is checked apart because equal sees the
  // cells as one sequence, in which 3 by 4 and 2 by 6 are both 12 long.
  const ProgressRef fresh = CreateWith(Order, CrossGameData::GetLevelInfoByOrder(Order));
  return fresh && Letters == fresh->Letters && NumX == fresh->NumX && NumY == fresh->NumY &&
         LetterInfos.Columns() == NumX && std::ranges::equal(LetterInfos, fresh->LetterInfos, IsSameCell);
}

std::vector<std::string> LevelProgressInfo::GetHintableAnswers() const {
  std::vector<std::string> words;
  // Order must name a level in the content, as the pointer is used without a test.
  for (const AnswerVO& answer : CrossGameData::GetLevelInfoByOrder(Order)->AnswerInfos) {
    const bool listed = std::ranges::count(words, answer.Word) > 0;
    if (!listed && !AreAllShown(GetAnswer(answer.Word))) words.push_back(answer.Word);
  }
  return words;
}

bool LevelProgressInfo::AddExtraWord(const std::string& word) {
  // The list does not exist until the first extra word, and words are compared exactly as passed
  // in.
  if (!extraWords) extraWords.emplace();
  if (std::ranges::count(*extraWords, word) > 0) return false;
  extraWords->push_back(word);
  return true;
}

}  // namespace brisvane::CrossChallenge
