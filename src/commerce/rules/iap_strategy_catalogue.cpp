/*
 * Builds the shop's rows and decides which are shown at entry. GetShopOrderList picks a layout by
 * the platform's IsHill, lets AjustOrderList set the visibility of each row from the highest price
 * paid, and then puts the current sale in front, out of reach of that adjustment. The sale follows
 * a stored view count, which RecordShopViewCount advances and building the list does not.
 */
#include "commerce/rules/iap_strategy.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"

namespace brisvane {
namespace {

constexpr const char* kShopViewsKey = "shop_view_cnt";

constexpr size_t kBundlesOnTheHill = 4;
constexpr unsigned kVisitsPerSale = 3;
constexpr unsigned kSalesPerRound = 3;
// On the hill, cheaper rows are hidden from a buyer, and from a newcomer.
constexpr float kHillFloorOfBuyers = 12;
constexpr float kHillFloorOfNewcomers = 4;
// Whoever has paid this much is shown the rows of that price again.
constexpr float kTopCoinPrice = 19;
constexpr float kTopBundlePrice = 49;

PayableUnit Bundle(const char* sku, float price, int credits, int hints, const char* name,
                   bool shown = true) {
  return PayableUnit::Create(sku, price, credits, shown, PayableUnit::kPackBanner, name, 0, hints);
}

PayableUnit Coins(const char* sku, float price, int credits, const char* extra, bool shown) {
  return PayableUnit::Create(sku, price, credits, shown, "", extra);
}

// The flag that ends each row is its visibility for a player who has paid nothing; IsShownAtEntry
// may override it after a purchase.
std::vector<PayableUnit> StandardLayout() {
  return {Bundle("vip_bundle", 99.99f, 40000, 80, "VIP Bundle", true),
          Bundle("giant_bundle", 49.99f, 18000, 60, "Giant Bundle", true),
          Bundle("mega_bundle", 24.99f, 8000, 45, "Mega Bundle", false),
          Bundle("super_bundle", 12.99f, 3800, 30, "Super Bundle", false),
          Bundle("big_bundle", 6.99f, 1850, 20, "Big Bundle", false),
          Bundle("beginner_bundle", 2.99f, 1000, 10, "Beginner's Bundle", false),
          Coins("mega_coin_pack", 39.99f, 13500, "40% More!", true),
          Coins("large_coin_pack", 19.99f, 6240, "30% More!", true),
          Coins("medium_coin_pack", 9.99f, 2940, "20% More!", false),
          Coins("small_coin_pack", 4.99f, 1340, "10% More!", false),
          Coins("tiny_coin_pack", 0.99f, 240, "", false)};
}

std::vector<PayableUnit> HillLayout() {
  std::vector<PayableUnit> list = StandardLayout();
  // Cuts by position, keeping the rows from vip_bundle to super_bundle, so reordering
  // StandardLayout also changes the hill.
  list.resize(kBundlesOnTheHill);
  const bool buyer = IapStrategy::GetIsPurchased();
  for (PayableUnit& unit : list) unit.IsEnterShow = !buyer || unit.Price >= kHillFloorOfBuyers;
  return list;
}

bool IsShownAtEntry(const PayableUnit& unit, float paid, bool hill) {
  if (hill && paid <= 0 && unit.Price < kHillFloorOfNewcomers) return false;
  // Comes before the price rules, so a beginner pack that was bought stays hidden whatever has
  // been paid.
  if (unit.IsBeginnerUnit() && IapStrategy::IsBeginnerPackItemPurchased()) return false;
  if (paid <= 0) return unit.IsEnterShow;

  const bool dearer = unit.Price > paid;
  // The lower of the two reaches a threshold only if both the row's price and the amount paid do.
  const float lower = std::min(paid, unit.Price);
  if (!hill && unit.IsCoinUnit()) return dearer || (lower >= kTopCoinPrice && !unit.IsEnterShow);
  // After 12.99 was paid, mega_bundle at 24.99 shows as dearer and big_bundle at 6.99 is hidden.
  // After 99.99 nothing is dearer, yet giant_bundle still shows, since the lower price, 49.99, is
  // at least 49.
  if (unit.IsPackUnit()) return dearer || lower >= kTopBundlePrice;
  return unit.IsEnterShow;
}

}  // namespace

std::vector<PayableUnit> IapStrategy::GetShopOrderList() {
  const bool hill = Reg::PlatformAPI->IsHill();
  std::vector<PayableUnit> list = hill ? HillLayout() : StandardLayout();
  // Added before AjustOrderList, so this row goes through the same visibility rules as the others.
  if (!hill && !Reg::PlatformAPI->IsAdFreeUser()) list.push_back(PayableUnit::Create("remove_ads", 6.99f, 0));
  AjustOrderList(list);
  list.insert(list.begin(), GetFirstOrder());
  return list;
}

PayableUnit IapStrategy::GetFirstOrder() {
  // The hill rotates through the first three, the standard layout through the last three.
  const std::array sales{Bundle("super_large_sale", 29.99f, 12000, 50, "Super Large Sale"),
                         Bundle("big_sale", 19.99f, 8000, 40, "Big Sale"),
                         Bundle("lucky_sale", 12.99f, 5000, 30, "Lucky Sale"),
                         Bundle("special_sale", 9.99f, 3000, 30, "Special Sale")};
  // With 7 views, 7 / 3 % 3 is 2: lucky_sale on the hill, special_sale otherwise. At 9 views the
  // round starts again. The turn stays within 0 to 2, so turn + 1 cannot pass the last sale.
  const unsigned turn = static_cast<unsigned>(GetShopViewCount()) / kVisitsPerSale % kSalesPerRound;
  return sales[Reg::PlatformAPI->IsHill() ? turn : turn + 1];
}

// Reads the IsEnterShow that it overwrites, so it expects a freshly built list; a second pass
// would start from the results of the first.
void IapStrategy::AjustOrderList(std::vector<PayableUnit>& list) {
  const float paid = GetHighestPurchasedOrderPrice();
  const bool hill = Reg::PlatformAPI->IsHill();
  for (PayableUnit& unit : list) unit.IsEnterShow = IsShownAtEntry(unit, paid, hill);
}

void IapStrategy::RecordShopViewCount() {
  CPlayerPrefs::AddInt(kShopViewsKey);
  CPlayerPrefs::Save();
}

int IapStrategy::GetShopViewCount() { return CPlayerPrefs::GetInt(kShopViewsKey); }

}  // namespace brisvane
