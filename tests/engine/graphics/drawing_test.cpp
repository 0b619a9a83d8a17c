/*
 * Builds small stages from JSON and checks what is drawn at two levels: the pixels of a
 * screenshot, and the vertex list that StageView paints before a renderer sees it. Places are in
 * canvas units around the centre of the screen, with y upwards. Tests of textures hand the painted
 * list to a Renderer of their own that draws into a bitmap, so they can count its textures or keep
 * it across several drawings.
 */
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl_handles.h"
#include "engine/scene/stage_view.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { Screen::Resize({108, 192}); }

  // Takes a new screenshot on each call, so a change to a node needs no frame in between. The
  // place must lie on the screen, since its pixel, rounded towards zero, is used as an index as it
  // stands.
  static Rgba ColorAt(Vec2 place) {
    const glm::ivec2 pixel(Screen::CanvasToPixel().Apply(place));
    return App::Screenshot().At(pixel.x, pixel.y);
  }

  static DrawList Painted() {
    DrawList list;
    StageView().Paint(list);
    return list;
  }
};

TEST_F(DrawingTest, LayersFadesClipsAndFillsShowInThePixels) {
  // The blue square is listed first yet covers the red one, because of its layer. The green one is
  // 400 wide but clipped to its parent's 200, and the last is white from -200 to -100, a quarter
  // of 400.
  Build(R"({"children": [
      {"size": 200, "layer": "UI", "Image": {"color": "#00f"}},
      {"size": 400, "Image": {"color": "#f00"}},
      {"pos": [0, 500], "size": 200, "clip": true, "alpha": 0.5, "children": [{"size": 400, "Image": {"color": "#0f0"}}]},
      {"pos": [0, -500], "size": 400, "Image": {"fill": "left", "amount": 0.25}}]})");
  constexpr Rgba kNothing{0, 0, 0, 255};
  EXPECT_EQ(ColorAt({0, 0}), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(ColorAt({150, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_NEAR(ColorAt({0, 500}).g, 128, 2);
  EXPECT_EQ(ColorAt({150, 500}), kNothing);
  EXPECT_EQ(ColorAt({-150, -500}), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(ColorAt({-50, -500}), kNothing);
}

TEST_F(DrawingTest, AClockwiseFillSweepsFromTwelve) {
  for (const char* picture : {"", R"("picture": "Art/shapes/circle",)"}) {
    // Without this the image of the first pass would stay beneath and could light the pixels that
    // must be dark.
    Stage::Root().DestroyChildren();
    Build(fmt::format(R"({{"size": 400, "Image": {{{} "fill": "clockwise", "amount": 0.3}}}})", picture));
    // 0.3 of a turn is 108 degrees. Seen from twelve, these places lie at about 31, 135 and 329
    // degrees, so the first alone is covered.
    EXPECT_EQ(ColorAt({60, 100}), (Rgba{255, 255, 255, 255})) << picture;
    EXPECT_EQ(ColorAt({60, -60}), (Rgba{0, 0, 0, 255})) << picture;
    EXPECT_EQ(ColorAt({-60, 100}), (Rgba{0, 0, 0, 255})) << picture;
  }
}

// The corners of a sliced picture keep their size however it is stretched, and shrink alike in a
// rectangle too small for them.
TEST_F(DrawingTest, SlicesStretchOnlyBetweenTheCorners) {
  Node& node = *Build(R"({"Image": {"picture": "Art/ui/panel"}})");
  EXPECT_EQ(node.Size(), Picture::Load("Art/ui/panel")->Size());
  const auto corners = [&node](Vec2 size) {
    node.SetSize(size);
    const DrawList list = Painted();
    // Nine slices of two triangles each; the first and the last are opposite corners.
    EXPECT_EQ(list.vertices.size(), 9u * 6);
    const auto extent = [&list](size_t quad) {
      Vec2 low(INFINITY), high(-INFINITY);
      for (size_t i = quad * 6; i < quad * 6 + 6; ++i) {
        low = glm::min(low, list.vertices[i].position);
        high = glm::max(high, list.vertices[i].position);
      }
      return high - low;
    };
    return std::pair(extent(0), extent(8));
  };
  const auto natural = corners({600, 400});
  const auto stretched = corners({1000, 900});
  for (const auto& [corner, same] :
       {std::pair(stretched.first, natural.first), {stretched.second, natural.second}}) {
    EXPECT_NEAR(corner.x, same.x, 1e-3);
    EXPECT_NEAR(corner.y, same.y, 1e-3);
  }
  // 90 units are too few for two corners, so both shrink by one factor: their proportions stay,
  // and together they fill the height, leaving nothing for the middle row. Vertices are in pixels,
  // hence the scale.
  const auto [low, high] = corners({90, 90});
  EXPECT_LT(low.x, natural.first.x);
  EXPECT_NEAR(low.x / low.y, natural.first.x / natural.first.y, 0.01);
  EXPECT_NEAR(low.y + high.y, glm::length(Screen::CanvasToPixel().yAxis) * 90, 0.01);
}

TEST_F(DrawingTest, AStillStagePaintsTheSameListAgain) {
  const Handle<Node> button = Build(R"({"use": "Pieces/Button", "with": {"label": "STILL"}})");
  Painted();
  const DrawList before = Painted();
  Frames();
  EXPECT_TRUE(Painted() == before);
  // Shows that the comparison notices a move of one unit; without it, lists that compare equal
  // whatever they hold would pass.
  button->SetX(1);
  EXPECT_FALSE(Painted() == before);
}

TEST_F(DrawingTest, TextWrapsShrinksAndHidesItsTags) {
  Text& text = *Build(R"({"size": [400, 0], "Text": {"text": "one <color=red>two</color>", "size": 50}})")
                    ->Get<Text>();
  EXPECT_EQ(text.PlainText(), "one two");
  const float oneLine = text.ShownSize().y;

  // A lone < opens no tag and stays in the text. The height of 0 sets no limit, so the text wraps
  // at 400 and grows taller at its full font size until a height is set below.
  text.SetText("a < b, and then a good many more words than fit a line");
  EXPECT_EQ(text.PlainText(), text.GetText());
  EXPECT_LE(text.ShownSize().x, 400);
  EXPECT_GT(text.ShownSize().y, 3 * oneLine);
  EXPECT_EQ(text.ShownFontSize(), 50);

  text.GetNode().SetHeight(100);
  EXPECT_LE(text.ShownSize().y, 100);
  EXPECT_LT(text.ShownFontSize(), 50);
}

// The fonts have no ideographic full stop; an empty box in its place would look broken.
TEST_F(DrawingTest, ALetterThatTheFontLacksIsDrawnAsItsLookAlike) {
  Text& text = *Build(R"({"size": [600, 100], "Text": {"text": "Stop.", "size": 50}})")->Get<Text>();
  const std::vector<DrawList::Vertex> fullStop = Painted().vertices;
  text.SetText("Stop\u3002");
  EXPECT_EQ(Painted().vertices, fullStop);
}

// Each font's bold face is heavier than it, the body's own heaviest weight included.
TEST_F(DrawingTest, BoldLettersTakeMoreInkAndTheirTagsAreHidden) {
  Screen::Resize({540, 960});
  const auto light = [] {
    int64_t sum = 0;
    for (const Rgba& pixel : App::Screenshot().pixels) sum += pixel.r;
    return sum;
  };
  const int64_t blank = light();
  // Ink is the red light that white letters add to the blank screen. Destroying the node and
  // running a frame clears the screen for the next measurement, which would otherwise count these
  // letters too.
  const auto ink = [&](std::string_view text, std::string_view font) {
    const Handle<Node> node = Build(fmt::format(
        R"({{"size": [1000, 300], "Text": {{"text": "{}", "font": "{}", "size": 150, "color": "#ffffff"}}}})",
        text, font));
    EXPECT_EQ(node->Get<Text>()->PlainText(), "HOLD");
    const int64_t shown = light() - blank;
    node->Destroy();
    Frames();
    return shown;
  };
  for (const char* font : {"title", "body", "light"}) {
    SCOPED_TRACE(font);
    const int64_t plain = ink("HOLD", font);
    const int64_t half = ink("<b>HO</b>LD", font);
    EXPECT_GT(half, plain);
    EXPECT_GT(ink("<b>HOLD</b>", font), half);
  }
}

// Shots go through the software renderer, which copies level rectangles unturned and drops parts of
// triangles that reach far past the screen.
TEST_F(DrawingTest, TurnedAndOverhangingPicturesShowWhole) {
  constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
  constexpr int kSide = 256;
  Bitmap halves = Bitmap::Filled(kSide, kSide, kBlue);
  for (int y = 0; y < kSide / 2; ++y) {
    for (int x = 0; x < kSide; ++x) halves.At(x, y) = kRed;
  }
  Image& image = *Build(R"({"size": 200, "Image": {}})")->Get<Image>();
  image.SetPicture(Picture::FromBitmap(halves));
  // Degrees, whether it is mirrored top to bottom, and where red and blue show.
  const std::tuple<float, bool, Vec2, Vec2> cases[] = {
      {0, false, {0, 60}, {0, -60}},   {90, false, {-60, 0}, {60, 0}}, {-90, false, {60, 0}, {-60, 0}},
      {180, false, {0, -60}, {0, 60}}, {0, true, {0, -60}, {0, 60}},   {90, true, {60, 0}, {-60, 0}}};
  for (const auto& [degrees, mirrored, redAt, blueAt] : cases) {
    // A positive angle turns counterclockwise, and mirroring acts before the turn: mirrored, red
    // starts at the bottom, and 90 degrees then carry it to the right, to {60, 0}.
    image.GetNode().SetRotation(degrees);
    image.GetNode().SetScale({1, mirrored ? -1 : 1});
    EXPECT_EQ(ColorAt(redAt), kRed) << degrees << (mirrored ? " mirrored" : "");
    EXPECT_EQ(ColorAt(blueAt), kBlue) << degrees << (mirrored ? " mirrored" : "");
  }
  image.GetNode().SetScale(1);

  // A picture wider than the screen and hanging below it, and a colour far larger than the screen.
  Screen::Resize({720, 960});
  image.SetPicture(Picture::FromBitmap(Bitmap::Filled(1080, 900, kBlue)));
  image.GetNode().SetRotation(0);
  image.GetNode().SetSize({1440, 1200});
  // Now the picture spans y from -60 down to -1260 and x from -720 to 720, over the lowest quarter
  // that missingBelow counts.
  image.GetNode().SetPosition({0, -660});
  const auto missingBelow = [kBlue] {
    const Bitmap shot = App::Screenshot();
    int missing = 0;
    for (int y = shot.height * 3 / 4; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) missing += shot.At(x, y) != kBlue;
    }
    return missing;
  };
  EXPECT_EQ(missingBelow(), 0);
  // The picture goes first, or its blue would hide gaps left by the huge square. The reference
  // must not be used from here on.
  image.GetNode().Destroy();
  Build(R"({"size": 100000, "rotation": 30, "Image": {"color": "#00f"}})");
  EXPECT_EQ(missingBelow(), 0);
}

TEST_F(DrawingTest, APictureIsOneTextureThatGoesWithItsScene) {
  const Bitmap target = Bitmap::Filled(108, 192);
  const SdlSurface surface = SurfaceOver(target);
  const SdlRenderer software(SDL_CreateSoftwareRenderer(surface.get()));
  Renderer renderer(software.get());
  Content::Override("Scenes/Pictured",
                    R"({"children": [{"repeat": 3, "Image": {"picture": "Art/icons/coin"}}]})");
  Content::Override("Scenes/Bare", "{}");
  Stage::LoadScene("Pictured");
  Frames();
  for (int frame = 0; frame < 2; ++frame) {
    renderer.Draw(Painted());
    EXPECT_EQ(renderer.TextureCount(), 1u);
  }
  // After the frame the old scene no longer holds the picture, and the next Draw lets its texture
  // go.
  Stage::LoadScene("Bare");
  Frames();
  renderer.Draw(Painted());
  EXPECT_EQ(renderer.TextureCount(), 0u);
}

// A software renderer drawing into a bitmap of the screen's size.
struct Canvas {
  // Members are built in this order, each from the one above, and destroyed in reverse, so the
  // order of declaration matters.
  Bitmap pixels = Bitmap::Filled(108, 192);
  SdlSurface surface = SurfaceOver(pixels);
  SdlRenderer software{SDL_CreateSoftwareRenderer(surface.get())};
  Renderer renderer{software.get()};
};

// A glyph page gains a few glyphs at a time: a texture that takes just those shows what a new one would,
// however many edits came between two drawings.
TEST_F(DrawingTest, AnEditedPictureShowsWhatANewTextureWould) {
  constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
  const PictureRef picture = Picture::FromBitmap(Bitmap::Filled(6, 6, kRed));
  Build(R"({"anchor": "fill", "Image": {}})")->Get<Image>()->SetPicture(picture);
  Frames();
  const auto paint = [&](Picture::Area area, Rgba color) {
    // EditPixels is told the area that will change, so the writes stay inside it; its max is
    // exclusive.
    Bitmap& pixels = picture->EditPixels(area);
    for (int y = area.min.y; y < area.max.y; ++y) {
      for (int x = area.min.x; x < area.max.x; ++x) pixels.At(x, y) = color;
    }
  };
  // A fresh canvas has no texture yet and must take the whole picture, which makes it the measure
  // for the kept one.
  const auto expectAsNew = [&](Canvas& kept, const char* when) {
    kept.renderer.Draw(Painted());
    Canvas fresh;
    fresh.renderer.Draw(Painted());
    EXPECT_EQ(kept.pixels.pixels, fresh.pixels.pixels) << when;
    EXPECT_EQ(kept.renderer.TextureCount(), 1u);
  };
  Canvas kept;
  kept.renderer.Draw(Painted());
  const std::vector<Rgba> first = kept.pixels.pixels;

  paint({{0, 0}, {2, 2}}, kBlue);
  paint({{2, 2}, {3, 3}}, kGreen);
  expectAsNew(kept, "after two edits");
  // Guards against both canvases agreeing merely because neither shows the edits.
  EXPECT_NE(kept.pixels.pixels, first);
  paint({{2, 0}, {3, 1}}, kBlue);
  expectAsNew(kept, "after one pixel");
  paint({{0, 2}, {1, 3}}, kGreen);
  // Edit 99 is odd, so the pixel at 1, 1 ends green where the last drawing had it blue: an update
  // that is missed shows.
  for (int edit = 0; edit < 100; ++edit) paint({{1, 1}, {2, 2}}, edit % 2 ? kGreen : kRed);
  expectAsNew(kept, "after more edits than a picture remembers");
}

// Text whose glyphs no other test draws, so that each frame adds them to a page of glyphs.
TEST_F(DrawingTest, APageOfGlyphsIsDrawnAsItIsWhenDrawn) {
  Bitmap target = Bitmap::Filled(108, 192);
  const SdlSurface surface = SurfaceOver(target);
  const SdlRenderer software(SDL_CreateSoftwareRenderer(surface.get()));
  Renderer renderer(software.get());
  const auto inked = [&](Vec2 place) {
    const glm::ivec2 centre(Screen::CanvasToPixel().Apply(place));
    int count = 0;
    for (int y = centre.y - 8; y < centre.y + 8; ++y) {
      for (int x = centre.x - 8; x < centre.x + 8; ++x) count += target.At(x, y).r > 0;
    }
    return count;
  };
  const auto addText = [](Vec2 place, const char* text) {
    Build(fmt::format(R"({{"pos": [{}, {}], "size": 300, "Text": {{"text": "{}", "size": 210}}}})", place.x,
                      place.y, text));
  };
  addText({-250, 600}, "¶");
  addText({250, 600}, "§");
  renderer.Draw(Painted());
  // The first two glyphs have been drawn when this one joins them, so the second drawing must
  // bring the texture up to date and still show all three.
  addText({0, -600}, "¤");
  renderer.Draw(Painted());
  EXPECT_GT(inked({-250, 600}), 0);
  EXPECT_GT(inked({250, 600}), 0);
  EXPECT_GT(inked({0, -600}), 0);
}

TEST_F(DrawingTest, PicturesReadAheadLookLikeThoseReadWhenDrawn) {
  const auto shots = [] {
    Screen::Resize({108, 192});
    Content::Override("Scenes/Pictured", R"({"children": [
        {"size": 900, "Image": {"picture": "Art/brand/logo"}},
        {"active": false, "Image": {"picture": "Art/backdrops/sea"}}]})");
    Stage::LoadScene("Pictured");
    Frames();
    std::vector<std::vector<Rgba>> taken{App::Screenshot().pixels};
    Screen::Resize({216, 384});
    taken.push_back(App::Screenshot().pixels);
    return taken;
  };
  const auto readWhenDrawn = shots();
  Restart();
  Picture::SetReadingAhead(true);
  EXPECT_EQ(shots(), readWhenDrawn);
}

TEST_F(DrawingTest, OutsidePicturesMustBeSoundAndSmall) {
  const TempFolder folder;
  const auto encoded = [&](int width) {
    Bitmap::Filled(width, 2).WritePng(folder.Path() + "/a.png");
    return *Files::Read(folder.Path() + "/a.png");
  };
  EXPECT_EQ(Picture::Decode(encoded(3))->Size(), Vec2(3, 2));
  // In turn: too wide, cut off 7 bytes into the chunk after the 33 of signature and header, the
  // start of another format, and nothing at all.
  for (const std::string& bytes :
       {encoded(5000), encoded(3).substr(0, 40), std::string("GIF89a"), std::string()}) {
    EXPECT_FALSE(Picture::Decode(bytes));
  }
}

// The decoder would go through the claimed length of the chunk after the header for half a minute.
TEST_F(DrawingTest, APictureWithAChunkLongerThanItsFileIsRefusedAtOnce) {
  const TempFolder folder;
  Bitmap::Filled(3, 2).WritePng(folder.Path() + "/a.png");
  std::string bytes = *Files::Read(folder.Path() + "/a.png");
  // The PNG signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, checksum
  // 4.
  constexpr size_t kAfterHeader = 33;
  // The chunk claims 0x7fffffff bytes, about 2 GiB, and brings two. The length of 10 is given
  // because the string holds a zero byte.
  bytes.insert(kAfterHeader, std::string("\x7f\xff\xff\xff"
                                         "bKGD\0\6",
                                         10));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Picture::Decode(bytes));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace engine
