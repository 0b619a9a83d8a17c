// The A/B test configuration: the host's, or when it has none, a shipped one in its packed form.
#include "frame/config/test_helper.h"
#include "support/fuzz_game.h"

using brisvane::TestHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string text = fuzz::Text(data, size);
  fuzz::Host().testConfig = text;
  for (const auto read :
       {TestHelper::IsNoExtra, TestHelper::ShouldShowBuilding, TestHelper::ShouldShowShopClose,
        TestHelper::ShouldShowBank, TestHelper::ShouldShowWheelGame, TestHelper::ShouldShowDriftBottle,
        TestHelper::ShouldShowMoleOnline})
    read();
  for (const char* key : {"iap_guide", "iap_beginner", "iap_sale"})
    TestHelper::ParseSkuInfo(TestHelper::GetConfig(key));
  engine::Json::Parse(TestHelper::GetReContent(text));
  return 0;
}
