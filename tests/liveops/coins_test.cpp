/*
 * Follows coins from a request to the wallet: how amounts are written, how many coins fly, when
 * they land and sound, and when the money is credited. It then covers the facade's change events
 * and the two savings banks. Balances are compared with the one at the start of each test, and
 * time is moved by hand, so a credit that comes early, late or twice is seen.
 */
#include "liveops/live_ops_test.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/operation_event_manager.h"
#include "liveops/toolkit/add_credits_action.h"
#include "story/rules/currency_manager.h"
#include "support/sound_recorder.h"

namespace brisvane {
namespace {

using Banks = OperationEventManager;

// Keeps what the dispatchers announce, so that the number and order of events can be compared.
struct Ear : Mortal {
  void OnCoins(const OpeAppEventOf<int, int>& event) {
    coins.emplace_back(event.Value.Item1(), event.Value.Item2());
  }
  void OnWallet() { ++walletChanges; }
  void OnElephant() { ++elephantChanges; }

  // Each pair is the balance before and after the change.
  std::vector<std::pair<int, int>> coins;
  int walletChanges = 0;
  int elephantChanges = 0;
};

class OpeCoinsTest : public LiveOpsTest {
 protected:
  int Gained() const { return CurrencyManager::DiamondCount() - startCoins; }

