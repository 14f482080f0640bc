// The memory a back-test takes on a history 16 times the shipped one (the
// shipped draw lines written 16 times over into the data file): the peak
// resident size of this process (VmHWM) after the load and after the run,
// and the bytes the prefix counts hold per draw; headless, and in the real
// windows (offscreen unless QT_QPA_PLATFORM names another platform). The
// peak is the process's own: run one benchmark per process
// (--benchmark_filter=Headless or =RealWindows).

#include "windows/saiten_form.h"
#include "windows/use_data_form.h"
#include "platform/qt/qt_window_system.h"
#include "platform/registry.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

double statusMb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const auto m = QRegularExpression(QString::fromLatin1(field) + QStringLiteral(":\\s*(\\d+) kB"))
                     .match(QString::fromLatin1(status.readAll()));
  return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : 0;
}

// Lets the peak start again from the size the process has now, so that the
// bench's own preparation (the big file written) does not count.
void resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The shipped data file with its draw lines written 16 times over.
bool writeSixteenTimesHistory(const QString& path) {
  QFile shipped(testing_support::shippedDataFile());
  if (!shipped.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = shipped.readAll().split('\n');
  QByteArray big = lines.value(0) + '\n' + lines.value(1) + '\n';
  QByteArray draws;
  for (qsizetype i = 2; i < lines.size(); ++i)
    if (!lines[i].trimmed().isEmpty()) draws += lines[i] + '\n';
  for (int copy = 0; copy < 16; ++copy) big += draws;
  QFile out(path);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(big) == big.size();
}

// As the player starts it: Numbers 4 chosen, the whole history, all three types.
void prepareRun(Program& p) {
  auto& use = p.useDataForm();
  use.Option(1).setValue(true);
  use.WholeHistoryOption().setValue(true);
  auto& saiten = p.saitenForm();
  saiten.SaitenCommand->setEnabled(true);
  saiten.Option3->setValue(true);
}

void counters(benchmark::State& state, Program& p, double start, double loaded) {
  const double draws = p.history.DrawCount();
  state.counters["draws"] = draws;
  state.counters["vmhwm_start_mb"] = start;
  state.counters["vmhwm_loaded_mb"] = loaded;
  state.counters["vmhwm_mb"] = statusMb("VmHWM");
  state.counters["prefix_bytes_per_draw"] =
      double(p.history.prefixCounts(N3Number).bytes() + p.history.prefixCounts(N4Number).bytes()) / draws;
}

void BM_BackTest_SixteenTimesHistory_Memory_Headless(benchmark::State& state) {
  testing_support::ProgramHarness h;
  h.copyNumberLibrary();
  if (!writeSixteenTimesHistory(h.dir() + kDataFileName)) return state.SkipWithError("no data file");
  resetPeak();
  const double start = statusMb("VmHWM");
  h.loadHistory();
  const double loaded = statusMb("VmHWM");
  for (auto _ : state) {
    prepareRun(*h.program);
    h.ws.answerMsgBox(forms::vbOK);
    h.program->saitenForm().SaitenCommand->click();
  }
  counters(state, *h.program, start, loaded);
}
BENCHMARK(BM_BackTest_SixteenTimesHistory_Memory_Headless)->Unit(benchmark::kMillisecond)->Iterations(1);

// The real window system, with the player's OK to the confirmation.
class ConfirmingWindowSystem : public qtface::QtWindowSystem {
 public:
  int msgBox(const QString&, int, const QString&) override { return forms::vbOK; }
  void beep() override {}
};

void BM_BackTest_SixteenTimesHistory_Memory_RealWindows(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_memory";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at exit it would go after Qt's own globals.
  static QApplication* app = new QApplication(argc, argv);
  QTemporaryDir dir;
  ConfirmingWindowSystem ws;
  reg::RegistryStore registry(dir.path() + QStringLiteral("/registry.sqlite"));
  Pb32Program p(ws, registry, dir.path() + QStringLiteral("/pb32.exe"), QString());
  p.AppDir = dir.path() + QStringLiteral("/");
  if (!writeSixteenTimesHistory(p.AppDir + kDataFileName)) return state.SkipWithError("no data file");
  QFile::copy(testing_support::binaryDir() + QStringLiteral("Number.dll"), p.AppDir + QStringLiteral("Number.dll"));
  for (forms::Form* f : p.residentWindows()) f->show();
  p.saitenForm().show();
  app->processEvents();
  resetPeak();
  const double start = statusMb("VmHWM");
  p.history.LoadDrawData(p.AppDir);
  const double loaded = statusMb("VmHWM");
  for (auto _ : state) {
    prepareRun(p);
    app->processEvents();
    p.saitenForm().SaitenCommand->click();
    app->processEvents();
  }
  counters(state, p, start, loaded);
}
BENCHMARK(BM_BackTest_SixteenTimesHistory_Memory_RealWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
