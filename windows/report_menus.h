#pragma once
// The File menu's print and file-output items. The reports stand on a layer
// after the windows, so MainForm reaches them through this interface, which
// the program object hands out (Program::reports()).

class ReportMenus {
 public:
  virtual ~ReportMenus() = default;
  // 印刷: 0 the prediction report, 2 the appearance-rate chart, 4 the past-draw table.
  virtual void IMF_Click(int Index) = 0;
  // ﾌｧｲﾙに出力: 0 the prediction report, 2 the past-draw table, each to a file the player names.
  virtual void HFS_Click(int Index) = 0;
};
