/*
 * Runs DrawHistory against real files in a temporary folder and checks the way between the text
 * data file and the in-memory string DrawData. The file holds two header lines and then one
 * 79-character line per draw; in memory each draw is that line plus a comma, so record r starts at
 * r * 80 and fields are found by position. A load replaces DrawData if the file can be read, a
 * rewrite puts out the header and the records, and an append adds one line to the file. The
 * failure tests limit file size, folder or memory inside a short block, then compare what is left
 * with what was there before.
 */
#include "model/draw_history.h"

#include "platform/text_file.h"
#include "support/file_size_limit.h"
#include "support/immutable.h"
#include "support/memory_limit.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QFile>
#include <QTemporaryDir>

using testing_support::drawLine;

using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// The last line gets its CR LF too, so a file that ends without one has to be put together by
// hand, as in the append test.
QByteArray crlf(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += textfile::encode(l) + "\r\n";
  return out;
}

// Twelve fields of 4, 4, 7, 6, 7, 6, 3, 7, 6, 6, 6 and 6 digits make 68 characters, and the 11
// commas between them bring a line to 79.
const QString kLine1 = QStringLiteral("0001,1149,0942600,078500,0510500,039200,191,0119800,039900,079800,019900,011900");
const QString kLine2 = QStringLiteral("0002,7921,0923700,038400,0481000,019200,988,0333500,111100,222300,055500,033300");
const QString kLine3 = QStringLiteral("0003,0097,1516600,126300,0821400,063100,194,0071700,011900,041800,005900,007100");

// GoogleTest builds a new fixture for each test, so a test starts with its own empty folder and a
// history that has read nothing.
class DrawHistoryTest : public ::testing::Test {
 protected:
  // Must stay ahead of dir and file: members are initialised in the order of declaration, and both
  // paths are built from it.
  QTemporaryDir temp;
  QString dir = temp.path() + QStringLiteral("/");
  QString file = dir + QStringLiteral("pb32.pbd");
  DrawHistory h;

  void writeFile(const QStringList& drawLines) {
    writeBytes(file, crlf(QStringList{kDataFileHeader1, kDataFileHeader2} + drawLines));
  }
};

// Several of the bad lines keep the right length of 79, so the check has to look at each position:
// "00001,149," only fails because its first comma is at index 5, not 4.
TEST(DrawLine, IsSeventyNineCharactersOfTheRecordLayout) {
  QString letter = kLine1, comma = kLine1, blank = kLine1, wide = kLine1;
  // Index 20 lies in the fourth field, which spans 18 to 23; index 9 is the comma after the second
  // field.
  letter[20] = u'a';
  comma[9] = u'0';
  blank[0] = u' ';
  // QChar::isDigit() accepts this character, so a line check built on it would let the line
  // through; only 0 to 9 may pass.
  wide[1] = QChar(0xFF10);  // full-width zero
  struct Case {
    const char* name;
    QString line;
    bool ok;
  } cases[] = {
      {"a draw line", kLine1, true},
      {"the last line of the shipped file",
       QStringLiteral("7054,9577,2128400,177300,1152800,088600,286,0100100,016600,058300,008300,010000"), true},
      {"with the record's final comma", kLine1 + u',', false},
      {"one character short", kLine1.left(78), false},
      {"a letter in a prize", letter, false},
      {"a digit where a comma belongs", comma, false},
      {"a blank in the draw number", blank, false},
      {"a full-width digit", wide, false},
      {"a field one digit too wide, the next too narrow",
       QStringLiteral("00001,149,0942600,078500,0510500,039200,191,0119800,039900,079800,019900,011900"), false},
      {"empty", QString(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(isDrawLine(c.line), c.ok) << c.name;
}

// No draws is a valid state and not an error: the load succeeds with a count of 0.
TEST_F(DrawHistoryTest, AHeaderOnlyFileIsAnEmptyHistory) {
  writeFile({});
  const auto r = h.LoadDrawData(dir);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.skippedLines.empty());
  EXPECT_EQ(h.DrawCount(), 0);
  EXPECT_TRUE(h.DrawData.isEmpty());
}

// The header is skipped by count and its content is not judged. In the case with two draw lines on
// top, kLine3 must not turn up in the history.
TEST_F(DrawHistoryTest, AnyTwoFirstLinesAreSkipped) {
  struct Case {
    const char* name;
    QByteArray header;
  } cases[] = {
      {"the real header", crlf({kDataFileHeader1, kDataFileHeader2})},
      {"commas and text", "a,b,c\r\nwhatever, it says\r\n"},
      {"two empty lines", "\r\n\r\n"},
      {"draw lines", crlf({kLine3, kLine3})},
      {"a UTF-8 header with its byte-order mark",
       "\xEF\xBB\xBF" + kDataFileHeader1.toUtf8() + "\r\n" + kDataFileHeader2.toUtf8() + "\r\n"},
  };
  for (const Case& c : cases) {
    writeBytes(file, c.header + crlf({kLine1, kLine2}));
    // A history of its own per case, so that a load that did nothing can't pass on the records of
    // the case before.
    DrawHistory fresh;
    const auto r = fresh.LoadDrawData(dir);
    EXPECT_TRUE(r.ok) << c.name;
    EXPECT_TRUE(r.skippedLines.empty()) << c.name;
    EXPECT_EQ(fresh.DrawData, kLine1 + u',' + kLine2 + u',') << c.name;
  }
}

TEST_F(DrawHistoryTest, NLinesGiveNRecordsOfEightyCharacters) {
  QStringList lines;
  // The factors 37 and 7 give each record different numbers, padded with zeros to full width: i =
  // 3 gives 0111 and 021. A record read from a neighbour's place would show.
  for (int i = 1; i <= 25; ++i) lines += drawLine(i, QStringLiteral("%1").arg(i * 37 % 10000, 4, 10, QLatin1Char('0')),
                                                  QStringLiteral("%1").arg(i * 7 % 1000, 3, 10, QLatin1Char('0')), i);
  writeFile(lines);
  ASSERT_TRUE(h.LoadDrawData(dir).ok);
  ASSERT_EQ(h.DrawCount(), 25);
  ASSERT_EQ(h.DrawData.size(), 25 * 80);
  for (int r = 0; r < 25; ++r) {
    // The comma closes the record at offset 79, so record 2 covers characters 160 to 239.
    EXPECT_EQ(h.DrawData[r * 80 + 79], u',') << r;
    EXPECT_EQ(h.DrawRecordAt(r), lines[r] + u',') << r;
  }
}

// Record 1 is the second line written. number() turns a field into an integer, so 088600 reads as
// 88600, while field() gives the text and digit() one place counted from the left: place 0 of 9577
// is 9, place 3 is 7.
TEST_F(DrawHistoryTest, FieldsAreReadByPosition) {
  writeFile({kLine1, QStringLiteral("7054,9577,2128400,177300,1152800,088600,286,0100100,016600,058300,008300,010000")});
  ASSERT_TRUE(h.LoadDrawData(dir).ok);
  EXPECT_EQ(h.number(1, DrawNo), 7054);
  EXPECT_EQ(h.number(1, N4Straight), 2128400);
  EXPECT_EQ(h.number(1, N4SetBox), 88600);
  EXPECT_EQ(h.number(1, N3Mini), 10000);
  EXPECT_EQ(h.number(0, N3SetStraight), 79800);
  EXPECT_EQ(h.field(0, N4Number), QStringLiteral("1149"));
  EXPECT_EQ(h.field(1, N3Number), QStringLiteral("286"));
  EXPECT_EQ(h.digit(1, N4Number, 0), 9);
  EXPECT_EQ(h.digit(1, N4Number, 3), 7);
  EXPECT_EQ(h.digit(0, N3Number, 1), 9);
  EXPECT_EQ(h.digit(1, N3Number, 2), 6);
}

TEST(DrawHistoryDigit, OutsideTheHistoryOrTheFieldOrNoDigitIsMinusOne) {
  // DrawData is filled directly, since a load would leave out a line with a letter in it.
  DrawHistory h;
  // One record whose Numbers 4 field holds a character that is no digit.
  h.DrawData = QStringLiteral("0001,12x4,0000000,000000,0000000,000000,567,0000000,000000,000000,000000,000000,");
  ASSERT_EQ(h.DrawCount(), 1);
  const struct {
    std::int32_t record;
    DrawField field;
    int place;
    int digit;
  } cases[] = {{0, N4Number, 0, 1}, {0, N4Number, 3, 4}, {0, N4Number, 2, -1}, {0, N3Number, 2, 7},
               {0, N3Number, 3, -1}, {0, N3Number, -1, -1}, {1, N3Number, 0, -1}, {-1, N3Number, 0, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(h.digit(c.record, c.field, c.place), c.digit) << c.record << " " << c.field.pos << " " << c.place;
}

// Bad lines don't make the load fail; the good ones around them are kept in file order.
TEST_F(DrawHistoryTest, LinesThatAreNoDrawsAreLeftOutAndTold) {
  writeFile({
      kLine1,                         // line 3
      QString(),                      // 4: blank, ignored
      kLine2,                         // 5
      QStringLiteral("garbage"),      // 6
      kLine3.left(78),                // 7
      QStringLiteral("   "),          // 8: blank, ignored
      kLine3 + u',',                  // 9
      kLine3,                         // 10
      QString(),                      // 11: a second CR LF at the end
  });
  const auto r = h.LoadDrawData(dir);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.skippedLines, (std::vector<int>{6, 7, 9}));
  EXPECT_EQ(h.DrawData, kLine1 + u',' + kLine2 + u',' + kLine3 + u',');
}

TEST_F(DrawHistoryTest, UnicodeFilesWithAByteOrderMarkLoadToo) {
  // The length must be passed, because UTF-16 text is full of zero bytes. The 6 stands for three
  // CR LF pairs, and each unit takes 2 bytes. utf16() gives the machine's own byte order, which
  // matches the FF FE mark on a little-endian machine.
  const QByteArray utf16 = QByteArray("\xFF\xFE") +
      QByteArray(reinterpret_cast<const char*>((kDataFileHeader1 + "\r\n" + kDataFileHeader2 + "\r\n" + kLine1 +
                                                "\r\n").utf16()),
                 (kDataFileHeader1.size() + kDataFileHeader2.size() + kLine1.size() + 6) * 2);
  writeBytes(file, utf16);
  const auto r = h.LoadDrawData(dir);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.skippedLines.empty());
  EXPECT_EQ(h.DrawData, kLine1 + u',');
}

// The old record must survive a failed load, so DrawData may not be cleared before the file has
// been read.
TEST_F(DrawHistoryTest, AFileThatCannotBeReadLeavesTheHistoryAlone) {
  h.DrawData = kLine1 + u',';
  // Missing, then a folder in the data file's place.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto r = h.LoadDrawData(dir);
    EXPECT_FALSE(r.ok) << attempt;
    EXPECT_FALSE(r.error.isEmpty()) << attempt;
    EXPECT_EQ(h.DrawData, kLine1 + u',') << attempt;
    // Sets up the second attempt, where the path exists but is a folder.
    QDir().mkdir(file);
  }
}

TEST_F(DrawHistoryTest, TheDataFileIsFoundWhateverItsCase) {
  const QString upper = dir + QStringLiteral("PB32.PBD");
  writeBytes(upper, crlf({kDataFileHeader1, kDataFileHeader2, kLine1}));
  // The path returned is the name found in the folder, not the usual lower-case one. Rewrite and
  // append must go through it too, or a second file would appear on a case-sensitive file system.
  EXPECT_EQ(DrawHistory::dataFilePath(dir), upper);
  ASSERT_TRUE(h.LoadDrawData(dir).ok);
  EXPECT_EQ(h.DrawCount(), 1);
  h.DrawData += kLine2 + u',';
  ASSERT_TRUE(h.RewriteDataFile(dir));
  ASSERT_TRUE(h.AppendDrawLine(dir, kLine3));
  // One file, the one that was there.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("PB32.PBD")});
  EXPECT_EQ(readBytes(upper), crlf({kDataFileHeader1, kDataFileHeader2, kLine1, kLine2, kLine3}));
}

TEST_F(DrawHistoryTest, ARewriteHoldsTheHeaderAndEveryRecordAsALine) {
  h.DrawData = kLine1 + u',' + kLine2 + u',';
  ASSERT_TRUE(h.RewriteDataFile(dir));
  // The first header is given as raw bytes, so the encoder is checked against something other than
  // itself.
  const QByteArray expected = QByteArray::fromHex(
                                  "82b182cc837483408343838b82cd50656c62726f6f6b3332"  // このファイルはPelbrook32
                                  "977082cc837483408343838b82c582b7a1")               // 用のファイルです｡
                              + "\r\n" + textfile::encode(kDataFileHeader2) + "\r\n" + kLine1.toLatin1() + "\r\n" +
                              kLine2.toLatin1() + "\r\n";
  EXPECT_EQ(readBytes(file), expected);
  // This counts characters, the next check counts encoded bytes; a full-width character is one of
  // the former and two of the latter.
  EXPECT_EQ(kDataFileHeader1.size(), 26);
  EXPECT_EQ(textfile::encode(kDataFileHeader2).size(), 78);
}

// The junk line is dropped by the first load, so the rewritten file no longer has it and the
// second load has nothing to skip.
TEST_F(DrawHistoryTest, LoadRewriteLoadGivesTheSameHistory) {
  writeFile({kLine1, QStringLiteral("junk"), kLine2, kLine3});
  ASSERT_TRUE(h.LoadDrawData(dir).ok);
  const QString first = h.DrawData;
  ASSERT_TRUE(h.RewriteDataFile(dir));
  DrawHistory again;
  const auto r = again.LoadDrawData(dir);
  EXPECT_TRUE(r.skippedLines.empty());
  EXPECT_EQ(again.DrawData, first);
  // Loading into a history that already holds draws replaces them.
  ASSERT_TRUE(again.LoadDrawData(dir).ok);
  // Had the load appended to what was there, the history would now hold six records instead of
  // three.
  EXPECT_EQ(again.DrawData, first);
}

TEST_F(DrawHistoryTest, FiveHundredDrawsPastOffset32767) {
  QStringList lines;
  for (int i = 1; i <= 500; ++i) lines += drawLine(i, QStringLiteral("1234"), QStringLiteral("567"), 1000 + i);
  writeFile(lines);
  ASSERT_TRUE(h.LoadDrawData(dir).ok);
  ASSERT_EQ(h.DrawCount(), 500);
  // Record 410 starts at character 32801, beyond 16 bits.
  for (int r = 410; r < 500; ++r) {
    EXPECT_EQ(h.number(r, DrawNo), r + 1) << r;
    EXPECT_EQ(h.number(r, N4Straight), 1001 + r) << r;
  }
  // Corrections far past offset 32767, the last record included.
  for (int r : {410, 450, 499}) {
    // Replaces 79 characters with 79, which keeps the record's final comma and leaves the later
    // records where they were.
    h.DrawData.replace(qsizetype(r) * 80, 79, drawLine(r + 1, QStringLiteral("0000"), QStringLiteral("999"), 7000000 + r));
  }
  ASSERT_TRUE(h.RewriteDataFile(dir));

  DrawHistory again;
  ASSERT_TRUE(again.LoadDrawData(dir).ok);
  EXPECT_EQ(again.DrawData, h.DrawData);
  ASSERT_EQ(again.DrawCount(), 500);
  for (int r : {410, 450, 499}) {
    EXPECT_EQ(again.number(r, N4Straight), 7000000 + r) << r;
    EXPECT_EQ(again.field(r, N3Number), QStringLiteral("999")) << r;
    EXPECT_EQ(again.number(r, DrawNo), r + 1) << r;
  }
  // Record 451 follows a corrected one and must be untouched: 1001 + 451 = 1452.
  EXPECT_EQ(again.number(451, N4Straight), 1452);
  QStringList fileLines;
  ASSERT_TRUE(textfile::readLines(file, &fileLines));
  EXPECT_EQ(fileLines.size(), 2 + 500);
  // Two header lines come first, so record 499 is at index 501.
  EXPECT_EQ(fileLines[2 + 499], drawLine(500, QStringLiteral("0000"), QStringLiteral("999"), 7000499));
}

TEST_F(DrawHistoryTest, ARewriteThatFailsHalfwayLeavesTheOldFileWhole) {
  writeFile({kLine1});
  const QByteArray before = readBytes(file);
  // A thousand lines of 81 bytes are 81,000 bytes, far over the 16,384 allowed below, so the write
  // fails after it has begun.
  for (int i = 0; i < 1000; ++i) h.DrawData += drawLine(i + 1, QStringLiteral("0000"), QStringLiteral("000")) + u',';
  const QString inMemory = h.DrawData;
  QString error;
  bool written = true;
  {
    testing_support::FileSizeLimit full(16 * 1024);
    written = h.RewriteDataFile(dir, &error);
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readBytes(file), before);
  EXPECT_EQ(h.DrawData, inMemory);
  // Hidden files are listed as well, so a temporary file left behind by the failed rewrite would
  // be found.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pb32.pbd")});
}

// A data file is replaced whole or not at all: in a folder that takes no new
// file it is never written over in place, though the file itself is writable.
TEST_F(DrawHistoryTest, ARewriteInAFolderThatRefusesNewFilesLeavesTheFileAsItWas) {
  writeFile({kLine1, kLine2});
  const QByteArray before = readBytes(file);
  h.DrawData = kLine3 + u',';
  QString error;
  bool written = true;
  {
    testing_support::FolderRefusingNewFiles refusing(dir);
    // Without the refusal the rewrite would simply succeed and the test would prove nothing.
    if (!refusing.ok()) GTEST_SKIP() << "the folder cannot be made to refuse new files";
    written = h.RewriteDataFile(dir, &error);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, file + QStringLiteral(" に書き込めません (ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません)"));
  EXPECT_EQ(readBytes(file), before);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pb32.pbd")});
}

// Appending works on the file alone, with no load before it. If the last line lacks its CR LF,
// that has to be added first, or two draws would run together in one line and both be lost to the
// next load.
TEST_F(DrawHistoryTest, AppendKeepsOneDrawPerLine) {
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"header only", crlf({kDataFileHeader1, kDataFileHeader2}),
       crlf({kDataFileHeader1, kDataFileHeader2, kLine3})},
      {"after a draw", crlf({kDataFileHeader1, kDataFileHeader2, kLine1}),
       crlf({kDataFileHeader1, kDataFileHeader2, kLine1, kLine3})},
      {"after a last line without its CR LF", crlf({kDataFileHeader1, kDataFileHeader2}) + kLine1.toLatin1(),
       crlf({kDataFileHeader1, kDataFileHeader2, kLine1, kLine3})},
  };
  for (const Case& c : cases) {
    writeBytes(file, c.before);
    ASSERT_TRUE(h.AppendDrawLine(dir, kLine3)) << c.name;
    EXPECT_EQ(readBytes(file), c.after) << c.name;
  }
  // The file still holds the result of the last case, kLine1 and kLine3.
  DrawHistory again;
  ASSERT_TRUE(again.LoadDrawData(dir).ok);
  EXPECT_EQ(again.DrawData, kLine1 + u',' + kLine3 + u',');
}

TEST_F(DrawHistoryTest, AnAppendThatFailsLeavesTheFileAsItWas) {
  writeFile({kLine1});
  const QByteArray before = readBytes(file);
  QString error;
  bool appended = true;
  {
    // A new line needs 79 + 2 = 81 bytes and only 40 fit, so part of it may reach the file and
    // must be taken away again.
    testing_support::FileSizeLimit full(rlim_t(before.size() + 40));
    appended = h.AppendDrawLine(dir, kLine2, &error);
  }
  EXPECT_FALSE(appended);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readBytes(file), before);
}

}  // namespace

namespace {

// Twenty million empty lines around two draws: only the draws take memory.
TEST_F(DrawHistoryTest, AFileOfEmptyLinesLoadsWithinLittleMemory) {
  if (!testing_support::AddressSpaceLimit::available()) GTEST_SKIP() << "no address-space limit under the sanitizer";
  const QByteArray empty(20'000'000, '\n');
  // Written before the limit is set, as the test data itself takes over 40 MB. A QString per empty
  // line would cost 24 bytes on a 64-bit machine, about 960 MB for the forty million.
  writeBytes(file, crlf({kDataFileHeader1, kDataFileHeader2, kLine1}) + empty + kLine2.toLatin1() + "\r\n" + empty);
  // Declared outside the block so that the checks run after the limit object is gone.
  DrawHistory::LoadResult r;
  {
    // The file and its decoding, not a record or a line object per empty line.
    testing_support::AddressSpaceLimit limit(200u << 20);
    r = h.LoadDrawData(dir);
  }
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_TRUE(r.skippedLines.empty());
  EXPECT_EQ(h.DrawData, kLine1 + u',' + kLine2 + u',');
}

// A 64 MiB file meets a 16 MiB limit. Running out of memory must come back as an ordinary load
// error, with the history unchanged, and not end the program.
TEST_F(DrawHistoryTest, AFileLargerThanTheMemoryIsRefusedWithTheReason) {
  if (!testing_support::AddressSpaceLimit::available()) GTEST_SKIP() << "no address-space limit under the sanitizer";
  writeBytes(file, crlf({kDataFileHeader1, kDataFileHeader2, kLine1}) + QByteArray(64 << 20, '\n'));
  h.DrawData = kLine3 + u',';
  DrawHistory::LoadResult r;
  {
    testing_support::AddressSpaceLimit limit(16u << 20);
    r = h.LoadDrawData(dir);
  }
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, file + QStringLiteral(" を読めません (Cannot allocate memory)"));
  EXPECT_EQ(h.DrawData, kLine3 + u',');
}

