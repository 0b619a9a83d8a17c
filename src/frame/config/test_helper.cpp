/*
 * Answers feature switches and picks which purchase offer to show. A switch goes through IsOn to
 * GetConfig, which parses the host's configuration text, or the shipped one when the host's is
 * empty, and takes one key out of it. No parsed result is kept here, so each lookup parses its
 * text again. The offers do not come from that configuration: they are tables in code, stepped
 * through by the count of showings that GameHooks reports.
 */
#include "frame/config/test_helper.h"

#include "frame/game_hooks.h"
#include "frame/helpers/engine_util.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

constexpr unsigned kShowingsPerOffer = 2;
constexpr int kDefaultDiscount = 150;

// The list must not be empty, as its size is the divisor. With three offers, counts 0 and 1 give
// the first, 2 and 3 the second, 4 and 5 the third, and 6 starts over.
PayableUnit OfferInTurn(const std::vector<PayableUnit>& offers) {
  const auto showings = static_cast<unsigned>(GameHooks::Get().iapGuideTriggerTimes());
  return offers[showings / kShowingsPerOffer % offers.size()];
}

// Text that does not parse counts as a default Json instead of raising an error.
Json ValueIn(std::string_view configuration, std::string_view key) {
  return Json::Parse(configuration).value_or(Json())[key];
}

}  // namespace

Json TestHelper::GetConfig(std::string_view key) {
  const std::string configuration = Reg::PlatformAPI->GetTestConfig();
  // The choice is between whole texts: a key that a non-empty host configuration lacks is not
  // looked up in the shipped one.
  return configuration.empty() ? GetDefaultConfig(key) : ValueIn(configuration, key);
}

Json TestHelper::GetDefaultConfig(std::string_view key) {
  return ValueIn(GetReContent(Content::TryText("Levels/rdcfg").value_or("")), key);
}

std::string TestHelper::GetReContent(std::string_view text) {
  return StringUtil::Trim(text).empty() ? "" : EngineUtil::GetReContent(text);
}

bool TestHelper::ShouldShowNewWordDice() { return GameHooks::Get().isTestEvent() || IsOn("bgfb"); }

bool TestHelper::ShouldShowIAPGuide(bool isFromHome) {
  const GameHooks& game = GameHooks::Get();
  return !game.isInIapGuideShowTime() && game.isIapGuideDue(isFromHome) && game.allowsDiscountPopup();
}

PayableUnit TestHelper::GetIAPGuidePayableUnit() {
  return GameHooks::Get().hasPurchased() ? GetIAPGuideSkuInfo() : GetIAPBeginnerGuideSkuInfo();
}

PayableUnit TestHelper::GetIAPGuideSkuInfo() {
  return OfferInTurn({PayableUnit::Create("insane_sale", 49.99f, 27000, 90, 1, 2, "Insane Sale"),
                      PayableUnit::Create("incredible_sale", 29.99f, 16200, 50, 1, 2, "Incredible Sale"),
                      PayableUnit::Create("crazy_sale", 19.99f, 10800, 40, 1, 2, "Crazy Sale")});
}

PayableUnit TestHelper::GetIAPBeginnerGuideSkuInfo() {
  return OfferInTurn({PayableUnit::Create("legendary_deal", 29.99f, 20000, 90, 1, 3, "Legendary Deal"),
                      PayableUnit::Create("epic_deal", 19.99f, 13500, 60, 1, 3, "Epic Deal"),
                      PayableUnit::Create("amazing_deal", 9.99f, 5500, 40, 1, 3, "Amazing Deal")});
}

PayableUnit TestHelper::ParseSkuInfo(const Json& node) {
  if (node.IsNull()) return {};
  // A leaf of zero or less gives way to the default of 150.
  const int off = node["leaf"].AsInt();
  return PayableUnit::Create(node["sku"].AsString(), node["price"].AsFloat(), node["oldPrice"].AsFloat(),
                             node["coin"].AsInt(), node["hint"].AsInt(), node["time"].AsInt(),
                             off > 0 ? off : kDefaultDiscount, node["stone"].AsString());
}

// A value that is present decides alone: 1 is on and any other number is off, even where
// whenMissing is true.
bool TestHelper::IsOn(std::string_view key, bool whenMissing) {
  const Json value = GetConfig(key);
  return value.IsNull() ? whenMissing : value.AsInt() == 1;
}

}  // namespace brisvane