  const int startCoins = CurrencyManager::DiamondCount();
};

TEST_F(OpeCoinsTest, LargeAmountsAreAbbreviated) {
  // 99999 is still written in full and 100000 is not. A plus marks an amount above the figure
  // shown: 2500000 becomes 2M+.
  const std::pair<int, const char*> labels[] = {{99'999, "99999"}, {100'000, "100K"},  {150'000, "150K+"},
                                                {1'000'000, "1M"}, {2'500'000, "2M+"}, {1'000'000'000, "1B"}};
  for (const auto& [amount, label] : labels) EXPECT_EQ(AnimateText::Abbreviate(amount), label);
}

TEST_F(OpeCoinsTest, AnAmountTakesBetweenThreeAndFifteenCoins) {
  // The count is half the amount, rounded down and kept between 3 and 15: 29 gives 14, 5 gives 2
  // and is raised to 3, and 1000 stops at 15.
  const std::pair<int, int> coins[] = {{-40, 3}, {0, 3},   {5, 3},   {6, 3},    {7, 3},
                                       {10, 5},  {29, 14}, {30, 15}, {1000, 15}};
  for (const auto& [amount, count] : coins) EXPECT_EQ(AddCreditsAction::GetAnimAcountByMoney(amount), count);
}

TEST_F(OpeCoinsTest, CoinsLandATenthOfASecondApartOnceTheyHaveScattered) {
  constexpr double kFrame = 1.0 / 60;
  // The first form sends half as many coins as credits, the second one for each credit. The two
  // times bound the first landing, which varies with the scatter.
  const struct {
    std::function<void()> start;
    size_t coins;
    double firstLanding, lastFirstLanding;
  } flights[] = {
      {[] { AddCreditsAction::AddCredits(20, Vec2(1), CreditsOptions{}); }, 10, 1.85, 2.15},
      {[] { AddCreditsAction::AddCredits(20, Vec2(0), Vec2(1), CreditsOptions{}); }, 20, 1.15, 1.45}};
  for (const auto& flight : flights) {
    SoundRecorder sounds;
    flight.start();
    std::vector<double> appears, landings;
    // The loop outlasts the slowest flight, whose twentieth coin lands by 1.45 + 1.9 = 3.35
    // seconds. Sounds are collected once a frame, so times are exact to one frame.
    for (double time = kFrame; time < 4.5; time += kFrame) {
      Frames();
      for (const std::string& sound : sounds.Take())
        (sound.ends_with("CoinsAppear") ? appears : landings).push_back(time);
    }
    EXPECT_THAT(appears, testing::ElementsAre(testing::DoubleNear(0.25, kFrame)));
    ASSERT_EQ(landings.size(), flight.coins);
    EXPECT_THAT(landings[0], testing::AllOf(testing::Ge(flight.firstLanding - kFrame),
                                            testing::Le(flight.lastFirstLanding + kFrame)));
    for (size_t i = 1; i < landings.size(); ++i) EXPECT_NEAR(landings[i] - landings[i - 1], 0.1, kFrame);
  }
}

TEST_F(OpeCoinsTest, TheCounterCountsUpToARewardThatArrivesLater) {
  const Handle<Text> count = Instantiate("Pieces/CreditCanvas")->Find<Text>("Count");
  // Replaced by an empty function so that the animation brings no money itself; the reward comes
  // from AddDiamond below.
  BrisvaneApi::creditWithAnimation = [](std::string) {};
  OpeReg::GameApi->AddCoinsWithAnim(200);
  CurrencyManager::AddDiamond(200);
  Wait(0.7);
  // Partway through the count; 0.9 seconds later it has reached the full sum.
  EXPECT_THAT(std::stoi(count->GetText()) - startCoins, testing::AllOf(testing::Gt(0), testing::Lt(200)));
  Wait(0.9);
  EXPECT_EQ(count->GetText(), std::to_string(startCoins + 200));
  EXPECT_FALSE(CreditCanvas::GetTopCanvas(2));
}

TEST_F(OpeCoinsTest, EveryFlightCreditsOnceAndThenCallsBack) {
  int callbacks = 0;
  CreditsOptions options;
  options.callback = [&] { ++callbacks; };
  Instantiate("Pieces/CreditCanvas");
  AddCreditsAction::AddCredits(1, true, options);
  AddCreditsAction::AddCredits(20, Vec2(1, 1), -1, 0.5f, options);
  AddCreditsAction::AddCredits(300, Vec2(3, 8), Vec2(0), options);
  // This form names no amount: it adds nothing to the sum but still calls back.
  AddCreditsAction::AddCredits(Vec2(0), Vec2(-2, 0), Vec2(2, 0), false, options);
  Wait(1);
  EXPECT_EQ(Gained(), 0);
  Wait(1.3);
  // 1 + 20 + 300, all credited by 2.3 seconds. Three more seconds must not change the sum, and by
  // then the flights have removed themselves.
  EXPECT_EQ(Gained(), 321);
  Wait(3);
  EXPECT_EQ(Gained(), 321);
  EXPECT_EQ(callbacks, 4);
  EXPECT_THAT(Stage::Root().AllBelow<AddCreditsAction>(), testing::IsEmpty());
}

TEST_F(OpeCoinsTest, AFlightCutShortStillCreditsAndCallsBackOnlyByForce) {
  int callbacks = 0;
  for (const bool force : {false, true}) {
    // The flight is destroyed as soon as it starts. Both amounts of 50 are still paid, but the
    // callback runs just for the one with force set. The wait that follows would reveal a second
    // payment.
    AddCreditsAction::AddCredits(50, Vec2(0), Vec2(1), {nullptr, [&] { ++callbacks; }, force})
        ->GetNode()
        .Destroy();
  }
  Wait(4);
  EXPECT_EQ(Gained(), 100);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(OpeCoinsTest, TheFacadeAnnouncesEveryChangeOfCoinsEvenNone) {
  Ear ear;
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::COINS_VALUE_CHANGE, &ear, &Ear::OnCoins);
  Reg::EventDispatcher.AddEventListener(AppEventType::DiamondCountChanged,
                                        DeclareHandler("OnWallet", &ear, &Ear::OnWallet));
  OpeReg::GameApi->AddCoins(0);
  OpeReg::GameApi->AddCoins(-startCoins);
  EXPECT_THAT(ear.coins, testing::ElementsAre(std::pair(startCoins, startCoins), std::pair(startCoins, 0)));
  // Adding zero is announced by the toolkit's dispatcher but does not count as a change of the
  // wallet.
  EXPECT_EQ(ear.walletChanges, 1);
}

TEST_F(OpeCoinsTest, TheElephantFillsToItsBrimAndAnnouncesEveryDeposit) {
  Ear ear;
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::ELPBANK_UPDATED, &ear, &Ear::OnElephant);
  EXPECT_EQ(Banks::GetElephantBankCoins(), 0);
  // The brim is 2000: the second deposit fills 5 of its 10, and the third adds nothing yet is
  // announced as well.
  for (const auto& [deposit, savings] : {std::pair{1995, 1995}, {10, 2000}, {10, 2000}}) {
    Banks::AddElephantBankCoins(deposit);
    EXPECT_EQ(Banks::GetElephantBankCoins(), savings);
  }
  EXPECT_TRUE(Banks::IsElephantBankFull());
  EXPECT_EQ(ear.elephantChanges, 3);
  for (const auto& [sku, isBank] : {std::pair{"gold_elephant", true},
                                    {"piggy_bank_new", true},
                                    {"Piggy_Bank", false},
                                    {"coin_1", false}}) {
    EXPECT_EQ(Banks::IsGoldSku(sku), isBank) << sku;
  }
}

TEST_F(OpeCoinsTest, ThePigGrowsWithItsSavingsUpToTheBrim) {
  struct Step {
    int deposit, savings;
    const char *picture, *broken;
    bool canBuy;
  };
  // The pig starts at 500, so a deposit of 999 leaves it one short of 1500, where it can first be
  // bought. From 2990 a deposit of 30 would make 3020 and is cut to 3000.
  for (const Step step : {Step{0, 500, "pg11", "pg222", false},
                          {999, 1499, "pg22", "pg222", false},
                          {1, 1500, "pg33", "pg333", true},
                          {1490, 2990, "pg44", "pg444", true},
                          {30, 3000, "pg44", "pg444", true}}) {
    Banks::AddBankCoins(step.deposit);
    EXPECT_EQ(Banks::GetBankCoins(), step.savings);
    EXPECT_EQ(Banks::IsBankCanBuy(), step.canBuy);
    EXPECT_THAT(Banks::GetPigBankImageSprite(), testing::EndsWith(step.picture));
    EXPECT_THAT(Banks::GetPigBankSuccessImageSprite(), testing::EndsWith(step.broken));
    for (const auto& path : {Banks::GetPigBankEntrySpritePath(), Banks::GetPigBankImageSprite(),
                             Banks::GetPigBankSuccessImageSprite()}) {
      // The names are checked against real content too, so a picture missing at some stage fails
      // here.
      EXPECT_TRUE(Picture::TryLoad(path)) << path;
    }
  }
  // The pig is full at this point, so the lack of a purchase is what holds the payment back.
  Banks::PayOut(Bank::Piggy, false);
  EXPECT_EQ(Gained(), 0) << "It was never bought";
}

}  // namespace
}  // namespace brisvane
