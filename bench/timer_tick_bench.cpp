// One tick of the main window's one-second timer: the placement of the main
// window and the nine resident windows read and saved to the settings store.

#include "windows/main_form.h"
#include "support/program_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// A started program on a small history, past its first run, every window in
// its normal state so that the tick saves all its keys.
struct StartedProgram {
  testing_support::ProgramHarness h;
  StartedProgram() {
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
      lines << testing_support::drawLine(i, QStringLiteral("1234"), QStringLiteral("567"));
    h.writeDataFile(lines);
    h.program->saveSetting(QStringLiteral("Ok"), QStringLiteral("了解しました｡"));
    h.program->saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    h.program->mainForm().load();
    h.program->mainForm().setWindowState(forms::vbNormal);
    for (forms::Form* f : h.program->residentWindows()) f->setWindowState(forms::vbNormal);
  }
  bool ok() { return h.program->mainForm().isLoaded(); }
};

void BM_TimerTickUnchangedPlacement(benchmark::State& state) {
  StartedProgram s;
  if (!s.ok()) state.SkipWithError("the program did not start");
  MainForm& main = s.h.program->mainForm();
  for (auto _ : state) main.Timer1_Timer();
}
BENCHMARK(BM_TimerTickUnchangedPlacement)->Unit(benchmark::kMicrosecond);

// The player drags a window between two ticks.
void BM_TimerTickMovedWindow(benchmark::State& state) {
  StartedProgram s;
  if (!s.ok()) state.SkipWithError("the program did not start");
  MainForm& main = s.h.program->mainForm();
  forms::Form& moved = *s.h.program->residentWindows()[0];
  double left = 100;
  for (auto _ : state) {
    left = left == 100 ? 115 : 100;
    moved.move(left, 200);
    main.Timer1_Timer();
  }
}
BENCHMARK(BM_TimerTickMovedWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
