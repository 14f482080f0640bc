#pragma once
// The File menu's print and file-output items. The reports stand on a layer
// after the windows, so MainForm reaches them through this interface, which
// the program object hands out (Program::reports()).

// The reports by kind; None is what a separator's index names.
enum class ReportKind { None, Prediction, AppearanceChart, PastData };

// 印刷: 0 the prediction report, 2 the appearance-rate chart, 4 the past-draw table.
constexpr ReportKind printedReportAt(int Index) {
  switch (Index) {
    case 0: return ReportKind::Prediction;
    case 2: return ReportKind::AppearanceChart;
    case 4: return ReportKind::PastData;
    default: return ReportKind::None;
  }
}
// ﾌｧｲﾙに出力: 0 the prediction report, 2 the past-draw table.
constexpr ReportKind savedReportAt(int Index) {
  switch (Index) {
    case 0: return ReportKind::Prediction;
    case 2: return ReportKind::PastData;
    default: return ReportKind::None;
  }
}

class ReportMenus {
 public:
  virtual ~ReportMenus() = default;
  // PrinterFontSet, then the report as one print job; None prints nothing.
  virtual void print(ReportKind kind) = 0;
  // The save dialog, then the report to the file the player names; None
  // (and the chart, which has no text form) writes nothing.
  virtual void save(ReportKind kind) = 0;
};
