#pragma once
// The past-draw table and the prediction report as text, and the two writers
// behind the File menu's ﾌｧｲﾙに出力 items. Lines are laid out for a
// fixed-pitch Japanese font: a half-width character is one column, any other
// two, so in Shift-JIS a line's columns are its bytes.
//
// Every text is read from the windows at the moment it is needed: the game
// and range of UseDataForm, DrawData, the PredictionGrid.

#include <QString>
#include <QStringList>
#include <cstdint>

class Program;

namespace reports {

// The past-draw title of the current game (72 columns), in print as in the file.
QString PastDataTitle(Program& p);
// The header line of the text-file table (73 columns).
extern const QString kPastDataHeader;
// One row of a past-draw table for record index r (from 0), in the game chosen
// at this moment, without a line end: 73 columns, 74 for a draw number of four
// digits, which is written whole.
QString PastDataRow(Program& p, std::int32_t r);

// Text right-aligned in w characters; a longer text stands as it is.
QString rightAligned(const QString& text, int w);

// The past-draw table of the range of UseDataForm to the file at path: an
// empty line, the title, an empty line, the header, then a row per draw.
// False when nothing was written: a range that does not fit the history (the
// range message shown) or a file that could not be written (a message with
// the reason; an earlier file of that name stays whole).
bool WritePastDataTable(Program& p, const QString& path);
// The prediction report to the file at path: the straight, box and (Numbers 3)
// Mini candidates, each computed afresh just before its block. False as above.
bool WritePredictionReport(Program& p, const QString& path);

}  // namespace reports
