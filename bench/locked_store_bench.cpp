// How long the window stands still for a settings store that another process
// holds locked the whole time (with the write-ahead log, and with the
// rollback journal, where reads wait too): a memo change, which stores the
// memo, and a tick of the main window's timer. The counter max_ms is the
// longest single call.

#include "windows/main_form.h"
#include "windows/option_form.h"
#include "support/peer_store_lock.h"
#include "support/program_fixture.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

namespace {

// A program past its first run, started while the peer holds the store.
struct LockedStart {
  testing_support::ProgramHarness h;
  std::unique_ptr<testing_support::PeerStoreLock> lock;
  explicit LockedStart(const char* mode) {
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
      lines << testing_support::drawLine(i, QStringLiteral("1234"), QStringLiteral("567"));
    h.writeDataFile(lines);
    {
      reg::RegistryStore seed(h.registry->path());
      SettingsStore settings(seed);
      settings.SaveSetting(kAppName, kSettingSection, QStringLiteral("Ok"), QStringLiteral("了解しました｡"));
      settings.SaveSetting(kAppName, kSettingSection, QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    }
    lock = std::make_unique<testing_support::PeerStoreLock>(h.registry->path(), QLatin1String(mode));
    h.program->mainForm().load();
  }
  bool ok() { return lock->locked() && h.program->mainForm().isLoaded(); }
};

template <typename Action>
void measure(benchmark::State& state, const char* mode, Action action) {
  LockedStart s(mode);
  if (!s.ok()) state.SkipWithError("the program did not start under the lock");
  double longest = 0;
  int n = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    action(*s.h.program, n++);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    longest = std::max(longest, ms);
    state.SetIterationTime(ms / 1000);
  }
  state.counters["max_ms"] = longest;
}

void memoChange(Program& p, int n) { p.optionForm().Text->setText(QStringLiteral("ﾒﾓ %1").arg(n)); }
void timerTick(Program& p, int) { p.mainForm().Timer1_Timer(); }

void BM_LockedStoreMemoChangeWal(benchmark::State& state) { measure(state, "wal", memoChange); }
void BM_LockedStoreMemoChangeRollback(benchmark::State& state) { measure(state, "delete", memoChange); }
void BM_LockedStoreTimerTickWal(benchmark::State& state) { measure(state, "wal", timerTick); }
void BM_LockedStoreTimerTickRollback(benchmark::State& state) { measure(state, "delete", timerTick); }
BENCHMARK(BM_LockedStoreMemoChangeWal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_LockedStoreMemoChangeRollback)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_LockedStoreTimerTickWal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_LockedStoreTimerTickRollback)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
