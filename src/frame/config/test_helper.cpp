#include "frame/config/test_helper.h"

#include "engine/core/utf8.h"
#include "frame/game_hooks.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

constexpr char kShortMarker = 1;

Json ValueIn(std::string_view configuration, std::string_view key) {
  return Json::Parse(configuration).value_or(Json())[key];
}

}  // namespace

Json TestHelper::GetConfig(std::string_view key) {
  const std::string configuration = Reg::PlatformAPI->GetTestConfig();
  return configuration.empty() ? GetDefaultConfig(key) : ValueIn(configuration, key);
}

Json TestHelper::GetDefaultConfig(std::string_view key) {
  return ValueIn(GetReContent(Content::TryText("Levels/rdcfg").value_or("")), key);
}

std::string TestHelper::GetReContent(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(StringUtil::Trim(text))) {
    bytes += static_cast<char>(unit);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes.erase(0, bytes.starts_with(kShortMarker) ? 1 : 2);
}

bool TestHelper::ShouldShowNewWordDice() { return GameHooks::Get().isTestEvent() || IsOn("bgfb"); }

bool TestHelper::ShouldShowIAPGuide(bool isFromHome) {
  const GameHooks& game = GameHooks::Get();
  return !game.isInIapGuideShowTime() && game.isIapGuideDue(isFromHome) && game.allowsDiscountPopup();
}

bool TestHelper::IsOn(std::string_view key, bool whenMissing) {
  const Json value = GetConfig(key);
  return value.IsNull() ? whenMissing : value.AsInt() == 1;
}

}  // namespace brisvane
