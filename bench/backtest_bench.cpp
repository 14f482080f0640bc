// The back-test over the whole shipped history: both games, all three bet
// types, the whole-history preset. Headless (target: under 100 ms) and in the
// real windows with the bar drawn (target: under 600 ms; on the offscreen
// platform unless QT_QPA_PLATFORM names another). The scaling rows run the
// first 882, 1764, 3527 and 7054 draws, each also through the plain
// re-counting of the tests: the time should grow with the history, the
// reference's with its square.

#include "windows/saiten_form.h"
#include "windows/use_data_form.h"
#include "platform/qt/qt_window_system.h"
#include "platform/registry.h"
#include "support/program_fixture.h"
#include "support/reference_counts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// As the player starts it: Numbers 4 chosen, the window fresh from the menu,
// all three types ticked; the run then switches to Numbers 3 and back.
void prepareRun(Program& p) {
  auto& use = p.useDataForm();
  use.Option(1).setValue(true);
  use.WholeHistoryOption().setValue(true);
  auto& saiten = p.saitenForm();
  saiten.SaitenCommand->setEnabled(true);
  saiten.SaitenText(0).setText(QString());
  saiten.SaitenText(1).setText(QString());
  saiten.Shape(1).setWidth(0);
  saiten.Option3->setValue(true);
}

void counters(benchmark::State& state, Program& p) {
  auto& saiten = p.saitenForm();
  state.counters["draws"] = p.history.DrawCount();
  state.counters["text_chars"] = double(saiten.SaitenText(0).text().size() + saiten.SaitenText(1).text().size());
}

void BM_BackTest_WholeHistory_BothGames(benchmark::State& state) {
  testing_support::ProgramHarness h;
  h.copyShippedDataFile();
  h.copyNumberLibrary();
  h.loadHistory();
  Program& p = *h.program;
  for (auto _ : state) {
    state.PauseTiming();
    prepareRun(p);
    h.ws.answerMsgBox(forms::vbOK);
    state.ResumeTiming();
    p.saitenForm().SaitenCommand->click();
  }
  counters(state, p);
}

double medianMs(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One run, in milliseconds of the steady clock.
double timedRun(testing_support::ProgramHarness& h) {
  prepareRun(*h.program);
  h.ws.answerMsgBox(forms::vbOK);
  const auto start = std::chrono::steady_clock::now();
  h.program->saitenForm().SaitenCommand->click();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first range(0) draws of the shipped history; the counters give the
// median of the runs and that of as many runs through the plain counting.
void BM_BackTest_Scaling(benchmark::State& state) {
  testing_support::ProgramHarness h;
  h.copyShippedDataFile();
  h.copyNumberLibrary();
  h.loadHistory();
  Program& p = *h.program;
  p.history.DrawData.truncate(qsizetype(state.range(0)) * kRecordLength);
  std::vector<double> fast, plain;
  for (auto _ : state) {
    state.PauseTiming();
    prepareRun(p);
    h.ws.answerMsgBox(forms::vbOK);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    p.saitenForm().SaitenCommand->click();
    fast.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  {
    testing_support::ReferenceCounting reference(p.history);
    for (std::size_t i = 0; i < fast.size(); ++i) plain.push_back(timedRun(h));
  }
  counters(state, p);
  state.counters["median_ms"] = medianMs(fast);
  state.counters["reference_ms"] = medianMs(plain);
  state.counters["reference_ratio"] = medianMs(plain) / std::max(1e-9, medianMs(fast));
}

QApplication& application() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_backtest";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at exit it would go after Qt's own globals.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The real window system, with the player's OK to the confirmation.
class ConfirmingWindowSystem : public qtface::QtWindowSystem {
 public:
  int msgBox(const QString&, int, const QString&) override { return forms::vbOK; }
  void beep() override {}
};

void BM_BackTest_WholeHistory_BothGames_RealWindows(benchmark::State& state) {
  QApplication& app = application();
  QTemporaryDir dir;
  ConfirmingWindowSystem ws;
  reg::RegistryStore registry(dir.path() + QStringLiteral("/registry.sqlite"));
  Pb32Program p(ws, registry, dir.path() + QStringLiteral("/pb32.exe"), QString());
  p.AppDir = dir.path() + QStringLiteral("/");
  QFile::copy(testing_support::shippedDataFile(), p.AppDir + kDataFileName);
  QFile::copy(testing_support::binaryDir() + QStringLiteral("Number.dll"), p.AppDir + QStringLiteral("Number.dll"));
  p.history.LoadDrawData(p.AppDir);
  // Every window the run changes is on the screen.
  for (forms::Form* f : p.residentWindows()) f->show();
  p.saitenForm().show();
  app.processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    prepareRun(p);
    app.processEvents();
    state.ResumeTiming();
    p.saitenForm().SaitenCommand->click();
    app.processEvents();
  }
  counters(state, p);
}

BENCHMARK(BM_BackTest_Scaling)->Arg(882)->Arg(1764)->Arg(3527)->Arg(7054)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BackTest_WholeHistory_BothGames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BackTest_WholeHistory_BothGames_RealWindows)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
