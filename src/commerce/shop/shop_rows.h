// The rows of the shop; their templates lie under Shop/.
#pragma once

#include "frame/config/payable_unit.h"
#include "frame/prelude.h"

namespace brisvane {

inline constexpr const char* SKU_VIP = "vip_membership";

// A product. The whole row is a button, and so is its "BuyButton".
class ShopRow : public Component {
 public:
  void SetData(PayableUnit unit, std::string priceText, Action action);
  void SetData(PayableUnit unit, Action action);
  const PayableUnit& Unit() const { return payableUnit; }
  const std::string& PriceText() const { return Find<Text>("BuyButton/Label")->GetText(); }
  void Dispose();

  static std::string DollarPrice(const PayableUnit& unit) { return fmt::format("${:.2f}", unit.Price); }

 protected:
  virtual void UpdateView() {}
  // The coins, the bonus line, and each extra of which there is any.
  void ShowContents();

  PayableUnit payableUnit;

 private:
  void Unbind();
};

// A coin pack, or the removal of ads.
class ShopBuyItem final : public ShopRow {
  void UpdateView() override;
};

// A bundle or a sale.
class ShopPackageItem final : public ShopRow {
  void UpdateView() override;
};

// The membership row: all it shows is in its template.
class ShopVIPItem final : public ShopRow {};
// A row of its own for the removal of ads, which the shop never makes: a ShopBuyItem sells it.
class ShopRemoveItem final : public ShopRow {};

// A coin pack that buys itself.
class ShopItem final : public Component {
 public:
  // An empty `priceText` gives the dollar price.
  void SetData(const PayableUnit& unit, const std::string& priceText, Action action);
};

class ShopNeedCoinsItem final : public Component {
 public:
  void SetCoins(int coins) { Find<Text>("Message")->SetText(fmt::format("You need {} more coins", coins)); }
};

}  // namespace brisvane
