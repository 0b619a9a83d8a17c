/*
 * Buys from the shop through the fake purchase sheet and checks what reaches the player: coins,
 * bombs, removed ads and purchase records. A purchase goes from a row's button to
 * PaymentController and the host, and the host's answer settles it; some tests send that answer
 * themselves with Host::Send to control its name and timing. Others cut the network, remove the
 * host or change its price list. The rest cover rewarded videos, the offer made on leaving the
 * shop, and the dialogs around it.
 */
#include "commerce/payment/payment_controller.h"
#include "commerce/rules/iap_strategy.h"
#include "commerce/shop/shop_contexts.h"
#include "commerce/shop/shop_rows.h"
#include "engine/net/network.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "support/commerce_test.h"

namespace brisvane {
namespace {

// A listener of purchases that breaks down.
struct BrokenListener : Component {
  void Started() override {
    Reg::EventDispatcher.AddEventListener(AppEventType::PaymentSucceed, HANDLER(OnPaymentSucceed));
  }
  // Throws from inside the event's dispatch, where the purchase is still being handled.
  void OnPaymentSucceed() { throw std::runtime_error("the listener broke"); }
};
REGISTER_COMPONENT(BrokenListener);

class ShopPlayTest : public CommerceTest {
 protected:
  void OpenShop() {
    Tap("Home/ShopButton");
    WaitForDialog("ShopDialog");
    Wait(0.3);
  }

  static Node& Shop() { return *Stage::Root().Find("ShopDialog"); }
  // False both for a row that does not exist and for one that exists but is inactive.
  static bool Lists(std::string_view sku) {
    const Handle<Node> row = Shop().TryFind(sku);
    return row && row->IsActive();
  }

  void ScrollToEnd() {
    // Each drag pulls the list up by 680 pixels; four of them are meant to reach the end from the
    // top.
    for (int i = 0; i < 4; ++i) Drag({{270, 880}, {270, 200}});
    Wait(1);
  }

  // The answer is the button to tap on the purchase sheet, accept by default. Settle runs
  // afterwards, so callers can check the result at once.
  void Buy(const std::string& sku, const char* answer = "PurchaseSheet/AcceptButton") {
    Tap(sku + "/BuyButton");
    Tap(answer);
    Settle();
  }
};

TEST_F(ShopPlayTest, CancellingAndFailingCostNothingAndTheNextTryPaysOnce) {
  Start();
  const int bombs = CurrencyManager::GetFreeBombCount();
  OpenShop();
  RestingShot("shop");

  Buy("big_sale", "PurchaseSheet/CancelButton");
  EXPECT_EQ(CountHostCalls(R"("pay","fail","big_sale")"), 1);
  Tap("big_sale/BuyButton");
  RestingShot("purchase_sheet");
  EXPECT_TRUE(SeesText("simulated and costs nothing"));
  // Leaving the sheet with Back is the second way to cancel; the unreachable network below is the
  // way to fail.
  Back();
  Network::SetReachable(false);
  Tap("big_sale/BuyButton");
  RestingShot("host_notice");
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("ShopDialog"));
  EXPECT_EQ(Coins(), kCoins);
  EXPECT_FALSE(IapStrategy::GetIsPurchased());

