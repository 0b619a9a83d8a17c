#include <benchmark/benchmark.h>

#include "engine/scene/stage_view.h"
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

}  // namespace
}  // namespace engine
