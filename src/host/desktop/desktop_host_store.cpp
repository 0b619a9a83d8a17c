// Billing and gift codes.
#include "engine/net/network.h"
#include "frame/helpers/string_util.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/host_sheet.h"

namespace brisvane {
namespace {

constexpr const char* kRemoveAds = "remove_ads";

// These numbers go to the game as the answer's "code". A gift's "refusal" setting is passed on as
// the same kind of number.
enum Verdict {
  kGranted = 0,
  kNoSuchCode = 101,
  kMalformed = 201,
  kFailed = 301,
  kExpired = 302,
  kUsed = 303
};

const char* MessageOf(int verdict) {
  switch (verdict) {
    case kGranted: return "";
    case kNoSuchCode: return "There is no such gift code.";
    case kMalformed: return "A gift code has only letters and digits.";
    case kExpired: return "This gift code has expired.";
    case kUsed: return "This gift code has already been used.";
    // Covers kFailed and any number from the settings that has no message of its own.
    default: return "This gift code cannot be redeemed right now.";
  }
}

void AnswerPurchase(const std::string& sku, bool paid) {
  Host::Send("PaymentController", paid ? "PaymentSuccess" : "PaymentFailure", sku);
}

}  // namespace

void DesktopHost::ServeStore() {
  Answer("getSkuPrice", [this](const Json& sku) { return settings["prices"][sku.At(0).AsString()]; });
  // Read from the state on each call, so a purchase counts from the moment it is saved.
  Answer("getRemoveAdsUnlocked", [this](const Json&) { return state["owned"][kRemoveAds]; });
  Always("isSubscriptionAvailable", settings["subscriptionsAvailable"]);
  Perform("buyCoins", [this](const Json& sku) { Buy(sku.At(0).AsString()); });
  Perform("verifyGiftCode", [this](const Json& code) { VerifyGiftCode(code.At(0).AsString()); });
}

void DesktopHost::Buy(const std::string& sku) {
  const std::string price = settings["prices"][sku].AsString();
  if (price.empty() || !Network::IsReachable()) {
    ShowHostNotice(price.empty() ? "The store does not sell this." : "The store cannot be reached.");
    return AnswerPurchase(sku, false);
  }
  const auto answer = [this, sku](bool accepted) {
    // Only the removal of ads is recorded, and it counts as paid only if the record was saved. For
    // other products the check stops before Set, and accepting is enough.
    AnswerPurchase(sku, accepted && (sku != kRemoveAds || state.Set("owned", sku, true)));
  };
  HostSheet::Show("PurchaseSheet", answer)
      .With("Product", StringUtil::ToUpper(StringUtil::ReplaceAll(sku, "_", " ")))
      .With("Price", price);
}

void DesktopHost::VerifyGiftCode(const std::string& typed) {
  if (!Network::IsReachable()) return Host::Send("GiftCodeManager", "OnGiftCodeVerificationError", "offline");
  // Typed "abc1" is looked up as "ABC1", so the codes in the settings have to be in capitals.
  const std::string code = StringUtil::ToUpper(typed);
  const int verdict = RedeemGiftCode(code);
  Json answer = Json::Object({{"code", verdict}, {"msg", MessageOf(verdict)}});
  // A refused code is answered without "data".
  if (verdict == kGranted)
    answer.Edit("data").Edit("params").Set("diamond", settings["giftCodes"][code]["coins"]);
  Host::Send("GiftCodeManager", "OnGiftCodeVerificationCallback", answer.Dump());
}

int DesktopHost::RedeemGiftCode(const std::string& code) {
  // The letter is unsigned because isalnum is undefined for negative values. An empty code passes
  // this test and goes on to the lookup.
  if (!std::ranges::all_of(code, [](unsigned char letter) { return std::isalnum(letter); }))
    return kMalformed;
  const Json& gift = settings["giftCodes"][code];
  if (!gift.IsObject()) return kNoSuchCode;
  if (const int refusal = gift["refusal"].AsInt()) return refusal;
  if (state["redeemed"].Has(code)) return kUsed;
  // Saved before it is granted, so a failed write gives no coins.
  return state.Set("redeemed", code, true) ? kGranted : kFailed;
}

}  // namespace brisvane
