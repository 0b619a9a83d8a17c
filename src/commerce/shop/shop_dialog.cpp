/*
 * Builds the shop's list of products and follows it through purchases until the dialog closes.
 * Initialize fetches the products and UpdateView turns them into rows, some of them hidden; the
 * SHOW_ALL_BUY_ITEM event reveals more, and PaymentSucceed hides what no longer applies. A click
 * on a row leads to the payment controller or, for VIP, to a dialog of its own. Closing may first
 * lead to the offer of coins for a video.
 */
#include "commerce/payment/payment_controller.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/iap_strategy.h"
#include "commerce/shop/shop_contexts.h"
#include "commerce/shop/shop_rows.h"
#include "frame/config/test_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/time/time_util.h"
#include "liveops/promotion/promotion_entries.h"
#include "liveops/promotion/trans_flow_ad_list_dialog.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "liveops/rules/trf_ad_log.h"

namespace brisvane {
namespace {

constexpr int kVisitsBeforeCloseOffer = 2;

// The store's prices, or else dollars throughout, so that two currencies never stand side by side.
std::vector<std::string> PriceLabels(const std::vector<PayableUnit>& units) {
  std::vector<std::string> labels;
  for (const PayableUnit& unit : units) labels.push_back(Reg::PlatformAPI->GetSkuPrice(unit.Sku));
  // One missing price is enough to switch the whole list: "€1.99", "" and "€9.99" become three
  // dollar prices. Labels keep the order and number of the units, since UpdateView pairs them by
  // index.
  if (std::ranges::count(labels, "") > 0) std::ranges::transform(units, labels.begin(), ShopRow::DollarPrice);
  return labels;
}

// Null for a product that this player is not offered.
const char* RowTemplateOf(const PayableUnit& unit) {
  IPlatformAPI& host = *Reg::PlatformAPI;
  // Packs are settled first, so a pack keeps its row even if it also removes ads. The beginner
  // pack disappears once it has been bought.
  if (unit.IsPackUnit()) {
    return unit.IsBeginnerUnit() && IapStrategy::IsBeginnerPackItemPurchased() ? nullptr : "Shop/PackageRow";
  }
  if (unit.Sku == SKU_VIP) return host.IsSubscriptionAvailable() ? nullptr : "Shop/VipRow";
  // An active IsSubscriptionAvailable drops the no-ad products as well as the VIP row, while
  // IsAdFreeUser drops the no-ad products alone.
  if (unit.IsNoAdUnit() && (host.IsAdFreeUser() || host.IsSubscriptionAvailable())) return nullptr;
  return "Shop/BuyRow";
}

class ShopDialog final : public StoryIpadAdaptedOpeDialogBaseOf<ShopDialogContext> {
  DialogType GetDialogType() const override { return DialogType::ShopDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    purchaseProps = IapStrategy::GetShopOrderList();
    OnClick("CloseButton", &ShopDialog::OnCloseClicked);
    Reg::EventDispatcher.AddEventListener(AppEventType::SHOW_ALL_BUY_ITEM, HANDLER(ShowAllBuyItem));
    Reg::EventDispatcher.AddEventListener(AppEventType::PaymentSucceed, HANDLER(OnPaymentSucceed));
    UpdateView();
    FirebaseAnalyticsUtil::recordUserBehavior("Store_show");
    // The context may be null, which leaves the name empty and the visit untimed. The name is
    // copied because Destroyed needs it at the very end.
    if (dialogContext) logName = dialogContext->LogName;
    if (!logName.empty()) statLogTime = TimeUtil::GetCurrentUnixTimeStamp();
    // Recorded before ArmCloseOffer reads the count, so this visit has been noted by then. Counts
    // of 1 and 2 do not arm the offer; 3 does.
    IapStrategy::RecordShopViewCount();
    ArmCloseOffer();
  }

  void ArmCloseOffer() {
    isShowVideoOnClose =
        TestHelper::ShouldShowShopClose() && IapStrategy::GetShopViewCount() > kVisitsBeforeCloseOffer;
    // The template and the video are requested while the player is still in the shop, to give them
    // time to arrive before the offer opens.
    if (!isShowVideoOnClose) return;
    CacheManager::PreloadDialogTemplate("ShopFreeCoinsDialog");
    AppHintRewardAd::ShopCloseFreeCoins.LoadAd();
  }

  void UpdateView() {
    list = Find("Rows");
    // Clears the earlier rows, so that filling the list again does not double them.
    list->DestroyChildren();
    if (dialogContext && dialogContext->NeedCoins > 0) {
      Instantiate<ShopNeedCoinsItem>("Shop/NeedCoinsRow", list)->SetCoins(dialogContext->NeedCoins);
    }
    const std::vector<std::string> prices = PriceLabels(purchaseProps);
    for (size_t i = 0; i < purchaseProps.size(); ++i) AddProduct(purchaseProps[i], prices[i]);
    // On a Hill platform this handle stays null, which is why ShowAllBuyItem tests it before use.
    if (!Reg::PlatformAPI->IsHill()) addMoreItem = Instantiate("Shop/AddMoreRow", list);
    newIdeaItem = Instantiate("Shop/NewIdeaRow", list);
    newIdeaItem->SetActive(false);
    AddPromotionEntry();
  }

