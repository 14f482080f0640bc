// The statistics pass over the whole shipped history, with and without
// writing the statistics windows.

#include "windows/appearance_form.h"
#include "model/statistics_pass.h"
#include "windows/use_data_form.h"
#include "support/program_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// Times StatisticsPass alone over draws 1 to DrawCount; loading stays outside the timed loop.
void BM_WalkWholeHistory(benchmark::State& state) {
  testing_support::ProgramHarness h;
  h.copyShippedDataFile();
  h.loadHistory();
  const DrawHistory& history = h.program->history;
  // The benchmark argument picks the game: 3 makes this true, 4 makes it false.
  const bool numbers3 = state.range(0) == 3;
  for (auto _ : state) {
    auto r = StatisticsPass(history, numbers3, 1, history.DrawCount(), 0);
    // Keeps the otherwise unread result alive, so the optimizer cannot drop the pass being timed.
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_WalkWholeHistory)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_PassWithWindows(benchmark::State& state) {
  testing_support::ProgramHarness h;
  h.copyShippedDataFile();
  h.loadHistory();
  Program& p = *h.program;
  // Numbers 4 is chosen once, before timing starts.
  p.useDataForm().GameOption(false).setValue(true);
  for (auto _ : state) p.appearanceForm().Option_Click(0);
}
BENCHMARK(BM_PassWithWindows)->Unit(benchmark::kMicrosecond);

}  // namespace
