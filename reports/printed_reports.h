#pragma once
// The printed reports of the File menu's 印刷 items, each one job on the
// default printer (or the PDF file PB32_PRINT_PDF names), after
// PrinterFontSet. A report that cannot be printed whole (no printer, a range
// that does not fit the history, a device that fails on the way) sends
// nothing and tells the player why; the program goes on.

class Program;

namespace reports {

// The ten candidates of the PredictionGrid as they stand, one 28-column row each.
void PrintPredictionTable(Program& p);
// The straight, box and (Numbers 3) Mini tables, each computed afresh.
void PrintPredictionReport(Program& p);
// The chart that the statistics window shows: title, frame, ten bars, the
// digits and the percentages.
void PrintAppearanceChart(Program& p);
// The past-draw table of the range, under a title and a five-line header.
void PrintPastDataTable(Program& p);

}  // namespace reports
