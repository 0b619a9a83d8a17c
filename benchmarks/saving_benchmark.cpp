#include <benchmark/benchmark.h>

#include "engine/app/app.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// About the size of a story level's progress, which is saved in the frame that wins the level.
constexpr size_t kProgressBytes = 2048;

// What the game's thread waits for, saving at once or through the writer. The writer's budget is
// 0.1 ms, with syncing, whatever the disk does meanwhile.
void SaveOfALevelsProgress(benchmark::State& state) {
  const TempFolder folder;
  if (const auto refusal = DataFolder::Open(folder.Path())) return state.SkipWithError(refusal->c_str());
  const std::string path = DataFolder::PathOf("progress");
  const std::string bytes(kProgressBytes, 'p');
  const bool throughTheWriter = state.range(0) != 0;
  for (auto _ : state) {
    throughTheWriter ? static_cast<void>(Files::SaveSoon(path, bytes, [](const std::exception&) {}))
                     : Files::Save(path, bytes);
    state.PauseTiming();
    // A frame apart, as the game's saves are.
    Files::Settle();
    state.ResumeTiming();
  }
  App::EndRun();
}
BENCHMARK(SaveOfALevelsProgress)
    ->ArgName("through_the_writer")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine
