/*
 * Checks the shipped data file from several sides: draw numbers in sequence, a few records copied
 * by hand, the raw bytes on disk, and a field-by-field comparison with the CSV tables. The history
 * is loaded once for the suite and shared read-only by the tests. Record indexes start at 0 while
 * draw numbers start at 1, so draw n is record n - 1.
 */
#include "model/draw_history.h"

#include "platform/text_file.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

QString dataDir() { return QFileInfo(testing_support::shippedDataFile()).absolutePath() + QStringLiteral("/"); }

// gtest builds a new fixture object for each test, so the loaded history sits in static members
// and the file is not parsed again each time. h() hands it out as const, which keeps one test from
// changing what the next one sees.
class ShippedHistory : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    history_ = new DrawHistory;
    result_ = new DrawHistory::LoadResult(history_->LoadDrawData(dataDir()));
  }
  static void TearDownTestSuite() {
    delete history_;
    delete result_;
  }
  static DrawHistory* history_;
  static DrawHistory::LoadResult* result_;
  const DrawHistory& h() { return *history_; }
};
DrawHistory* ShippedHistory::history_ = nullptr;
DrawHistory::LoadResult* ShippedHistory::result_ = nullptr;

TEST_F(ShippedHistory, HoldsDraws1To7054InOrder) {
  ASSERT_TRUE(result_->ok) << result_->error.toStdString();
  EXPECT_TRUE(result_->skippedLines.empty());
  ASSERT_EQ(h().DrawCount(), 7054);
  for (int r = 0; r < h().DrawCount(); ++r) ASSERT_EQ(h().number(r, DrawNo), r + 1) << r;
}

TEST_F(ShippedHistory, RecordsMatchTheResultsTables) {
  // Copied by hand from the two CSV files; draw 1249's missing Numbers 4
  // box prizes are 0.
  struct Case {
    int drawNo;
    const char* record;
  } cases[] = {
      {3, "0003,0097,1516600,126300,0821400,063100,194,0071700,011900,041800,005900,007100,"},
      {410, "0410,5352,1071500,089200,0580300,044600,866,0159900,053300,106600,026600,015900,"},
      {1249, "1249,5555,0279700,000000,0000000,000000,455,0081700,027200,054400,013600,008100,"},
      {4000, "4000,0793,1234600,051400,0643000,025700,404,0105400,035100,070200,017500,010500,"},
      {7054, "7054,9577,2128400,177300,1152800,088600,286,0100100,016600,058300,008300,010000,"},
  };
  // Stops here if the history is short, since the last case reads record 7053.
  ASSERT_EQ(h().DrawCount(), 7054);
  for (const Case& c : cases) EXPECT_EQ(h().DrawRecordAt(c.drawNo - 1), QLatin1String(c.record)) << c.drawNo;
}

TEST_F(ShippedHistory, TheFileIsTheHeaderThenOneLinePerDraw) {
  QFile f(testing_support::shippedDataFile());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const QByteArray header = textfile::encode(kDataFileHeader1) + "\r\n" + textfile::encode(kDataFileHeader2) + "\r\n";
  EXPECT_TRUE(bytes.startsWith(header));
  // A line is 79 characters and CR LF, 81 bytes. In memory a record is 80 characters, with a comma
  // after the last prize.
  EXPECT_EQ(bytes.size(), header.size() + 7054 * 81);
  EXPECT_TRUE(bytes.endsWith("7054,9577,2128400,177300,1152800,088600,286,0100100,016600,058300,008300,010000\r\n"));
  // 7054 draws and two header lines.
  EXPECT_EQ(bytes.count("\r\n"), 7056);
}

// A second, independent reading: every field of every draw against the CSVs.
TEST_F(ShippedHistory, EveryFieldAgreesWithTheCsvFiles) {
  const auto n3 = testing_support::resultsTable(true), n4 = testing_support::resultsTable(false);
  // The sizes are asserted first because the loop indexes both tables by record without further
  // checks.
  ASSERT_EQ(n3.size(), 7054u);
  ASSERT_EQ(n4.size(), 7054u);
  ASSERT_EQ(h().DrawCount(), 7054);
  // The order here must match want4 and want3 below, which are compared by the same index.
  const DrawField n4Fields[] = {DrawNo, N4Number, N4Straight, N4Box, N4SetStraight, N4SetBox};
  const DrawField n3Fields[] = {DrawNo, N3Number, N3Straight, N3Box, N3SetStraight, N3SetBox, N3Mini};
  for (int r = 0; r < 7054; ++r) {
    // draw_no, draw_date, winning_number, the digits, then the prizes.
    const QStringList& c4 = n4[r];
    const QStringList& c3 = n3[r];
    ASSERT_EQ(c4.size(), 11);
    ASSERT_EQ(c3.size(), 11);
    // Numbers 4 has four digit columns (3 to 6), so its prizes start at column 7; Numbers 3 has
    // three, so its prizes start at 6.
    const QStringList want4{c4[0], c4[2], c4[7], c4[8], c4[9], c4[10]};
    const QStringList want3{c3[0], c3[2], c3[6], c3[7], c3[8], c3[9], c3[10]};
    for (int i = 0; i < 6; ++i) {
      // The winning number is compared as text because its leading zeros count: 0097 is not 97.
      // The other fields are zero-padded in the record and are compared by value.
      if (i == 1) {
        ASSERT_EQ(h().field(r, N4Number), want4[i]) << r;
      } else {
        ASSERT_EQ(h().number(r, n4Fields[i]), want4[i].toLongLong()) << r << " " << i;
      }
    }
    for (int i = 0; i < 7; ++i) {
      if (i == 1) {
        ASSERT_EQ(h().field(r, N3Number), want3[i]) << r;
      } else {
        ASSERT_EQ(h().number(r, n3Fields[i]), want3[i].toLongLong()) << r << " " << i;
      }
    }
  }
}

}  // namespace
