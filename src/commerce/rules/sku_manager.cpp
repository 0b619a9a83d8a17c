/*
 * Builds the list of coin products from fixed prices and amounts, then fills in the fields they
 * share and asks the platform which of them remove ads.
 */
#include "commerce/rules/sku_manager.h"

#include "frame/reg.h"

namespace brisvane {

std::vector<SkuInfo> SkuManager::GetAllSkuInfos() {
  // Diamonds are 240 for each unit of the sku's number, raised by Extra: coin_5 gives 5 * 240 *
  // 1.1 = 1320.
  std::vector<SkuInfo> infos{
      {.Sku = GetSku(1), .Price = 0.99f, .Diamonds = 240},
      {.Sku = GetSku(3), .Price = 2.99f, .Diamonds = 720},
      {.Sku = GetSku(5), .Price = 4.99f, .Extra = 0.1f, .Diamonds = 1320},
      {.Sku = GetSku(10), .Price = 9.99f, .Extra = 0.2f, .Diamonds = 2880, .State = 1},
      {.Sku = GetSku(20), .Price = 19.99f, .Extra = 0.3f, .Diamonds = 6240},
      {.Sku = GetSku(50), .Price = 49.99f, .Extra = 0.5f, .Diamonds = 18000, .State = 2},
  };
  for (int index = 0; SkuInfo & info : infos) {
    info.Type = SkuType::Price;
    info.IsEnabled = true;
    info.NoAds = Reg::PlatformAPI->IsNoAdsPriceSku(info.Sku);
    // Counts from 1 in list order, so moving a row renumbers the products.
    info.index = ++index;
  }
  return infos;
}

SkuInfo SkuManager::GetRemoveAdsSkuInfo() {
  return {.Sku = "remove_ads",
          .Type = SkuType::RemoveAds,
          .Price = 1.99f,
          .IsEnabled = !Reg::PlatformAPI->IsAdFreeUser()};
}

}  // namespace brisvane
