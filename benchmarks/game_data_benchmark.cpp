#include <benchmark/benchmark.h>

#include "engine/storage/data_folder.h"
#include "story/rules/game_data.h"
#include "support/temp_folder.h"

namespace brisvane {
namespace {

// A first launch, with all its saves. The budget is 60 ms.
void GameDataInit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const TempFolder folder;
    if (const auto refusal = DataFolder::Open(folder.Path())) return state.SkipWithError(refusal->c_str());
    state.ResumeTiming();
    GameData::Init();
    state.PauseTiming();
    App::EndRun();
    state.ResumeTiming();
  }
}
BENCHMARK(GameDataInit)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every answer, and its reverse, which is rarely a word. The budget is 200 ns.
void ContainsWord(benchmark::State& state) {
  const TempFolder folder;
  if (const auto refusal = DataFolder::Open(folder.Path())) return state.SkipWithError(refusal->c_str());
  GameData::Init();
  std::vector<std::string> guesses;
  for (int order = 1; order <= GameData::GetLevelsCount(); ++order) {
    const std::string& answer = GameData::GetLevelInfoByOrder(order)->Answer;
    guesses.push_back(answer);
    guesses.emplace_back(answer.rbegin(), answer.rend());
  }
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(GameData::ContainsWord(guesses[next++ % guesses.size()]));
  App::EndRun();
}
BENCHMARK(ContainsWord);

}  // namespace

}  // namespace brisvane
