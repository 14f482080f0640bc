// Loading the shipped history, and one timer tick's worth of settings writes.

#include "model/draw_history.h"
#include "support/program_fixture.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

void BM_LoadShippedHistory(benchmark::State& state) {
  testing_support::ProgramHarness h;
  h.copyShippedDataFile();
  for (auto _ : state) {
    DrawHistory history;
    auto result = history.LoadDrawData(h.dir());
    if (!result.ok || history.DrawCount() != 7054) state.SkipWithError("the shipped history did not load");
    benchmark::DoNotOptimize(history.DrawData.constData());
  }
}
BENCHMARK(BM_LoadShippedHistory)->Unit(benchmark::kMillisecond);

// The main window and its nine child windows: top, left and state of each, and one more.
QStringList tickKeys() {
  QStringList keys;
  for (const char* form : {"MainForm", "AppearanceForm", "DoReForm", "OptionForm", "PastForm", "UseDataForm",
                           "AverageForm", "DoReNumberForm", "ExpectationForm", "YosouKForm"}) {
    for (const char* what : {".Top", ".Left", ".WindowSate"}) keys += QString::fromLatin1(form) + QLatin1String(what);
  }
  keys += QStringLiteral("MainForm.Width");
  return keys;
}

// Placement that did not change since the last tick: the usual case.
void BM_TimerTickSettingsUnchanged(benchmark::State& state) {
  testing_support::ProgramHarness h;
  const QStringList keys = tickKeys();
  for (auto _ : state) {
    for (const QString& key : keys) h.program->saveSetting(key, QStringLiteral("1200"));
  }
  state.SetLabel("31 writes per iteration");
}
BENCHMARK(BM_TimerTickSettingsUnchanged)->Unit(benchmark::kMillisecond);

// A window being dragged: every value new at every tick.
void BM_TimerTickSettingsChanging(benchmark::State& state) {
  testing_support::ProgramHarness h;
  const QStringList keys = tickKeys();
  int tick = 0;
  for (auto _ : state) {
    const QString value = QString::number(++tick);
    for (const QString& key : keys) h.program->saveSetting(key, value);
  }
  state.SetLabel("31 writes per iteration");
}
BENCHMARK(BM_TimerTickSettingsChanging)->Unit(benchmark::kMillisecond);

}  // namespace
