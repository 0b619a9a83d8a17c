#pragma once

#include "frame/config/payable_unit.h"
#include "frame/prelude.h"

namespace brisvane {

// The A/B test configuration: the host's, or the shipped one when the host has none.
class TestHelper {
 public:
  // Null when the key is missing.
  static Json GetConfig(std::string_view key);
  static Json GetDefaultConfig(std::string_view key);
  // Unpacks a shipped configuration, whose bytes lie two to a character; nothing from an empty text.
  static std::string GetReContent(std::string_view text);

  static bool IsNoExtra() { return IsOn("extra_is_answer_new", true); }
  static bool ShouldShowBuilding() { return IsOn("building_mode", true); }
  static bool ShouldShowShopClose() { return IsOn("sh_sh_cl"); }
  static bool ShouldShowBank() { return IsOn("bank"); }
  static bool ShouldShowWheelGame() { return IsOn("wheel"); }
  static bool ShouldWallPaperShop() { return IsOn("wlpap"); }
  static bool ShouldShowDriftBottle() { return IsOn("dribot"); }
  static bool ShouldShowMoleOnline() { return IsOn("mlebtl"); }
  static bool ShouldShowNewWordDice();

  // Whether the offer pop-up may show now.
  static bool ShouldShowIAPGuide(bool isFromHome = false);
  // The pop-up's product: a sale for a buyer, a deal for anyone else. Every second showing steps down
  // to a cheaper one, and round again.
  static PayableUnit GetIAPGuidePayableUnit();
  static PayableUnit GetIAPGuideSkuInfo();
  static PayableUnit GetIAPBeginnerGuideSkuInfo();
  static PayableUnit ParseSkuInfo(const Json& node);

 private:
  static bool IsOn(std::string_view key, bool whenMissing = false);
};

}  // namespace brisvane
