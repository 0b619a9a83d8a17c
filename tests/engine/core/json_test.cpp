/*
 * Checks that JSON text survives parsing and dumping, that ill-fitting values yield the caller's
 * default, and that UTF-8 decoding replaces broken bytes.
 */
#include "engine/core/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Json, KeepsOrderAndSurvivesARoundTrip) {
  // 9007199254740993 is 2^53 + 1, which a double would round to a neighbour.
  const std::string text = R"({"z":[1,2.5,"é\n",null,true],"a":{"big":9007199254740993}})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
}

TEST(Json, RefusesWhatIsNotJson) {
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("[1] x"), std::string(100000, '[')}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
  }
}

TEST(Json, ReadsAnyShapeWithoutFailing) {
  const Json json = *Json::Parse(R"({"text":"12","flag":"True","huge":1e300,"list":[7],"nan":"nan"})");
  EXPECT_EQ(json["text"].AsInt(), 12);
  EXPECT_TRUE(json["flag"].AsBool());
  EXPECT_EQ(json["list"].At(0).AsString(), "7");
  for (const Json& unfit :
       {json["huge"], json["list"], json["nan"], json["absent"]["deeper"], json["list"].At(1)}) {
    EXPECT_EQ(unfit.AsInt(-1), -1);
    EXPECT_EQ(unfit.AsFloat(-1), -1);
  }
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
  // The overlong pair c0 af and the cut-off e2 82 give one replacement character each. The literal
  // is split because the letter a would otherwise extend the hex escape.
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"
                       "a\xe2\x82"),
            U"\ufffda\ufffd");
}

}  // namespace
}  // namespace engine
