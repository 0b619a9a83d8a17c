/*
 * Builds nodes from JSON templates and checks two things: how parameters, repeats and changes
 * alter a reused piece, and what is logged when a template is wrong. Content::Override supplies
 * the pieces, and the results are looked up by path in the built tree.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using TemplateTest = EngineTest;

TEST_F(TemplateTest, PiecesTakeParametersAndChanges) {
  // `side` fills the whole size value, while `label` is put inside a longer text. Both have
  // defaults for uses that give no `with`.
  Content::Override("Test/Card", R"({"params": {"label": "none", "side": 10}, "size": "{side}", "Button": {},
      "children": [{"name": "Box", "children": [{"name": "Label", "Text": {"text": "<{label}>", "size": 50}}]}]})");
  // `{n}` counts from 1 and `{i}` from 0, so the second copy is Card2 with the text "<1>". The
  // null takes the piece's Button away. `set` finds Label by name although it lies inside Box, and
  // merges: the size changes, the text stays.
  const Handle<Node> root = Build(R"({"children": [
      {"name": "Plain", "use": "Test/Card"},
      {"name": "Card{n}", "repeat": 2, "use": "Test/Card", "with": {"label": "{i}", "side": 70}, "Button": null,
       "set": {"Label": {"Text": {"size": 60}, "children": [{"name": "Extra"}]}}}]})");

  EXPECT_EQ(root->Find<Text>("Plain/Label")->GetText(), "<none>");
  EXPECT_TRUE(root->TryFind<Button>("Plain"));
  // Changes made by one use must not leak into another use of the same piece.
  EXPECT_FALSE(root->TryFind("Plain/Extra"));
  EXPECT_EQ(root->Find<Text>("Card2/Label")->GetText(), "<1>");
  EXPECT_EQ(root->Find<Text>("Card2/Label")->FontSize(), 60);
  EXPECT_EQ(root->Find("Card2")->Size(), Vec2(70));
  EXPECT_FALSE(root->TryFind<Button>("Card2"));
  EXPECT_TRUE(root->TryFind("Card1/Label/Extra"));
}

TEST_F(TemplateTest, EveryMistakeNamesTheFile) {
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"Imgae": {}})", "Imgae"},
      {R"({"anchor": "middle"})", "middle"},
      {R"({"Image": {"picture": "Art/nothing"}})", "Art/nothing"},
      {R"({"use": "Pieces/Nothing"})", "Pieces/Nothing"},
      {R"({"use": "Pieces/Button", "with": {"lable": ""}})", "lable"},
      {R"({"set": {"Nobody": {}}})", "Nobody"},
  };
  for (const auto& [json, culprit] : mistakes) {
    // One mistake must give exactly one error, starting with the template's own name and quoting
    // the wrong word.
    Build(json);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(AllOf(testing::StartsWith("Test/Template"),
                                                              testing::HasSubstr(culprit))));
  }
  Content::Override("Test/Loop", R"({"use": "Test/Loop"})");
  // The loop is cut and reported, yet a node still comes back; the failed search on it is reported
  // under the template's name.
  Instantiate("Test/Loop")->Find<Text>("Title");
  EXPECT_THAT(Log::TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("uses itself"),
                                   testing::HasSubstr("Test/Loop: no Text named \"Title\"")));
}

}  // namespace
}  // namespace engine