  void AddProduct(const PayableUnit& unit, const std::string& price) {
    const char* path = RowTemplateOf(unit);
    if (!path) return;
    const auto row = Instantiate<ShopRow>(path, list);
    row->GetNode().SetName(unit.Sku);
    // Products not meant for the first view still get a row, just a hidden one, because
    // ShowAllBuyItem can reveal only rows that exist.
    row->SetActive(unit.IsEnterShow);
    // The VIP row shows no price from here and does not start a payment; its click opens the VIP
    // dialog.
    if (unit.Sku == SKU_VIP) return row->SetData(unit, Guard([this] { OpenVipDialog(); }));
    // The unit is captured by value, so the action does not depend on the reference passed to this
    // call.
    row->SetData(unit, price, [unit] { BuyItem(unit); });
  }

  void AddPromotionEntry() {
    transferAdEntryItem = Instantiate<TrfAdEntryItem>("Shop/PromotionRow", list);
    transferAdEntryItem->SetActive(false);
    transferAdEntryItem->SetButtonAction([] {
      TransFlowAdListDialog::ShowDialog();
      TrfAdLog::LogTrfRwdAdEntryClick(TrfAdLog::TYPE_SHOP_ENTRY);
    });
    // Whether the entry may appear is decided now but applied in ShowAllBuyItem; until then the
    // row is hidden in either case.
    isShowTrfAdEntry = TransferFlowAdManager::IsShopEntryShowTrfAd();
  }

  static void BuyItem(const PayableUnit& unit) { PaymentController::Instance->GotoPayment(unit); }

  void OpenVipDialog() {
    std::string from = dialogContext ? fmt::format("{}_{}", Context().PageId, Context().ActionId) : "";
    DialogManager::ShowDialog(DialogType::VIPDialog,
                              VIPDialogContext(Guard([this] { Close(); }), std::move(from)));
  }

  void ShowAllBuyItem() {
    for (ShopRow* row : list->AllBelow<ShopRow>()) {
      // The VIP row keeps whatever state AddProduct gave it.
      if (row->Unit().Sku == SKU_VIP) continue;
      // The ad-free state is asked again here, as the player may have bought it since the rows
      // were made.
      row->SetActive(!row->Unit().IsNoAdUnit() || !Reg::PlatformAPI->IsAdFreeUser());
    }
    if (addMoreItem) addMoreItem->SetActive(false);
    newIdeaItem->SetActive(true);
    transferAdEntryItem->SetActive(isShowTrfAdEntry);
  }

  void OnPaymentSucceed(const PurchaseEvent& event) {
    const PayableUnit& bought = event.First;
    for (ShopRow* row : list->AllBelow<ShopRow>()) {
      const PayableUnit& unit = row->Unit();
      // Matching goes by kind and not by Sku, so buying one no-ad product hides the rows of the
      // others too.
      if ((bought.IsNoAdUnit() && unit.IsNoAdUnit()) || (bought.IsBeginnerUnit() && unit.IsBeginnerUnit())) {
        row->SetActive(false);
      }
    }
    if (bought.IsNoAdUnit()) Reg::PlatformAPI->ReportRealTimeEvent("no_ad", "shop", "success");
    // Any purchase cancels the offer of free coins, even one that hides no row.
    isShowVideoOnClose = false;
  }

  void OnCloseClicked() {
    OnEscapeClose();
    FirebaseAnalyticsUtil::recordUserBehavior("Store_close");
  }

  // With the offer armed, the close action is handed on to it and does not run here. Otherwise the
  // action runs, and the countdown event is sent just when there is neither an offer nor an
  // action. The action is copied first because Close may end the context.
  void OnEscapeClose() override {
    const Action closeAction = dialogContext ? dialogContext->CloseAction : nullptr;
    Close();
    if (isShowVideoOnClose) {
      DialogManager::ShowDialog(DialogType::ShopFreeCoinsDialog, ShopFreeCoinsDialogContext(closeAction),
                                DialogShowOption::TOAST);
    } else if (closeAction) {
      closeAction();
    } else {
      Reg::EventDispatcher.DispatchEvent(AppEventType::RESUME_TIMER_COUNTDOWN);
    }
  }

  void WillClose() override {
    // Cuts the rows' click handlers and stops their particles while the list is still there to be
    // walked.
    for (ShopRow* row : list->AllBelow<ShopRow>()) row->Dispose();
  }

  void Destroyed() override {
    if (logName.empty()) return;
    // A visit opened at second 1000 and destroyed at 1045 is reported as "45".
    const int seconds = TimeUtil::GetCurrentUnixTimeStamp() - statLogTime;
    Reg::PlatformAPI->ReportRealTimeEvent("shop_stay_time", logName, std::to_string(seconds));
  }

  std::vector<PayableUnit> purchaseProps;
  Handle<Node> list;
  Handle<Node> addMoreItem;
  Handle<Node> newIdeaItem;
  Handle<TrfAdEntryItem> transferAdEntryItem;
  std::string logName;
  int statLogTime = 0;
  bool isShowVideoOnClose = false;
  bool isShowTrfAdEntry = false;
};

REGISTER_COMPONENT(ShopDialog);

}  // namespace
}  // namespace brisvane
