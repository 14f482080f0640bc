/*
 * Builds fixed-width draw lines for test data files, and reads the source tree's result tables as
 * rows of cells, with paths that start from folders fixed at build time.
 */
#include "support/test_files.h"

#include "platform/text_file.h"

namespace testing_support {

// Twelve fields and eleven commas: the widths 4+4+7+6+7+6+3+7+6+6+6+6 make 68, and 68 + 11 is 79.
// n4 and n3 go in unpadded, so they must already have four and three digits.
QString drawLine(int drawNo, const QString& n4, const QString& n3, std::int64_t n4Straight, std::int64_t n4Box,
                 std::int64_t n4SetStraight, std::int64_t n4SetBox, std::int64_t n3Straight, std::int64_t n3Box,
                 std::int64_t n3SetStraight, std::int64_t n3SetBox, std::int64_t n3Mini) {
  // The width is a minimum: 305 at width 4 becomes 0305, but a longer value is not cut and
  // lengthens the line.
  auto pad = [](std::int64_t v, int w) { return QStringLiteral("%1").arg(v, w, 10, QLatin1Char('0')); };
  QStringList f{pad(drawNo, 4),        n4,
                pad(n4Straight, 7),    pad(n4Box, 6),
                pad(n4SetStraight, 7), pad(n4SetBox, 6),
                n3,                    pad(n3Straight, 7),
                pad(n3Box, 6),         pad(n3SetStraight, 6),
                pad(n3SetBox, 6),      pad(n3Mini, 6)};
  return f.join(QLatin1Char(','));
}

QString shippedDataFile() { return QStringLiteral(PB32_SOURCE_DIR "/data/pb32.pbd"); }
QString binaryDir() { return QStringLiteral(PB32_BIN_DIR "/"); }

std::vector<QStringList> resultsTable(bool numbers3) {
  const QString file = QStringLiteral(PB32_SOURCE_DIR "/data/") +
                       (numbers3 ? QStringLiteral("numbers3_results.csv") : QStringLiteral("numbers4_results.csv"));
  QStringList lines;
  std::vector<QStringList> rows;
  if (!textfile::readLines(file, &lines)) {
    // ADD_FAILURE lets the test run on, so the caller gets an empty table.
    ADD_FAILURE() << "cannot read the results table " << file.toStdString();
    return rows;
  }
  for (qsizetype i = 1; i < lines.size(); ++i) rows.push_back(lines[i].split(QLatin1Char(',')));
  return rows;
}

}  // namespace testing_support
