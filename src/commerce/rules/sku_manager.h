/*
 * Describes a store product as plain data, with defaults that leave an unfilled one invalid and
 * disabled.
 */
#pragma once

#include "frame/prelude.h"

namespace brisvane {

enum class SkuType { Invalid, RemoveAds, Price };

struct SkuInfo {
  bool HasExtra() const { return Extra > 0; }
  // A negative amount is a marker and not a quantity, so test this before adding Diamonds to a
  // balance.
  bool IsInfiniteCoins() const { return Diamonds < 0; }

  std::string Sku{};
  SkuType Type = SkuType::Invalid;
  float Price = 0;
  float Extra = 0;
  int Diamonds = 0;
  int State = 0;
  bool IsEnabled = false;
  bool NoAds = false;
  int index = 0;
  bool HasResult = false;
};

// The store's plain coin products. The shop sells IapStrategy's catalogue.
struct SkuManager {
  // The number becomes the suffix: 5 gives "coin_5".
  static std::string GetSku(int n) { return fmt::format("coin_{}", n); }
  static std::vector<SkuInfo> GetAllSkuInfos();
  static SkuInfo GetRemoveAdsSkuInfo();
};

}  // namespace brisvane
