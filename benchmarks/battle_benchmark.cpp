#include <benchmark/benchmark.h>

#include "battle/rules/dice_board.h"

namespace brisvane {
namespace {

// The budget is 80 ms and 16 MB.
void LoadBattleDictionary(benchmark::State& state) {
  WordDiceSlover solver;
  for (auto _ : state) {
    solver.DropDictionary();
    solver.ReadDicLetters();
  }
  state.counters["bytes"] = static_cast<double>(solver.TreeBytes());
}
BENCHMARK(LoadBattleDictionary)->Unit(benchmark::kMillisecond);

// A board rich in words. The budget is 300 us.
void SolveDiceBoard(benchmark::State& state) {
  WordDiceSlover solver;
  solver.ReadDicLetters();
  const LetterGrid board{.letters = "STNGEIAEDRLSQEPO"};
  for (auto _ : state) benchmark::DoNotOptimize(solver.GetAllValidWords(board));
}
BENCHMARK(SolveDiceBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisvane
