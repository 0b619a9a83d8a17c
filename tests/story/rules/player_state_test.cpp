/*
 * Checks what player state is stored, announced and passed to the host as it changes: the wallet,
 * the extra words, the options and the counters of a level. The managers keep their state in
 * statics and singletons, so Restart stands between writing and reading wherever storage is the
 * point. Calls to the host end in a fake that records them.
 */
#include <climits>

#include "home/rules/object_manager.h"
#include "story/rules/currency_manager.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/game_options.h"
#include "story/rules/user_behaviour.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using PlayerStateTest = RulesTest;

TEST_F(PlayerStateTest, TheWalletAnnouncesAndKeepsEveryChange) {
  BusRecorder bus{AppEventType::DiamondCountChanged};
  CurrencyManager::AddDiamond(25);
  CurrencyManager::AddDiamond(0);
  CurrencyManager::SubDiamond(60);
  CurrencyManager::SubFreeBomb();
  // From the opening 60, adding 25 gives 85 and taking 60 leaves 25. Adding 0 changes nothing and
  // posts nothing.
  EXPECT_THAT(bus.numbers, ElementsAre(85, 25));
  Restart();
  EXPECT_EQ(CurrencyManager::DiamondCount(), 25);
  EXPECT_EQ(CurrencyManager::GetFreeBombCount(), 2);

  // On top of 25 the sum would overflow an int, so it is held at INT_MAX.
  CurrencyManager::AddDiamond(INT_MAX);
  EXPECT_EQ(CurrencyManager::DiamondCount(), INT_MAX);
}

TEST_F(PlayerStateTest, OldCoinsAreConvertedOnce) {
  // The bonus is not proportional: 150 coins give nothing, 1000 give 8, and 5000 give 84.
  for (const auto& [coins, bonus] :
       {std::pair{150, 0}, {1000, 8}, {2200, 20}, {2300, 22}, {4200, 60}, {5000, 84}}) {
    // Each row starts from empty preferences, or the conversion done for the row before would
    // count as done here too.
    CPlayerPrefs::DeleteAll();
    CPlayerPrefs::SetInt("user_coin_count", coins);
    CPlayerPrefs::Save();
    // The second launch catches a repeated conversion: 1000 coins would then give 76 instead of
    // 68.
    for (int launch = 0; launch < 2; ++launch) {
      Restart();
      EXPECT_EQ(CurrencyManager::DiamondCount(), 60 + bonus) << coins;
    }
  }
}

TEST_F(PlayerStateTest, ExtraWordsCountOnceALevelAndAreClaimedInGrowingBatches) {
  ExtraWordsManager::Init();
  // The repeated word at level 1 counts once, so ten calls leave nine words, one short of the
  // first batch of ten.
  for (const int level : {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}) ExtraWordsManager::AddExtraWord("ACT", level);
  EXPECT_FALSE(ExtraWordsManager::ReceiveExtraWords(ExtraWordsManager::GetCanRewardCount()));
  for (const char* word : {"TEA", "EAT", "ATE"}) ExtraWordsManager::AddExtraWord(word, 9);
  // Three more words make twelve; claiming ten leaves two, and the next batch asks for 15.
  EXPECT_TRUE(ExtraWordsManager::ReceiveExtraWords(10));

  Restart();
  ExtraWordsManager::Init();
  EXPECT_EQ(ExtraWordsManager::GetAllUnRewardedExtraWordsCount(), 2);
  EXPECT_EQ(ExtraWordsManager::GetCanRewardCount(), 15);
  // Claimed words stay listed: level 9 shows four words while only two are unclaimed.
  EXPECT_THAT(ExtraWordsManager::GetUnleashedExtraWords(9), ElementsAre("ACT", "TEA", "EAT", "ATE"));
  EXPECT_TRUE(ExtraWordsManager::IsAlreadyFound("tea"));
  EXPECT_FALSE(ExtraWordsManager::IsAlreadyFound("CAT"));
  // The claim is measured against the unclaimed words, not against the batch of 15, so the last
  // two can be taken.
  EXPECT_TRUE(ExtraWordsManager::ReceiveExtraWords(2));
  EXPECT_EQ(ExtraWordsManager::GetAllUnRewardedExtraWordsCount(), 0);
}

TEST_F(PlayerStateTest, OptionsAreStoredOnlyWhenTheyChange) {
  host->answers["isNotificationOn"] = true;
  // Haptics are on already, so setting them on writes no key.
  GameOptions::Instance().SetIsHapticOn(true);
  EXPECT_FALSE(CPlayerPrefs::HasKey("options_haptic_on"));
  // The first value equals the host's answer and the last repeats the one before, so only the
  // middle one reaches the host.
  for (const bool on : {true, false, false}) GameOptions::Instance().SetIsNotificationOn(on);
  EXPECT_THAT(FakeHost::TakeCalls("setIsNotificationOn"), ElementsAre("setIsNotificationOn(0)"));

  GameOptions::Instance().SetIsBgMusicOn(false);
  // Music, just switched off, is on again after the toggle, while button sound ends up off; the
  // two need not agree.
  GameOptions::Instance().ToggleSound();
  Restart();
  EXPECT_TRUE(GameOptions::Instance().IsBgMusicOn());
  EXPECT_FALSE(GameOptions::Instance().IsBtnSoundOn());
}

TEST_F(PlayerStateTest, CountersFollowTheLevelAndReachTheHostWithTheNextObject) {
  Content::Override("Objects/GameObjects", R"({
    "Tools": [{"Name": "SPOON", "UnlockLevel": 9}], "Items": [{"Name": "SOAP", "UnlockLevel": 7}]})");
  ObjectManager::Init();
  GameData::CurrentLevel = 5;
  GameData::levelProgressInfo = std::make_shared<LevelProgressInfo>(5, "CAT", "CATS", "", false, "", "");

  UserBehaviour& behaviour = UserBehaviour::Instance();
  // Counts belong to one level. Those of level 4 are gone once level 5 is asked about.
  behaviour.RecordWrongLevel(4, Story::stickman);
  behaviour.RecordUseHint(4, Story::stickman);
  EXPECT_EQ(behaviour.GetWrongCount(5, Story::stickman), 0);
  behaviour.RecordWrongLevel(5, Story::stickman);
  // Counted for the challenge, so it must not show up in the stickman status below.
  behaviour.RecordIllegalLevel(5, Story::challenge);
  for (int i = 0; i < 2; ++i) behaviour.RecordUseBomb(5, Story::stickman);

  behaviour.RecordCurrentStatus(Story::stickman);
  GameData::MaxPassedLevel = 7;
  behaviour.RecordCurrentStatus(Story::stickman);
  // The leading 1 is the wrong guess at level 5, 60 the diamonds and the closing 2 the bombs.
  // Below level 7 the next object is SOAP. Once 7 is passed the object is sent as 0 with an empty
  // name, and the tool that unlocks at 9 does not take its place.
  EXPECT_THAT(FakeHost::TakeCalls("recordCurrentStatus"),
              ElementsAre(R"(recordCurrentStatus(1,0,0,60,5,"CAT","CATS",7,"SOAP",2))",
                          R"(recordCurrentStatus(1,0,0,60,5,"CAT","CATS",0,"",2))"));
}

}  // namespace

}  // namespace brisvane
