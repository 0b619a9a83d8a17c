#include <benchmark/benchmark.h>

#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl_handles.h"
#include "engine/scene/stage_view.h"
#include "engine/ui/image.h"
#include "frame/prelude.h"

namespace engine {
namespace {

// 250 tiles and their letters: half the nodes are nine-slice pictures, and half are texts.
constexpr std::string_view kBoard = R"({
  "size": [1080, 1800], "Grid": {"columns": 14, "spacing": 4},
  "children": [{
    "repeat": 250, "size": 72, "Image": {"picture": "Art/ui/tile_paper"},
    "children": [{"anchor": "fill", "Text": {"text": "W", "style": "title"}}]
  }]
})";
constexpr int kTweens = 100;

void PlayTweens(Node& board) {
  const std::vector<Node*> tiles = board.Children();
  for (int i = 0; i < kTweens; ++i) {
    Node* tile = tiles[i];
    const Tween tween = i % 2 == 0
                            ? MoveBy(tile, {0, 20}, 0.5f)
                            : Sequence().Append(ScaleTo(tile, 1.2f, 0.3f)).Join(RotateBy(tile, 30, 0.5f));
    tween.Loops(kForever, Loop::Yoyo).Play(tile);
  }
}

// Update, layout and the draw list. The budget is 0.5 ms.
void FrameOf500NodesAnd100Tweens(benchmark::State& state) {
  Clock::UseVirtual(0);
  Content::Override("Benchmark/Board", std::string(kBoard));
  PlayTweens(*Instantiate("Benchmark/Board"));
  DrawList list;
  const Action draw = [&list] { StageView().Paint(list); };
  for (auto _ : state) App::Step(App::kFrameTime, draw);
  state.counters["triangles"] = static_cast<double>(list.vertices.size()) / 3;
  App::EndRun();
}
BENCHMARK(FrameOf500NodesAnd100Tweens)->Unit(benchmark::kMillisecond);

// A glyph page that gains one glyph a frame, while a few of its glyphs are drawn: its texture takes just
// the glyph. The budget is 1 ms.
void DrawOfAPageThatGainedAGlyph(benchmark::State& state) {
  constexpr int kPage = 512, kGlyph = 24;
  Clock::UseVirtual(0);
  Screen::Resize({540, 960});
  const Bitmap target = Bitmap::Filled(540, 960);
  const SdlSurface surface = SurfaceOver(target);
  const SdlRenderer software(SDL_CreateSoftwareRenderer(surface.get()));
  Renderer renderer(software.get());
  const PictureRef page = Picture::FromBitmap(Bitmap::Filled(kPage, kPage, {255, 255, 255, 0}));
  Content::Override("Benchmark/Page", R"({"size": 40, "Image": {}})");
  Instantiate("Benchmark/Page")->Get<Image>()->SetPicture(page);
  App::Step(App::kFrameTime);
  DrawList list;
  int glyph = 0;
  for (auto _ : state) {
    const glm::ivec2 corner((glyph % (kPage / kGlyph)) * kGlyph,
                            (glyph / (kPage / kGlyph)) % (kPage / kGlyph) * kGlyph);
    ++glyph;
    page->EditPixels({corner, corner + kGlyph}).At(corner.x, corner.y) = {255, 255, 255, 255};
    StageView().Paint(list);
    renderer.Draw(list);
  }
  App::EndRun();
}
BENCHMARK(DrawOfAPageThatGainedAGlyph)->Unit(benchmark::kMillisecond);

// A dialog's first frame renders the glyphs of its texts, several sizes and outlines of each letter.
// The budget is 0.1 ms a glyph.
void RenderingOfANewGlyph(benchmark::State& state) {
  constexpr int kLetters = 26, kSizes = 18;
  Font& font = Font::Get("title");
  int glyph = 0;
  for (auto _ : state) {
    const auto letter = static_cast<char32_t>('A' + glyph % kLetters);
    const auto size = static_cast<float>(12 + glyph / kLetters % kSizes * 11);
    const float outline = 0.02f * static_cast<float>(glyph / (kLetters * kSizes) % 2);
    benchmark::DoNotOptimize(font.GlyphOf(letter, size, outline));
    ++glyph;
  }
  Font::TrimGlyphs();
}
BENCHMARK(RenderingOfANewGlyph)->Iterations(2 * 26 * 18)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
