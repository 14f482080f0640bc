// The three prediction procedures over the whole shipped history, as the
// back-test calls them thousands of times (target: well under 0.2 ms each).

#include "windows/yosou.h"
#include "windows/use_data_form.h"
#include "support/program_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// One program on the shipped history, the game chosen and the whole history
// as the range.
testing_support::ProgramHarness& harness(bool numbers3) {
  static testing_support::ProgramHarness h3, h4;
  static bool ready[2] = {false, false};
  auto& h = numbers3 ? h3 : h4;
  if (!ready[numbers3]) {
    h.copyShippedDataFile();
    h.copyNumberLibrary();
    h.loadHistory();
    auto& u = h.program->useDataForm();
    u.Option(numbers3 ? 0 : 1).setValue(true);
    u.Text(0).setText(QStringLiteral("1"));
    u.Text(1).setText(QString::number(h.program->history.DrawCount()));
    ready[numbers3] = true;
  }
  return h;
}

template <void (*Procedure)(Program&)>
void run(benchmark::State& state, bool numbers3, bool backTest) {
  auto& h = harness(numbers3);
  h.program->BackTestRunning = backTest ? 1 : 0;
  for (auto _ : state) Procedure(*h.program);
  state.counters["draws"] = h.program->history.DrawCount();
}

void BM_YosouStraight_Numbers3(benchmark::State& s) { run<YosouStraight>(s, true, false); }
void BM_YosouStraight_Numbers4(benchmark::State& s) { run<YosouStraight>(s, false, false); }
void BM_YosouBox_Numbers3(benchmark::State& s) { run<YosouBox>(s, true, false); }
void BM_YosouBox_Numbers4(benchmark::State& s) { run<YosouBox>(s, false, false); }
void BM_YosouMini(benchmark::State& s) { run<YosouMini>(s, true, false); }
void BM_YosouBox_Numbers3_BackTest(benchmark::State& s) { run<YosouBox>(s, true, true); }

BENCHMARK(BM_YosouStraight_Numbers3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YosouStraight_Numbers4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YosouBox_Numbers3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YosouBox_Numbers4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YosouMini)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_YosouBox_Numbers3_BackTest)->Unit(benchmark::kMicrosecond);

}  // namespace
