#pragma once
// The File menu's 印刷 and ﾌｧｲﾙに出力 items, as MainForm forwards them.

#include "windows/report_menus.h"

#include <QString>

class Program;

namespace reports {

// The reports by name, in the messages that say one could not be printed or written.
inline const QString kPredictionReport = QStringLiteral("次回の予想結果");
inline const QString kChartReport = QStringLiteral("出現率表");
inline const QString kPastDataReport = QStringLiteral("過去のﾃﾞｰﾀ");

class FileMenuReports final : public ReportMenus {
 public:
  explicit FileMenuReports(Program& program) : p(program) {}

  // PrinterFontSet, then the report, one print job.
  void print(ReportKind kind) override;
  // The save dialog over the statistics window, then the prediction report
  // or the past-draw table to the chosen file.
  void save(ReportKind kind) override;

 private:
  Program& p;
};

}  // namespace reports
