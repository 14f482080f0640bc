#include "reports/printed_reports.h"

#include "platform/forms/printer.h"
#include "platform/forms/window_system.h"
#include "reports/file_menu_reports.h"
#include "reports/text_reports.h"
#include "windows/appearance_form.h"
#include "windows/printer_font.h"
#include "windows/expectation_form.h"
#include "windows/program.h"
#include "windows/use_data_form.h"
#include "windows/yosou.h"

#include <array>

namespace reports {

namespace {

const QString kTableRule = QStringLiteral("　－－－－－－－－－－－－－");

// The bars' left edges in twips: not an even step. Every bar is 300 wide.
constexpr std::array<double, 10> kBarLeft = {520, 990, 1460, 1930, 2405, 2880, 3385, 3860, 4335, 4810};
constexpr double kBarWidth = 300;
constexpr double kChartBottom = 4700;
// A printed bar's top lies this far below its screen bar's Top.
constexpr double kBarTopDrop = 700;

// Tells the player which report was not printed, with the device's reason.
void tellNotPrinted(Program& p, const QString& report) {
  p.ws.msgBox(report + QStringLiteral("を印刷できませんでした。\n") + p.ws.printer().errorText(), forms::vbExclamation);
}

// Ends the job when the device took all of it; otherwise withdraws it and
// tells the player.
void finish(Program& p, const QString& report) {
  forms::Printer& printer = p.ws.printer();
  if (printer.ok()) printer.EndDoc();
  else printer.KillDoc();
  if (!printer.ok()) tellNotPrinted(p, report);
}

// Nothing is drawn when there is no device to take the job; a job that
// failed before keeps no later one from trying.
bool canStart(Program& p, const QString& report) {
  if (p.ws.printer().ready()) return true;
  tellNotPrinted(p, report);
  return false;
}

}  // namespace

void PrintPredictionTable(Program& p) {
  forms::Printer& printer = p.ws.printer();
  ExpectationForm& grid = p.expectationForm();
  printer.Print(kTableRule);
  printer.Print(QStringLiteral("　－ 予想番号 － 当選確率 －"));
  printer.Print(kTableRule);
  for (int i = 0; i < 10; ++i)
    printer.Print(QStringLiteral("　－  ") + rightAligned(grid.GridCandidate(i).caption(), 5) +
                  QStringLiteral("   －  ") + rightAligned(grid.GridPercent(i).caption(), 5) + QStringLiteral("   －"));
  printer.Print(kTableRule);
  printer.Print(QString());
}

void PrintPredictionReport(Program& p) {
  // The predictions need at least one draw; with no range they would leave
  // the grid as it was and the report would show old candidates.
  if (!p.useDataForm().range()) {
    p.ws.msgBox(kBadRangeMessage, forms::vbExclamation);
    return;
  }
  if (!canStart(p, kPredictionReport)) return;
  forms::Printer& printer = p.ws.printer();
  printer.Print(QString());
  YosouStraight(p);
  printer.Print(QStringLiteral("　       ｽﾄﾚｰﾄの予想"));
  PrintPredictionTable(p);
  YosouBox(p);
  printer.Print(QStringLiteral("　       ﾎﾞｯｸｽの予想"));
  PrintPredictionTable(p);
  if (p.useDataForm().isNumbers3()) {
    YosouMini(p);
    printer.Print(QStringLiteral("　         ﾐﾆの予想"));
    PrintPredictionTable(p);
  }
  finish(p, kPredictionReport);
}

void PrintAppearanceChart(Program& p) {
  if (!canStart(p, kChartReport)) return;
  forms::Printer& printer = p.ws.printer();
  AppearanceForm& chart = p.appearanceForm();
  printer.Print(QStringLiteral("            ") + chart.Label(0).caption());
  printer.Box(300, 400, 5300, kChartBottom, forms::colors::Black, false);
  for (int d = 0; d < 10; ++d)
    printer.Box(kBarLeft[d], chart.Shape(d).top() + kBarTopDrop, kBarLeft[d] + kBarWidth, kChartBottom,
                kDigitBarColor[d], true);
  printer.CurrentX = 0;
  printer.CurrentY = 4800;
  printer.Print(QStringLiteral("     0   1   2   3   4   5   6   7   8   9"));
  QString percentages = QStringLiteral("   ");
  for (int d = 0; d < 10; ++d) percentages += rightAligned(chart.Label(11 + d).caption(), 4);
  printer.Print(percentages);
  finish(p, kChartReport);
}

void PrintPastDataTable(Program& p) {
  // A first number past the last prints the header block alone.
  const auto range = p.useDataForm().range(EmptyRange::Allowed);
  if (!range) {
    p.ws.msgBox(kBadRangeMessage, forms::vbExclamation);
    return;
  }
  if (!canStart(p, kPastDataReport)) return;
  forms::Printer& printer = p.ws.printer();
  const QString separator = QStringLiteral("   －－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－");
  printer.Print(QString());
  printer.Print(PastDataTitle(p));
  printer.Print(QString());
  printer.Print(separator);
  printer.Print(QStringLiteral("  ｜   　　  ｜　　　　｜                     当選金額                 ｜"));
  printer.Print(QStringLiteral("  ｜   回数  ｜当選番号｜－－－－－－－－－－－－－－－－－－－－－－－-"));
  printer.Print(QStringLiteral("  ｜   　　  ｜　　　　｜  ｽﾄﾚｰﾄ ｜ ﾎﾞｯｸｽ ｜ｾｯﾄｽﾄﾚｰﾄ ｜ｾｯﾄﾎﾞｯｸｽ｜  ﾐﾆ  ｜"));
  printer.Print(separator);
  // The device breaks the pages; the header stands on the first one only.
  for (std::int32_t r = range->first - 1; r <= range->last - 1 && printer.ok(); ++r) printer.Print(PastDataRow(p, r));
  printer.Print(QString());
  finish(p, kPastDataReport);
}

void FileMenuReports::IMF_Click(int Index) {
  PrinterFontSet(p);
  switch (Index) {
    case 0:
      PrintPredictionReport(p);
      break;
    case 2:
      PrintAppearanceChart(p);
      break;
    case 4:
      PrintPastDataTable(p);
      break;
    default:
      break;
  }
}

}  // namespace reports