  Network::SetReachable(true);
  Buy("big_sale");
  // Repeats the success after the purchase has been settled. It must add nothing, so the balance
  // stays at 8000 above the start, not 16000.
  Host::Send("PaymentController", "PaymentSuccess", "big_sale");
  Settle();
  // Launches again before checking, so the coins, bombs and highest price are read as they were
  // saved.
  Launch();
  EXPECT_EQ(Coins(), kCoins + 8000);
  EXPECT_EQ(CurrencyManager::GetFreeBombCount(), bombs + 40);
  EXPECT_FLOAT_EQ(IapStrategy::GetHighestPurchasedOrderPrice(), 19.99f);
}

TEST_F(ShopPlayTest, OnlyAnAnswerThatNamesThePendingProductSettlesIt) {
  Start();
  const auto answer = [this](const char* method, const char* sku) {
    Host::Send("PaymentController", method, sku);
    Settle();
  };
  const PayableUnit pack = PayableUnit::Create("tiny_coin_pack", 0.99f, 240);
  PaymentController::Instance->GotoPayment(pack);
  // Another product, an empty name, broken JSON and a product nobody asked for all leave the
  // purchase pending and the coins unchanged.
  for (const char* stray : {"remove_ads", "", "{", "mega_coin_pack"}) answer("PaymentSuccess", stray);
  answer("PaymentFailure", "mega_coin_pack");
  EXPECT_EQ(Coins(), kCoins);
  // The purchase is still pending after the strays, and its name matches regardless of case.
  answer("PaymentSuccess", "TINY_COIN_PACK");
  EXPECT_EQ(Coins(), kCoins + 240);

  PaymentController::Instance->GotoPayment(pack);
  // A failure without a name does end the pending purchase, unlike one that names another product.
  // The success after it therefore pays nothing, and the balance stays at 240 above the start.
  answer("PaymentFailure", "");
  answer("PaymentSuccess", "tiny_coin_pack");
  EXPECT_EQ(Coins(), kCoins + 240);
}

TEST_F(ShopPlayTest, AListenerThatBreaksDownLosesNoPurchase) {
  Start();
  // The listener is added before the purchase, so it hears the success event and throws. Coins,
  // price record and success call must all be complete regardless.
  Stage::Root().AddChild("Broken").Add<BrokenListener>();
  OpenShop();
  Buy("big_sale");
  EXPECT_THAT(Log::TakeErrors(), testing::Contains(testing::HasSubstr("the listener broke")));
  EXPECT_EQ(Coins(), kCoins + 8000);
  EXPECT_TRUE(IapStrategy::GetIsPurchased());
  EXPECT_FLOAT_EQ(IapStrategy::GetHighestPurchasedOrderPrice(), 19.99f);
  EXPECT_EQ(CountHostCalls(R"("pay","success","big_sale")"), 1);
}

TEST_F(ShopPlayTest, WithoutAHostAPurchaseFailsAtOnceAndPricesAreInDollars) {
  Start();
  // The host is taken away after the start, so the shop opens without store prices and no purchase
  // sheet can appear.
  Host::Connect(nullptr);
  OpenShop();
  Tap("big_sale/BuyButton");
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("ShopDialog"));
  EXPECT_EQ(TextOf("big_sale/BuyButton/Label"), "$19.99");
}

TEST_F(ShopPlayTest, TheStoresPricesAreUsedOnlyWhenItHasThemAll) {
  // In the second round the small pack has no store price, so the big sale drops its "199 kr" as
  // well and the two never show mixed currencies.
  for (const auto& [other, expected] : {std::pair("1 kr", "199 kr"), std::pair("", "$19.99")}) {
    // The doubled braces are literal braces to fmt; the single pair takes the other price.
    ConfigureHost(fmt::format(R"({{"prices": {{"big_sale": "199 kr", "tiny_coin_pack": "{}"}}}})", other));
    Start();
    OpenShop();
    EXPECT_EQ(TextOf("big_sale/BuyButton/Label"), expected);
  }
}

TEST_F(ShopPlayTest, MoreOffersShowsTheRestAndRemovedAdsStayRemoved) {
  Start(11);
  OpenShop();
  EXPECT_FALSE(Lists("tiny_coin_pack"));
  ScrollToEnd();
  Buy("remove_ads");
  EXPECT_FALSE(Lists("remove_ads"));
  // The added rows must include the small pack but must not bring back the row that was just
  // bought.
  Tap("AddMoreRow");
  RestingShot("shop_more");
  EXPECT_TRUE(Lists("tiny_coin_pack"));
  EXPECT_FALSE(Lists("remove_ads"));
  ScrollToEnd();
  Shot("shop_end");
  Tap("PromotionRow/Button");
  WaitForDialog("TransFlowAdListDialog");

  // A new launch shows that the removal was saved and not merely hidden in the open dialog.
  LaunchAtLevel(11);
  OpenShop();
  EXPECT_FALSE(Lists("remove_ads"));
  Tap("ShopDialog/CloseButton");
  WaitForNoDialog();
}

