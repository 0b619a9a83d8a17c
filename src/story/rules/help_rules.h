// What hints and bombs cost, and what they do to a level.
#pragma once

#include "frame/prelude.h"
#include "story/rules/level_progress_info.h"

namespace brisvane {

// Of a hint or a bomb.
inline constexpr int kHelpPrice = 60;
inline constexpr int kExplanationPrice = 20;

enum class HelpPayment { FreeBomb, Coins, Lacking };
// The bomb button uses up a free bomb before it costs coins.
HelpPayment PaymentForHelp(bool isBomb);

// The tiles' letters that the answer lacks, in order and with repeats.
std::string UselessLetters(const LevelProgressInfo& level);
// Those of them that the next bomb takes.
std::string LettersToBomb(const LevelProgressInfo& level);

// For each position of the answer, whether a hint has revealed it.
std::vector<bool> RevealedPositions(const LevelProgressInfo& level);
// Nothing once the whole answer is revealed.
std::optional<char> NextHintLetter(const LevelProgressInfo& level);

// Counts a level's misses towards an offer of the lucky spin. Each offer takes more than the last.
class LuckySpinCounter {
 public:
  void EnterLevel();
  // Asks for the spin's video shortly before an offer.
  void CountMiss();
  // True when an offer is due, which starts the count for the next.
  bool TakeOffer(int levelOrder);

 private:
  int currentLevelWrongNum = 0;
  int luckSpinShowContion = 0;
};

}  // namespace brisvane
