#include "crossword/dialogs/cross_challenge_reward_context.h"
#include "crossword/rules/cross_streak.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/currency_manager.h"
#include "support/frame_test.h"

namespace brisvane {
namespace {

using StreakCardsTest = FrameTest;

// A week that its dialog cannot show is neither counted nor paid, so that the day stays due.
TEST_F(StreakCardsTest, AStripWithoutSevenCardsCountsAndPaysNothing) {
  const int coins = CurrencyManager::DiamondCount();
  Build(R"({"use": "Dialogs/ChallengeRewardDialog", "set": {"Day7": {"name": "Spare"}}})");
  ExpectError("每日奖励按钮数不匹配");
  Build(R"({"use": "Dialogs/CrossChallengeRewardDialog", "set": {"Day7": {"name": "Spare"}}})")
      ->Get<DialogBase>()
      ->Initialize(std::make_shared<CrossChallenge::CrossChallengeRewardContext>(true, "test"));
  Wait(4);
  EXPECT_EQ(CurrencyManager::DiamondCount(), coins);
  EXPECT_FALSE(CPlayerPrefs::HasKey(PrefKeys::LAST_CHALLENGE_WIN_TIME));
  EXPECT_GT(CrossChallenge::CrossStreak::DaysSinceClaim(), 0);
}

}  // namespace
}  // namespace brisvane