TEST_F(ShopPlayTest, FreeCoinsAreAGiftOnceAndThenTakeAWholeVideo) {
  Start();
  OpenShop();
  // The first tap pays 25 coins without a video, and from then on the label reads WATCH.
  Tap("WatchButton");
  Settle();
  EXPECT_EQ(Coins(), kCoins + 25);
  EXPECT_EQ(TextOf("ButtonText"), "WATCH");

  Tap("WatchButton");
  RestingShot("ad_placard");
  // Skipping the video pays nothing; the next one is watched to its end and brings the total to
  // 50.
  Tap("AdPlacard/SkipButton");
  Settle();
  EXPECT_EQ(Coins(), kCoins + 25);

  Tap("WatchButton");
  Wait(3);
  Settle();
  EXPECT_EQ(Coins(), kCoins + 50);

  Network::SetReachable(false);
  Tap("WatchButton");
  WaitForText("Ads Not Ready");
}

TEST_F(ShopPlayTest, LeavingOffersAVideoFromTheThirdVisitUnlessSomethingWasBought) {
  ConfigureHost(R"({"testConfig": {"sh_sh_cl": 1}})");
  // With one view stored, the visit below is the second and ends without an offer. The next is the
  // third and gets one.
  options.prefs.Set("shop_view_cnt", 1);
  Start();
  OpenShop();
  Back();
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());

  // Twice over: an offer that has closed must not pay for the next one's video.
  for (const int paid : {25, 50}) {
    OpenShop();
    Back();
    RestingShot("shop_close_offer");
    Tap("ShopFreeCoinsDialog/WatchButton");
    Wait(4.2);
    Settle();
    EXPECT_EQ(Coins(), kCoins + paid);
    // Starts another video and leaves at once. No loading may remain, and the next round's total
    // of 50 would expose a late reward.
    Tap("ShopFreeCoinsDialog/WatchButton");
    Back();
    EXPECT_FALSE(SceneNavigator::Instance->IsLoading());
  }

  Network::SetReachable(false);
  OpenShop();
  Back();
  Tap("ShopFreeCoinsDialog/WatchButton");
  WaitForText("Sorry, a video isn't available at this time.");
  EXPECT_EQ(Coins(), kCoins + 50);
  Back();
  Network::SetReachable(true);

  OpenShop();
  // After a purchase, leaving the shop must no longer bring up the offer, even with the network
  // back.
  Buy("vip_bundle");
  Back();
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
}

TEST_F(ShopPlayTest, AShortPlayerIsLedToTheShopWithTheirContext) {
  Start();
  // The context must survive the step from this dialog to the shop: 35 appears in the shop's text
  // and "hint" in its stay-time event.
  DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, ShopDialogContext(1, 2, "hint", 35));
  RestingShot("no_enough_coins");
  Tap("GoButton");
  WaitForText("You need 35 more coins");
  Wait(3);
  Back();
  Wait(1);
  EXPECT_EQ(CountHostCalls(R"("shop_stay_time","hint")"), 1);
}

TEST_F(ShopPlayTest, TheDialogsAndRowsThatNothingOpensWork) {
  Start();
  // The dialog gets no product, so its pay button must not reach the host; the count of zero
  // buyCoins calls below checks that.
  DialogManager::ShowDialog(DialogType::VIPDialog, VIPDialogContext(nullptr, ""));
  RestingShot("vip");
  Tap("PayButton");
  Tap("VIPDialog/CloseButton");
  DialogManager::ShowDialog(DialogType::VIPDailyRewardDialog, VIPDailyRewardDialogContext(50, 2));
  RestingShot("vip_daily");
  Tap("CollectButton");
  WaitForNoDialog();
  EXPECT_EQ(CountHostCalls("buyCoins"), 0);

  // Building and destroying each layout shows that it can be instantiated by itself.
  for (const std::string& path : Content::List("Shop", ".json")) Instantiate(path)->Destroy();
  Instantiate<ShopItem>("Shop/CoinRow")->SetData(PayableUnit::Create("coin_1", 0.99f, 240), "", nullptr);
  Tap("CoinRow/BuyButton");
  DialogManager::ShowDialog(DialogType::PaymentFailedDialog);
  // The row's purchase is still waiting under its sheet and loading dialog. Both are removed so
  // that the retry button can be reached.
  Stage::Root().Find("PurchaseSheet")->Destroy();
  Stage::Root().Find("LoadingDialog")->Destroy();
  RestingShot("payment_failed");
  Tap("RetryButton");
  // One call comes from the row and one from the retry, which must ask for the same product again.
  EXPECT_EQ(CountHostCalls(R"("buyCoins","coin_1")"), 2);
}

}  // namespace
}  // namespace brisvane
