#include "reports/text_reports.h"

#include "platform/forms/window_system.h"
#include "platform/text_file.h"
#include "reports/common_dlg.h"
#include "reports/file_menu_reports.h"
#include "windows/appearance_form.h"
#include "windows/expectation_form.h"
#include "windows/program.h"
#include "windows/use_data_form.h"
#include "windows/yosou.h"

namespace reports {

namespace {

// The Mini prize as the tables show it: the last five of its six characters.
constexpr DrawField N3MiniShown{75, 5};

// The prediction report's frame, 58 columns.
const QString kFrameRule = QStringLiteral("　－－－－－－－－－－－－－－－－－－－－－－－－－－－－");
const QString kStraightTitle =
    QStringLiteral("　－                    ｽﾄﾚｰﾄの予想                     －");
const QString kBoxTitle = QStringLiteral("　－                    ﾎﾞｯｸｽの予想                     －");
const QString kMiniTitle = QStringLiteral("　－                      ﾐﾆの予想                      －");
const QString kFrameBlank = QStringLiteral("　－　　　　　　　　　　　　　　　　　　　　　　　　　　－");

QString numberCell(const DrawHistory& h, std::int32_t r, DrawField f, int w) {
  return rightAligned(QString::number(h.number(r, f)), w);
}

// One block of the frame: its title, ten rows between blank frame lines
// (candidate i with its percentage, in grid order) and the closing rule.
void appendCandidateBlock(Program& p, QStringList& lines, const QString& title) {
  const prediction::PredictionGrid& grid = p.expectationForm().grid();
  lines << title << kFrameBlank;
  for (int i = 0; i < 10; ++i)
    lines << QStringLiteral("　－　　          ") + rightAligned(grid.GridCandidate(i), 5) +
                 QStringLiteral("   当選確率 : ") + rightAligned(grid.GridPercent(i), 5) +
                 QStringLiteral("          　　－");
  lines << kFrameBlank << kFrameRule;
}

void tellNotWritten(Program& p, const QString& report, const QString& reason) {
  p.ws.msgBox(report + QStringLiteral("をﾌｧｲﾙに出力できませんでした。\n") + reason, forms::vbExclamation);
}

bool writeReport(Program& p, const QString& path, const QStringList& lines, const QString& report) {
  QString error;
  if (textfile::writeLines(path, lines, &error)) return true;
  tellNotWritten(p, report, error);
  return false;
}

}  // namespace

const QString kPastDataHeader =
    QStringLiteral("  ｜   回数  ｜当選番号｜  ｽﾄﾚｰﾄ ｜ ﾎﾞｯｸｽ ｜ｾｯﾄｽﾄﾚｰﾄ ｜ｾｯﾄﾎﾞｯｸｽ｜  ﾐﾆ  ｜");

QString rightAligned(const QString& text, int w) { return text.rightJustified(w, QLatin1Char(' ')); }

QString PastDataTitle(Program& p) {
  return p.useDataForm().isNumbers3()
             ? QStringLiteral("   －－－－－－－   ﾅﾝﾊﾞｰｽﾞ3の過去の当選番号＆金額の一覧  －－－－－－－")
             : QStringLiteral("   －－－－－－－   ﾅﾝﾊﾞｰｽﾞ4の過去の当選番号＆金額の一覧  －－－－－－－");
}

QString PastDataRow(Program& p, std::int32_t r) {
  const DrawHistory& h = p.history;
  const bool n3 = p.useDataForm().isNumbers3();
  // Straight, box, set straight, set box of the game.
  const DrawField* prize = n3 ? kN3Prizes : kN4Prizes;
  QString row;
  row.reserve(80);
  row += QStringLiteral("  ｜第 ");
  row += numberCell(h, r, DrawNo, 3);
  row += QStringLiteral(" 回");
  // Three digits stand a column further right than four, in the same 8 columns.
  row += n3 ? QStringLiteral("｜   ") : QStringLiteral("｜  ");
  row += h.field(r, n3 ? N3Number : N4Number);
  row += QStringLiteral("  ｜ ");
  row += numberCell(h, r, prize[0], 7);
  row += QStringLiteral("｜ ");
  row += numberCell(h, r, prize[1], 6);
  row += QStringLiteral("｜  ");
  row += numberCell(h, r, prize[2], 7);
  row += QStringLiteral("｜  ");
  row += numberCell(h, r, prize[3], 6);
  row += QStringLiteral("｜ ");
  // Numbers 4 has no Mini: its column stays blank.
  row += n3 ? numberCell(h, r, N3MiniShown, 5) : QStringLiteral("     ");
  row += QStringLiteral("｜");
  return row;
}

bool WritePastDataTable(Program& p, const QString& path) {
  // A first number past the last is an empty table, not a fault.
  const auto range = p.useDataForm().range(EmptyRange::Allowed);
  if (!range) {
    p.ws.msgBox(kBadRangeMessage, forms::vbExclamation);
    return false;
  }
  QStringList lines{QString(), PastDataTitle(p), QString(), kPastDataHeader};
  lines.reserve(4 + range->count());
  for (std::int32_t r = range->first - 1; r <= range->last - 1; ++r) lines << PastDataRow(p, r);
  return writeReport(p, path, lines, kPastDataReport);
}

bool WritePredictionReport(Program& p, const QString& path) {
  // The predictions need at least one draw; with no range they would leave
  // the grid as it was and the report would show old candidates.
  if (!p.useDataForm().range()) {
    p.ws.msgBox(kBadRangeMessage, forms::vbExclamation);
    return false;
  }
  QStringList lines{kFrameRule};
  YosouStraight(p);
  appendCandidateBlock(p, lines, kStraightTitle);
  // The rule that closes the straight block is the box block's top line.
  YosouBox(p);
  appendCandidateBlock(p, lines, kBoxTitle);
  if (p.useDataForm().isNumbers3()) {
    YosouMini(p);
    appendCandidateBlock(p, lines, kMiniTitle);
  }
  return writeReport(p, path, lines, kPredictionReport);
}

void FileMenuReports::save(ReportKind kind) {
  cCommonDlg dlg;
  dlg.setForm(&p.appearanceForm());
  dlg.setDialogTitle(QStringLiteral("ﾌｧｲﾙの保存"));
  dlg.setFilter(QStringLiteral("ﾃｷｽﾄ文書 (*.txt) |*.txt|") + QStringLiteral("すべてのﾌｧｲﾙ (*.*) |*.*|"));
  dlg.setFilterIndex(0);
  // Hide read-only, path must exist, explorer style, long names; no overwrite
  // prompt, so an existing file is replaced without a question.
  dlg.setFlags(0x280804);
  dlg.setInitDir(p.AppDir);
  dlg.ShowSave();
  if (dlg.CancelButton()) return;
  const QString& report = kind == ReportKind::Prediction ? kPredictionReport : kPastDataReport;
  if (dlg.FileName().isEmpty()) {
    // A chosen path that the file-name buffer cannot hold is refused by the
    // dialog; the player hears why instead of nothing.
    if (dlg.ErrNumber() != 0 && (kind == ReportKind::Prediction || kind == ReportKind::PastData))
      tellNotWritten(p, report, dlg.ErrDescription());
    return;
  }
  const QString path = dlg.FileName();
  switch (kind) {
    case ReportKind::Prediction:
      WritePredictionReport(p, path);
      break;
    case ReportKind::PastData:
      WritePastDataTable(p, path);
      break;
    case ReportKind::AppearanceChart:
    case ReportKind::None:
      break;
  }
}

}  // namespace reports
