// The past-draw table of the whole shipped history (7,054 rows): written to a
// text file, and printed to a PDF through the real printer device.

#include "platform/qt/qt_printer.h"
#include "reports/text_reports.h"
#include "windows/report_menus.h"
#include "windows/use_data_form.h"
#include "support/program_fixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QApplication& application() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_report";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at exit it would go after Qt's own globals.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The shipped history, Numbers 3, the whole range.
void chooseWholeHistory(testing_support::ProgramHarness& h) {
  h.copyShippedDataFile();
  h.loadHistory();
  auto& u = h.program->useDataForm();
  u.GameOption(true).setValue(true);
  u.Text(0).setText(QStringLiteral("1"));
  u.Text(1).setText(QStringLiteral("7054"));
}

void BM_PastDataTableToTextFile(benchmark::State& state) {
  testing_support::ProgramHarness h;
  chooseWholeHistory(h);
  const QString path = h.dir() + QStringLiteral("past.txt");
  for (auto _ : state) {
    if (!reports::WritePastDataTable(*h.program, path)) state.SkipWithError("the table was not written");
  }
  state.SetLabel(QStringLiteral("7054 rows, %1 bytes").arg(QFileInfo(path).size()).toStdString());
}
BENCHMARK(BM_PastDataTableToTextFile)->Unit(benchmark::kMillisecond);

// The test window system with the real printer device.
class PrintingWindowSystem : public forms::TestWindowSystem {
 public:
  forms::Printer& printer() override { return device; }
  qtface::QtPrinter device;
};

void BM_PastDataTableToPdf(benchmark::State& state) {
  application();
  QTemporaryDir dir;
  const QString pdf = dir.path() + QStringLiteral("/past.pdf");
  qputenv("PB32_PRINT_PDF", pdf.toLocal8Bit());
  testing_support::ProgramHarness h;
  chooseWholeHistory(h);
  PrintingWindowSystem ws;
  Pb32Program program(ws, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
  program.AppDir = h.dir();
  program.history.DrawData = h.program->history.DrawData;
  auto& u = program.useDataForm();
  u.GameOption(true).setValue(true);
  u.Text(0).setText(QStringLiteral("1"));
  u.Text(1).setText(QStringLiteral("7054"));
  for (auto _ : state) {
    program.reports().print(ReportKind::PastData);
    if (!ws.device.ok() || !ws.messages.empty()) state.SkipWithError("the table was not printed");
  }
  state.SetLabel(QStringLiteral("7054 rows, %1 bytes of PDF").arg(QFileInfo(pdf).size()).toStdString());
  qunsetenv("PB32_PRINT_PDF");
}
BENCHMARK(BM_PastDataTableToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
