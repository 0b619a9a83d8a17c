/*
 * Fills the shop's rows from a PayableUnit. SetData stores the unit, binds the click action to the
 * row's buttons and calls UpdateView, which each kind of row answers with its own pictures and
 * banner. Dispose undoes the binding when the shop closes. ShopItem stands apart: it keeps no unit
 * and starts the payment itself.
 */
#include "commerce/shop/shop_rows.h"

#include "commerce/payment/payment_controller.h"
#include "commerce/rules/analytics.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

// The look of a bundle, found by comparing name with the unit's Bouns text. The two must match
// exactly, capitals and spaces included.
struct BundleLook {
  std::string_view name;
  int picture;
  // Empty for no banner.
  const char* banner;
};

constexpr BundleLook kBundleLooks[] = {
    {"Beginner's Bundle", 0, "Sale"},
    {"Big Bundle", 1, ""},
    {"Super Bundle", 2, "Most\nPopular"},
    {"Big Sale", 2, ""},
    {"Lucky Sale", 2, ""},
    {"Special Sale", 2, ""},
    {"Super Large Sale", 2, ""},
    {"Mega Bundle", 3, ""},
    {"Giant Bundle", 4, ""},
    {"VIP Bundle", 5, "Best\nValue"},
};

// From each of these amounts on, the heap of coins is a size larger.
constexpr int kHeapSteps[] = {1000, 2500, 6000, 13000};

std::string HeapPicture(int credits) {
  // Counts the steps reached and adds 1: 999 credits give coins_1, 1000 give coins_2, and 7000
  // pass three steps and give coins_4. Another step in the table needs another picture.
  return fmt::format("Art/icons/coins_{}",
                     1 + std::ranges::count_if(kHeapSteps, [&](int step) { return credits >= step; }));
}

void ShowBanner(const Component& row, const std::string& text) {
  row.Find("Banner")->SetActive(!text.empty());
  row.Find<Text>("BannerText")->SetText(text);
}

// Reveals the rows that the shop holds back at first.
class ShopAddMoreItem final : public Component {
  void Created() override {
    Find<Button>("")->clicked.Add(this, [] {
      // ShopDialog listens for this event and does the revealing, so the row needs no link to the
      // dialog.
      Reg::EventDispatcher.DispatchEvent(AppEventType::SHOW_ALL_BUY_ITEM);
      Reg::PlatformAPI->ReportRealTimeEvent("shop", "add_more_clk", "");
    });
  }
};

}  // namespace

REGISTER_COMPONENT(ShopBuyItem);
REGISTER_COMPONENT(ShopPackageItem);
REGISTER_COMPONENT(ShopVIPItem);
REGISTER_COMPONENT(ShopRemoveItem);
REGISTER_COMPONENT(ShopItem);
REGISTER_COMPONENT(ShopNeedCoinsItem);
REGISTER_COMPONENT(ShopAddMoreItem);

void ShopRow::SetData(PayableUnit unit, std::string priceText, Action action) {
  // Just the label is set here; the other overload does the rest, and so the VIP row can use that
  // one without a price.
  Find<Text>("BuyButton/Label")->SetText(std::move(priceText));
  SetData(std::move(unit), std::move(action));
}

void ShopRow::SetData(PayableUnit unit, Action action) {
  // Stored before UpdateView, which reads the unit from this field.
  payableUnit = std::move(unit);
  // Without this, a second SetData would add a further handler and one click would run both
  // actions.
  Unbind();
  for (Button* button : GetNode().AllBelow<Button>()) button->clicked.Add(this, action);
  UpdateView();
}

void ShopRow::Dispose() {
  Unbind();
  for (Particles* particles : GetNode().AllBelow<Particles>()) particles->Stop();
}

void ShopRow::Unbind() {
  // Handlers are removed by owner, so this works only while SetData adds them with this same row
  // as their owner.
  for (Button* button : GetNode().AllBelow<Button>()) button->clicked.Remove(this);
}

void ShopRow::ShowContents() {
  Find<Text>("Credits")->SetNumber(payableUnit.Credits);
  Find<Text>("Bonus")->SetText(payableUnit.Bouns);
  const std::pair<const char*, int> extras[] = {
      {"Bombs", payableUnit.Bombs}, {"Hints", payableUnit.Hints}, {"BigHints", payableUnit.BigHints}};
  for (const auto& [name, count] : extras) {
    const Handle<Node> extra = Find(name);
    // An extra that the product lacks is hidden, so its "x 0" does not show.
    extra->SetActive(count > 0);
    extra->Find<Text>("Count")->SetText(fmt::format("x {}", count));
  }
}

void ShopBuyItem::UpdateView() {
  ShowContents();
  ShowBanner(*this, payableUnit.Banner);
  Find("Bonus")->SetActive(!payableUnit.Bouns.empty());
  Find("CoinCount")->SetActive(payableUnit.Credits > 0);
  Find("RemoveAdText")->SetActive(payableUnit.IsNoAdUnit());
  // A no-ad product gets its own picture even if it also brings coins, and the coin count then
  // still appears.
  Find<Image>("Picture")->SetPicture(payableUnit.IsNoAdUnit() ? "Art/icons/no_ads"
                                                              : HeapPicture(payableUnit.Credits));
}

void ShopPackageItem::UpdateView() {
  ShowContents();
  const Handle<Image> packageIcon = Find<Image>("Picture");
  const auto look = std::ranges::find(kBundleLooks, payableUnit.Bouns, &BundleLook::name);
  // A bundle without an entry keeps the banner and picture of its template. "Big Sale" has one, so
  // it gets bundle_2 and its banner is hidden.
  if (look != std::end(kBundleLooks)) {
    ShowBanner(*this, look->banner);
    packageIcon->SetPicture(fmt::format("Art/icons/bundle_{}", look->picture));
  }
  // Comes after the picture is chosen, since the size is taken from it.
  packageIcon->SetNativeSize();
}

void ShopItem::SetData(const PayableUnit& unit, const std::string& priceText, Action action) {
  // An empty price falls back to the unit's own in dollars: 4.99 becomes "$ 4.99", and 5 becomes
  // "$ 5.00".
  Find<Text>("BuyButton/Label")->SetText(priceText.empty() ? fmt::format("$ {:.2f}", unit.Price) : priceText);
  Find<Text>("Credits")->SetNumber(unit.Credits);
  Find<Image>("Picture")->SetPicture(HeapPicture(unit.Credits));
  Find("NoAdFlag")->SetActive(Reg::PlatformAPI->IsNoAdsPriceSku(unit.Sku));
  Signal<>& clicked = Find<Button>("BuyButton")->clicked;
  // Drops the handler of an earlier SetData, so that one click does not start two payments.
  clicked.Remove(this);
  // Unit and action are copied into the handler, which outlives the references given to this call.
  clicked.Add(this, [unit, action] {
    PaymentController::Instance->GotoPayment(unit);
    Reg::PlatformAPI->ReportEvent("shop", "click", unit.Sku);
    UserBehaviorUtil::TrackUserBehavior("shop", "click", unit.Sku);
    if (action) action();
  });
}

}  // namespace brisvane
