#pragma once

#include "frame/config/payable_unit.h"
#include "frame/prelude.h"

namespace brisvane {

// What is for sale, what has been bought, and when to show the limited-time offer (the "hill" or
// "IAP guide"). All of its state is in the preferences.
class IapStrategy {
 public:
  static constexpr int IAP_GUIDE_VALID_TIME = 172800;

  static void Init() {}

  // The shop's rows, led by the sale of this visit.
  static std::vector<PayableUnit> GetShopOrderList();
  static PayableUnit GetFirstOrder();
  // Puts forward what costs more than the player has ever paid, and hides the rest at entry.
  static void AjustOrderList(std::vector<PayableUnit>& list);
  static void RecordShopViewCount();
  static int GetShopViewCount();
  static std::string GetSkuByPlatform(std::string sku) { return sku; }

  // The history counts as empty until SetPurchased has been called.
  static bool GetIsPurchased();
  static void SetPurchased();
  static void RecordPurchasedSKU(const std::string& sku, float price);
  static float GetHighestPurchasedOrderPrice();
  static float GetPurchasedMax() { return GetHighestPurchasedOrderPrice(); }
  static bool IsBeginnerPackItemPurchased();
  static bool IsPurchasedOrderAbovePrice(float comparePrice);
  static bool IsPurchasedOrderContainSKu(std::string_view sku);
  static bool GetIsPropCosumed();
  static void SetPropCosumed();
  static int VideoAdWatchCount();

  // Opens the offer's window on the server's clock for `limitTime` hours, or 48 without a limit. A
  // window that is open for the same product is not extended.
  static void RecordIAPGuideEndTime(int limitTime, const std::optional<PayableUnit>& payableUnit);
  static void ResetIAPGuideEndTime();
  static bool IsInIAPGuideShowTime();
  static int GetIAPGuideEndTime();
  static std::string GetIAPGuideTimeLeft();

  // Whether the offer is due on the home screen, or in a level.
  static bool ShowShowHomeHillGuide();
  static bool ShouldShowHillGuide();
  static void RecordHillShow();
  static void RecordHomeHillGuideTime();
  static void SetCurrentGuideIap(const PayableUnit& unit);
  // 2 for a buyer, 1 on the host's dearer price ladder, else 0.
  static int GetHillHeight();

  // Automatic showings since the first purchase, or ever before it. They pick the product.
  static void RecordIAPGuideTriggerTimes();
  static void ResetIAPGuideTriggerTimes();
  static int GetIAPGuideTriggerTimes();

  // At start-up: after a day away, the "day" counters below start again.
  static void ArrivalDoor();
  static void AddHillShowTimes();
  static void AddPlayedLevelDay();
  static int GetPlayedLevelDay();
  static int GetHillShowTimesDay();
  static int GetHillShowTimesTotal();

  static void SetIapGuideSource(const std::string& source);
  static std::string GetIapGuideSource();
  static void SetIAPGuideEnabelShow(bool flag);
  static bool IAPGuideEnableShow();
  static void SetIAPGuideTriggered();
  static bool GetIsIAPGuideTriggered();
};

}  // namespace brisvane
