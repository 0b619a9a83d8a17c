/*
 * Keeps the record of purchases in the preferences as two entries: a flag that something was
 * bought, and a JSON list of sku and price pairs. SetPurchased writes the flag and
 * RecordPurchasedSKU appends to the list. The queries rebuild the list as units on each call and
 * scan it, and they find nothing until the flag is set, so a recorded sku counts only once both
 * have been called.
 */
#include "commerce/rules/iap_strategy.h"
#include "frame/storage/cplayer_prefs.h"

namespace brisvane {
namespace {

constexpr const char* kPurchasedKey = "is_purchased";
constexpr const char* kHistoryKey = "iap_purchased_sku_list";
constexpr const char* kPropConsumedKey = "is_prop_cosm";
constexpr const char* kVideosWatchedKey = "video_ad_watch_cnt";

// Text that does not parse gives a default Json, so callers need no path for failure.
Json StoredHistory() { return Json::Parse(CPlayerPrefs::GetString(kHistoryKey)).value_or(Json()); }

std::vector<PayableUnit> Purchases() {
  std::vector<PayableUnit> purchases;
  if (!IapStrategy::GetIsPurchased()) return purchases;
  const Json history = StoredHistory();
  for (const Json& entry : history.Items()) {
    purchases.push_back(PayableUnit::Create(entry["sku"].AsString(), entry["price"].AsFloat()));
  }
  return purchases;
}

// Widened as it is, 4.99 would be written as 4.989999771118164.
Json ShortestNumber(float price) { return Json::Parse(fmt::format("{}", price)).value_or(0); }

}  // namespace

bool IapStrategy::GetIsPurchased() { return CPlayerPrefs::GetBool(kPurchasedKey); }

void IapStrategy::SetPurchased() {
  // Limits the reset of the guide's trigger count to the first purchase.
  if (GetIsPurchased()) return;
  CPlayerPrefs::SetBool(kPurchasedKey, true);
  CPlayerPrefs::Save();
  ResetIAPGuideTriggerTimes();
}

void IapStrategy::RecordPurchasedSKU(const std::string& sku, float price) {
  Json history = StoredHistory();
  // Appended without a look for duplicates: the same sku bought twice is listed twice.
  history.Add(Json::Object({{"sku", sku}, {"price", ShortestNumber(price)}}));
  CPlayerPrefs::SetString(kHistoryKey, history.Dump());
  CPlayerPrefs::Save();
}

float IapStrategy::GetHighestPurchasedOrderPrice() {
  float highest = 0;
  // Starting from 0, this gives 0 for a player without purchases.
  for (const PayableUnit& unit : Purchases()) highest = std::max(highest, unit.Price);
  return highest;
}

bool IapStrategy::IsBeginnerPackItemPurchased() {
  return std::ranges::any_of(Purchases(), &PayableUnit::IsBeginnerUnit);
}

bool IapStrategy::IsPurchasedOrderAbovePrice(float comparePrice) {
  return std::ranges::any_of(Purchases(),
                             [&](const PayableUnit& unit) { return unit.Price >= comparePrice; });
}

bool IapStrategy::IsPurchasedOrderContainSKu(std::string_view sku) {
  return std::ranges::count(Purchases(), sku, &PayableUnit::Sku) > 0;
}

bool IapStrategy::GetIsPropCosumed() { return CPlayerPrefs::GetBool(kPropConsumedKey); }

void IapStrategy::SetPropCosumed() {
  CPlayerPrefs::SetBool(kPropConsumedKey, true);
  CPlayerPrefs::Save();
}

int IapStrategy::VideoAdWatchCount() { return CPlayerPrefs::GetInt(kVideosWatchedKey); }

}  // namespace brisvane
