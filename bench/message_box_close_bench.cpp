// From OK on a message box over a window to the moment the handler that
// showed the box goes on (its next change to a window). Meant for a real
// display under a window manager, where the box's frame has to go and the
// window under it has to be painted again first:
//   DISPLAY=:N QT_QPA_PLATFORM=xcb build/bench/bench_message_box_close
// On the offscreen platform there is no frame and nothing to wait for.

#include "platform/qt/qt_window_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_message_box_close";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

void settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void BM_MessageBoxOkToNextChange(benchmark::State& state) {
  application();
  qtface::QtWindowSystem ws;
  QWidget under;
  under.setWindowTitle(QStringLiteral("under"));
  under.setGeometry(100, 100, 640, 480);
  under.show();
  under.activateWindow();
  settle(500);
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    Clock::time_point ok;
    // The player presses OK once the box is on the screen in its frame.
    QTimer::singleShot(300, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      ok = Clock::now();
      box->button(QMessageBox::Ok)->click();
    });
    ws.msgBox(QStringLiteral("データを読み込みました｡"), forms::vbExclamation, QString());
    const Clock::time_point next = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(next - ok).count());
  }
}
BENCHMARK(BM_MessageBoxOkToNextChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
