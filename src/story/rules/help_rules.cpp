/*
 * Decides how a hint or bomb is paid for, which letters it affects, and when misses earn a lucky
 * spin. The letter functions only read the level and return a result, which the caller has to
 * apply. The spin counter needs EnterLevel first to draw its threshold; CountMiss then raises the
 * count that TakeOffer tests.
 */
#include "story/rules/help_rules.h"

#include "commerce/rules/app_hint_reward_ad.h"
#include "frame/helpers/string_util.h"
#include "story/rules/currency_manager.h"

namespace brisvane {
namespace {

constexpr int kSparedByFirstBomb = 2;

constexpr int kRichBalance = 300;
constexpr int kFirstSpinLevel = 4;
constexpr int kFewestFirstMisses = 5;
constexpr int kMostFirstMisses = 7;
constexpr int kMissesPerBand = 10;
constexpr int kMissesToLoadVideo = 3;

bool IsRich() { return CurrencyManager::DiamondCount() >= kRichBalance; }

}  // namespace

HelpPayment PaymentForHelp(bool isBomb) {
  if (isBomb && CurrencyManager::GetFreeBombCount() > 0) return HelpPayment::FreeBomb;
  return CurrencyManager::DiamondCount() >= kHelpPrice ? HelpPayment::Coins : HelpPayment::Lacking;
}

std::string UselessLetters(const LevelProgressInfo& level) {
  std::string useless = level.Letters;
  std::erase_if(useless, [&](char letter) { return StringUtil::Contains(level.Answer, letter); });
  return useless;
}

std::string LettersToBomb(const LevelProgressInfo& level) {
  const std::string useless = UselessLetters(level);
  // Seven useless letters lose five to the first bomb, and one to each later bomb. The cast keeps
  // 1 - 2 negative instead of wrapping, and the minimum of 1 below then applies. With no useless
  // letters the result is empty.
  const int most = level.useBombCount == 0 ? static_cast<int>(useless.size()) - kSparedByFirstBomb : 1;
  return useless.substr(0, std::max(most, 1));
}

std::vector<bool> RevealedPositions(const LevelProgressInfo& level) {
  std::map<char, int> needed;
  std::vector<bool> revealed;
  // A repeated letter needs as many hints as its occurrence: for APPLE with the hint P, the first
  // P is revealed and the second stays hidden.
  for (const char letter : level.Answer)
    revealed.push_back(++needed[letter] <= std::ranges::count(level.HintLetter, letter));
  return revealed;
}

std::optional<char> NextHintLetter(const LevelProgressInfo& level) {
  const std::vector<bool> revealed = RevealedPositions(level);
  const auto hidden = std::find(revealed.begin(), revealed.end(), false);
  if (hidden == revealed.end()) return std::nullopt;
  return level.Answer[hidden - revealed.begin()];
}

void LuckySpinCounter::EnterLevel() {
  currentLevelWrongNum = 0;
  luckSpinShowContion = Random::Shared().Range(kFewestFirstMisses, kMostFirstMisses + 1);
}

void LuckySpinCounter::CountMiss() {
  ++currentLevelWrongNum;
  // Equality makes the request once on the way to a threshold: with 6, on the third miss.
  if (!IsRich() && luckSpinShowContion == currentLevelWrongNum + kMissesToLoadVideo)
    AppHintRewardAd::LuckySpin.LoadAd();
}

bool LuckySpinCounter::TakeOffer(int levelOrder) {
  // A refusal leaves the count as it is, so the offer can still come once the balance has dropped.
  if (currentLevelWrongNum < luckSpinShowContion || IsRich() || levelOrder < kFirstSpinLevel) return false;
  currentLevelWrongNum = 0;
  // A threshold of 14 gives (13 / 10 + 1) * 10 = 20, to which the draw is added. Subtracting 1
  // first keeps 20 itself in the band that ends at 20.
  const int nextBand = ((luckSpinShowContion - 1) / kMissesPerBand + 1) * kMissesPerBand;
  luckSpinShowContion = nextBand + Random::Shared().Range(1, kMissesPerBand + 1);
  return true;
}

}  // namespace brisvane
