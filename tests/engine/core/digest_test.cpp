/*
 * Pins the MD5 text form and Base64 in both directions, strict about padding and alphabet but
 * lenient about a trailing newline.
 */
#include "engine/core/digest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(DigestTest, Md5KeepsLeadingZeros) { EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661"); }

TEST(DigestTest, Base64GoesBothWaysAndRefusesWhatIsNotBase64) {
  // The explicit length keeps the two zero bytes, which would otherwise end the string.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xff\xfe\0\0", 4}, "//4AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text + "\n"), bytes);
  }
  for (const char* text : {"Zg", "Z===", "====", "Z=g=", "Zm9?", "Zm9v----"})
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine
