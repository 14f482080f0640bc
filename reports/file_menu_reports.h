#pragma once
// The File menu's 印刷 and ﾌｧｲﾙに出力 items, as MainForm forwards them.

#include "windows/report_menus.h"

class Program;

namespace reports {

class FileMenuReports final : public ReportMenus {
 public:
  explicit FileMenuReports(Program& program) : p(program) {}

  // PrinterFontSet, then 0 the prediction report, 2 the appearance-rate
  // chart, 4 the past-draw table, each one print job.
  void IMF_Click(int Index) override;
  // The save dialog over the statistics window, then 0 the prediction report
  // or 2 the past-draw table to the chosen file.
  void HFS_Click(int Index) override;

 private:
  Program& p;
};

}  // namespace reports
