#pragma once

#include "crossword/rules/level_info.h"
#include "engine/storage/stored_types.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

enum class BonusType { None, Letter, Star };
constexpr const char* StoredName(BonusType) { return "CrossChallenge.BonusType"; }

// One cell of the grid.
struct AnswerLetterInfo {
  char16_t LetterChar = 0;
  bool IsShown = false;
  BonusType bonusType = BonusType::None;
  int X = 0;
  int Y = 0;

  static constexpr const char* kStoredName = "CrossChallenge.AnswerLetterInfo";
  void StoredMembers(auto& member) {
    member("LetterChar", LetterChar);
    member("IsShown", IsShown);
    member("BonusType", bonusType);
    member("X", X);
    member("Y", Y);
  }
};

// The record and the cell on screen share one entry.
using EntryRef = std::shared_ptr<AnswerLetterInfo>;
using Entries = std::vector<EntryRef>;

bool AreAllShown(const Entries& entries);

struct LevelProgressInfo;
using ProgressRef = std::shared_ptr<LevelProgressInfo>;

// The saved state of the level in play.
struct LevelProgressInfo {
  // Null without a level.
  static ProgressRef CreateWith(int order, const LevelInfo* levelInfo);

  // The entries along an answer, in any letter case; none when the word is no answer.
  Entries GetAnswer(std::string_view word) const;
  // Row by row.
  Entries AllEntries() const;
  bool IsAllShown() const { return AreAllShown(AllEntries()); }
  // Whether its letters and cells are those of the level that its order names.
  bool CheckValidity() const;

  // The answers that still have a hidden cell, in the level's order.
  std::vector<std::string> GetHintableAnswers() const;
  // False when the word was found before.
  bool AddExtraWord(const std::string& word);

  int Order = 0;
  std::string Letters;
  int NumX = 0;
  int NumY = 0;
  // By row and column; null where no answer lies.
  StoredGrid<EntryRef> LetterInfos;
  std::optional<std::vector<std::string>> extraWords;

  static constexpr const char* kStoredName = "CrossChallenge.LevelProgressInfo";
  void StoredMembers(auto& member) {
    member("Order", Order);
    member("Letters", Letters);
    member("NumX", NumX);
    member("NumY", NumY);
    member("LetterInfos", LetterInfos);
    member("extraWords", extraWords);
  }
};

}  // namespace brisvane::CrossChallenge
