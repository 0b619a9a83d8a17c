/*
 * Drives a toggle, a slider, text fields and a line through simulated input and checks the state
 * or pixels that result. Each test builds a small node tree from JSON and acts on it by pointer or
 * keyboard. Typed text names no target: it goes to the field tapped last, or nowhere.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public EngineTest {
 protected:
  static void Type(std::string_view text) {
    Input::Type(text);
    Frames();
  }
};

TEST_F(ControlsTest, AToggleFlipsByTapUnlessLocked) {
  const auto node = Build(R"({"size": 200, "Toggle": {}, "children": [{"name": "On"}, {"name": "Off"}]})");
  Toggle& toggle = *node->Get<Toggle>();
  std::vector<bool> changes;
  toggle.changed.Add(&toggle, [&](bool on) { changes.push_back(on); });
  EXPECT_FALSE(node->Find("On")->IsActive());
  Tap(node);
  toggle.SetInteractable(false);
  Tap(node);
  EXPECT_THAT(changes, ElementsAre(true));
  EXPECT_TRUE(node->Find("On")->IsActive());
  EXPECT_FALSE(node->Find("Off")->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsEnds) {
  const auto node = Build(
      R"({"size": [400, 100], "Slider": {}, "children": [{"name": "Fill", "Image": {}}, {"name": "Knob"}]})");
  // The slider spans -200 to 200, so a press at -100 gives (-100 + 200) / 400 = 0.25. The later
  // drag to 500 is held at 1.
  Press({-100, 0});
  EXPECT_NEAR(node->Find<Image>("Fill")->FillAmount(), 0.25, 0.001);
  DragTo({500, 300});
  EXPECT_EQ(node->Get<Slider>()->Value(), 1);
  EXPECT_EQ(node->Find("Knob")->LocalPosition().x, 200);
}

TEST_F(ControlsTest, OnlyTheFocusedFieldTakesTyping) {
  const auto form = Build(R"({"children": [
      {"name": "Code", "use": "Pieces/TextField", "pos": [0, 300], "TextField": {"limit": 4}},
      {"name": "Note", "use": "Pieces/TextField", "TextField": {"multiline": true}}]})");
  const auto code = form->Find<TextField>("Code"), note = form->Find<TextField>("Note");
  int submitted = 0;
  code->submitted.Add(code.Get(), [&] { ++submitted; });
  Type("lost");
  EXPECT_TRUE(code->Find("Placeholder")->IsActive());

  Tap(code);
  // Backspace on the empty field does nothing, the second one removes the whole multi-byte €, and
  // the tab is dropped. The limit of 4 counts characters, not bytes, so é, ß, x and y fit and z is
  // refused.
  Type("\bé€\b\tßxyz");
  EXPECT_EQ(code->GetText(), "éßxy");
  EXPECT_FALSE(code->Find("Placeholder")->IsActive());
  Type("\n");
  EXPECT_EQ(submitted, 1);

  Tap(note);
  Type("<color=nonsense>\nb");
  EXPECT_TRUE(note->Find("Caret")->IsActive());
  Tap(Vec2(0, -700));
  Type("lost");
  EXPECT_FALSE(note->Find("Caret")->IsActive());
  EXPECT_EQ(note->Find<Text>("Text")->PlainText(), "<color=nonsense>\nb");
  EXPECT_EQ(code->GetText(), "éßxy");
}

TEST_F(ControlsTest, ATranslucentLineIsEvenAtJoinsAndCrossings) {
  const auto node = Build(R"({"Line": {"width": 40, "color": "white:0.5"}})");
  node->Get<Line>()->SetWorldPoints({{-3, 0}, {3, 0}, {0, 3}, {0, -3}});
  const Bitmap shot = App::Screenshot();
  const auto at = [&](Vec2 place) {
    const glm::ivec2 pixel = Screen::CanvasToPixel().Apply(place);
    return static_cast<int>(shot.At(pixel.x, pixel.y).r);
  };
  const int plain = at({-150, 0}), bare = at({-150, 150});
  EXPECT_GT(plain, bare + 50);
  // Overlapping segments must not add up to a stronger colour. The ends are round with radius 20:
  // (-314, 0) lies 14 past the end at -300 and is covered, while (-318, 18) is about 25 away and
  // bare.
  for (const Vec2 place : {Vec2(0, 0), Vec2(290, 3), Vec2(0, 300), Vec2(-314, 0), Vec2(150, 150)})
    EXPECT_EQ(at(place), plain);
  for (const Vec2 place : {Vec2(-318, 18), Vec2(150, -150), Vec2(-150, 25)}) EXPECT_EQ(at(place), bare);
}

}  // namespace
}  // namespace engine