// A draw added to a data file an editor saved in UTF-16 is there at the next start.
TEST_F(DrawHistoryTest, AnAppendToAUnicodeFileIsReadBack) {
  for (auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE, QStringConverter::Utf8}) {
    SCOPED_TRACE(int(encoding));
    const QString text = kDataFileHeader1 + QStringLiteral("\r\n") + kDataFileHeader2 + QStringLiteral("\r\n") + kLine1 +
                         QStringLiteral("\r\n");
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    writeBytes(file, encoder.encode(text));
    ASSERT_TRUE(h.LoadDrawData(dir).ok);
    ASSERT_EQ(h.DrawCount(), 1);
    // The line has to go out in the file's own encoding: single-byte text added to a UTF-16 file
    // would be read in pairs and give no draw line.
    ASSERT_TRUE(h.AppendDrawLine(dir, kLine2));
    DrawHistory again;
    const auto r = again.LoadDrawData(dir);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.skippedLines.empty());
    EXPECT_EQ(again.DrawData, kLine1 + u',' + kLine2 + u',');
  }
}

// What another program did to the data file since this history read or wrote it.
TEST_F(DrawHistoryTest, AChangeByAnotherProgramIsSeenByContent) {
  writeFile({kLine1});
  // Before the first load there is nothing to compare with, so an existing file does not count as
  // changed.
  EXPECT_FALSE(h.DataFileChangedElsewhere(dir)) << "nothing read yet";
  ASSERT_TRUE(h.LoadDrawData(dir).ok);
  EXPECT_FALSE(h.DataFileChangedElsewhere(dir));
  // Its own writes are what it last wrote.
  ASSERT_TRUE(h.AppendDrawLine(dir, kLine2));
  EXPECT_FALSE(h.DataFileChangedElsewhere(dir));
  h.DrawData = kLine1 + u',' + kLine2 + u',';
  ASSERT_TRUE(h.RewriteDataFile(dir));
  EXPECT_FALSE(h.DataFileChangedElsewhere(dir));
  const QByteArray mine = readBytes(file);

  // The same size and time, one digit different.
  QByteArray other = mine;
  // The file ends in a digit, CR and LF, so the third byte from the end is the last digit of the
  // last draw.
  other[other.size() - 3] = other[other.size() - 3] == '0' ? '1' : '0';
  // Taken before the overwrite and put back after it, so that neither size nor time gives the
  // change away and only a comparison of content can find it.
  const QDateTime time = QFileInfo(file).lastModified();
  writeBytes(file, other);
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
  }
  EXPECT_TRUE(h.DataFileChangedElsewhere(dir));
  // A draw added at the end, the file removed: changed too.
  writeBytes(file, mine + kLine3.toLatin1() + "\r\n");
  // Asking does not renew the remembered content: this check, like those around it, still compares
  // with what the history itself wrote, which is why restoring those bytes at the end counts as
  // unchanged.
  EXPECT_TRUE(h.DataFileChangedElsewhere(dir));
  QFile::remove(file);
  EXPECT_TRUE(h.DataFileChangedElsewhere(dir));
  // Put back as it was, it is what this history wrote.
  writeBytes(file, mine);
  EXPECT_FALSE(h.DataFileChangedElsewhere(dir));
}

}  // namespace
