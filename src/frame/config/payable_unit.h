#pragma once

#include "frame/prelude.h"

namespace brisvane {

// One thing that can be bought.
struct PayableUnit {
  static constexpr const char* kPackBanner = "Item_Pack";

  // A row of the shop.
  static PayableUnit Create(std::string sku, float price, int credits, bool isEnterShow = true,
                            std::string banner = {}, std::string bouns = {}, int bombs = 0, int hints = 0,
                            int bigHints = 0, int limitTime = 0);
  // Limited-time offers.
  static PayableUnit Create(std::string sku, float price, float oldPrice, int credits, int hints,
                            int limitTime, int off, std::string title);
  static PayableUnit Create(std::string sku, float price, int credits, int hints, int limitTime, int off,
                            std::string title);
  // A product that pays out by its own rules, as the banks do.
  static PayableUnit Create(std::string sku, float price);
  static PayableUnit Create(std::string sku, float price, bool isLevelOrder, int freeLevels,
                            bool isEnterShow);

  static bool Equals(const PayableUnit& a, const PayableUnit& b) { return a.Sku == b.Sku; }
  static std::string ConvertSku(std::string sku) { return sku; }
  static bool IsBeginnerSku(std::string_view sku);

  bool IsNoAdUnit() const { return Sku == "no_ads" || Sku == "remove_ads"; }
  bool IsBeginnerUnit() const { return IsBeginnerSku(Sku); }
  bool IsPackUnit() const { return Banner == kPackBanner; }
  bool IsCoinUnit() const {
    return !IsPackUnit() && Credits > 0 && Hints == 0 && Bombs == 0 && BigHints == 0;
  }
  void SetIsEnterShow(bool flag) { IsEnterShow = flag; }

  std::string Sku{};
  // In US dollars.
  float Price = 0;
  int Credits = 0;
  std::string Title{};
  int Bombs = 0;
  // Granted as free bombs. Bombs and BigHints are only shown.
  int Hints = 0;
  int BigHints = 0;
  std::string Banner{};
  // A bundle's name, or how much extra a coin pack holds.
  std::string Bouns{};
  // Visible before the player asks the shop for more.
  bool IsEnterShow = false;
  bool IsLevelOrder = false;
  int FreeLevels = 0;
  // In hours.
  int LimitTime = 0;
  float OldPrice = 0;
  // Shown as "3X".
  int Off = 0;
};

}  // namespace brisvane
