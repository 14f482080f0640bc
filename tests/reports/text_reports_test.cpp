#include "reports/text_reports.h"

#include "platform/text_file.h"
#include "support/file_size_limit.h"
#include "support/immutable.h"
#include "support/prediction_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::drawLine;
using testing_support::readBytes;
using testing_support::writeBytes;

// Three draws with the fields the tables must get right: a winning number
// with leading zeros in each game, prize fields of all zeros, a Mini field
// 012345, and a draw number of four digits.
//   draw, N4 number, N4 straight, box, set-straight, set-box,
//   N3 number, N3 straight, box, set-straight, set-box, Mini
const QStringList kThreeDraws{
    drawLine(7, "0123", "007", 0, 45600, 123400, 22800, 98700, 16400, 57300, 8200, 12345),
    drawLine(12, "9876", "450", 1234567, 999999, 0, 0, 0, 0, 0, 0, 0),
    drawLine(1000, "5555", "999", 10, 20, 30, 40, 50, 60, 70, 80, 99999),
};

const QString kTitle3 = QStringLiteral("   －－－－－－－   ﾅﾝﾊﾞｰｽﾞ3の過去の当選番号＆金額の一覧  －－－－－－－");
const QString kTitle4 = QStringLiteral("   －－－－－－－   ﾅﾝﾊﾞｰｽﾞ4の過去の当選番号＆金額の一覧  －－－－－－－");
const QString kHeader =
    QStringLiteral("  ｜   回数  ｜当選番号｜  ｽﾄﾚｰﾄ ｜ ﾎﾞｯｸｽ ｜ｾｯﾄｽﾄﾚｰﾄ ｜ｾｯﾄﾎﾞｯｸｽ｜  ﾐﾆ  ｜");

// The rows of kThreeDraws, worked out cell by cell.
const QStringList kRows3{
    QStringLiteral("  ｜第   7 回｜   007  ｜   98700｜  16400｜    57300｜    8200｜ 12345｜"),
    QStringLiteral("  ｜第  12 回｜   450  ｜       0｜      0｜        0｜       0｜     0｜"),
    QStringLiteral("  ｜第 1000 回｜   999  ｜      50｜     60｜       70｜      80｜ 99999｜"),
};
const QStringList kRows4{
    QStringLiteral("  ｜第   7 回｜  0123  ｜       0｜  45600｜   123400｜   22800｜      ｜"),
    QStringLiteral("  ｜第  12 回｜  9876  ｜ 1234567｜ 999999｜        0｜       0｜      ｜"),
    QStringLiteral("  ｜第 1000 回｜  5555  ｜      10｜     20｜       30｜      40｜      ｜"),
};

QByteArray fileOf(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += textfile::encode(l) + "\r\n";
  return out;
}

class TextReportsTest : public PredictionTest {
 protected:
  void useThreeDraws() {
    h.writeDataFile(kThreeDraws);
    h.loadHistory();
  }
  void chooseRange(bool numbers3, const QString& first, const QString& last) {
    testing_support::chooseRange(p(), numbers3, first, last);
  }
  QString path(const QString& name) { return h.dir() + name; }
};

TEST_F(TextReportsTest, PastDataTableWholeFiles) {
  useThreeDraws();
  const struct {
    bool numbers3;
    const char* first;
    const char* last;
    QStringList lines;
  } cases[] = {
      {true, "1", "3", QStringList{"", kTitle3, "", kHeader} + kRows3},
      {false, "1", "3", QStringList{"", kTitle4, "", kHeader} + kRows4},
      {true, "2", "2", {"", kTitle3, "", kHeader, kRows3[1]}},
      {false, "3", "3", {"", kTitle4, "", kHeader, kRows4[2]}},
      // A first number past the last: the four lines alone.
      {true, "3", "1", {"", kTitle3, "", kHeader}},
      {false, "2", "1", {"", kTitle4, "", kHeader}},
  };
  // One file written again and again: the game and the boxes are read afresh
  // each time, and each export replaces the whole of the one before.
  const QString out = path(QStringLiteral("past.txt"));
  for (const auto& c : cases) {
    chooseRange(c.numbers3, QString::fromLatin1(c.first), QString::fromLatin1(c.last));
    ASSERT_TRUE(reports::WritePastDataTable(p(), out)) << c.first << ".." << c.last;
    EXPECT_EQ(readBytes(out), fileOf(c.lines)) << c.numbers3 << " " << c.first << ".." << c.last;
  }
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(TextReportsTest, PastDataTableBytesAreShiftJisWithCrLf) {
  useThreeDraws();
  chooseRange(false, QStringLiteral("1"), QStringLiteral("1"));
  const QString out = path(QStringLiteral("past.txt"));
  ASSERT_TRUE(reports::WritePastDataTable(p(), out));
  const QByteArray bytes = readBytes(out);
  // Line 1 is empty; line 2 opens with three blanks and "－" (81 7C); "＆" is 81 95.
  EXPECT_TRUE(bytes.startsWith(QByteArray("\r\n   \x81\x7C\x81\x7C", 9)));
  EXPECT_TRUE(bytes.contains(QByteArray("\xC5\xDD\xCA\xDE\xB0\xBD\xDE" "4\x82\xCC", 10)));  // ﾅﾝﾊﾞｰｽﾞ4の
  EXPECT_TRUE(bytes.contains(QByteArray("\x94\xD4\x8D\x86\x81\x95\x8B\xE0\x8A\x7A", 10)));  // 番号＆金額
  // The header and the row open with two blanks and "｜" (81 62); every line is 72, 73 or 0 bytes.
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_EQ(lines.size(), 6);  // five lines and the empty rest after the last CR LF
  EXPECT_TRUE(lines[5].isEmpty());
  const int widths[] = {0, 72, 0, 73, 73};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_EQ(lines[i].size() - 1, widths[i]) << i;
  }
  EXPECT_TRUE(lines[3].startsWith(QByteArray("  \x81\x62", 4)));
  EXPECT_TRUE(lines[4].startsWith(QByteArray("  \x81\x62\x91\xE6 ", 7)));  // "  ｜第 "
  EXPECT_TRUE(lines[4].endsWith(QByteArray("\x81\x62      \x81\x62\r", 11)));  // the empty Mini cell
}

TEST_F(TextReportsTest, PastDataRowReadsTheGameAtEachCall) {
  useThreeDraws();
  chooseRange(true, QStringLiteral("1"), QStringLiteral("3"));
  EXPECT_EQ(reports::PastDataRow(p(), 0), kRows3[0]);
  p().useDataForm().Option(1).setValue(true);
  EXPECT_EQ(reports::PastDataRow(p(), 0), kRows4[0]);
  EXPECT_EQ(reports::PastDataTitle(p()), kTitle4);
}

TEST_F(TextReportsTest, RangeThatDoesNotFitWritesNothing) {
  useThreeDraws();
  h.copyNumberLibrary();
  const QString out = path(QStringLiteral("kept.txt"));
  writeBytes(out, "old contents\r\n");
  // (A last number past the history never stays in its box: the box refuses it as it is typed.)
  const struct {
    const char* first;
    const char* last;
  } cases[] = {{"0", "2"}, {"4", "1"}, {"", "3"}, {"1", "x"}, {"2.5", "3"}, {"-1", "3"}};
  for (const auto& c : cases) {
    chooseRange(true, QString::fromLatin1(c.first), QString::fromLatin1(c.last));
    for (bool prediction : {false, true}) {
      ws().answerMsgBox(forms::vbOK);
      const size_t before = ws().messages.size();
      const bool written = prediction ? reports::WritePredictionReport(p(), out) : reports::WritePastDataTable(p(), out);
      EXPECT_FALSE(written) << c.first << ".." << c.last;
      ASSERT_EQ(ws().messages.size(), before + 1);
      EXPECT_EQ(ws().messages.back().prompt, kBadRangeMessage);
      EXPECT_EQ(ws().messages.back().style, forms::vbExclamation);
      EXPECT_EQ(readBytes(out), QByteArray("old contents\r\n"));
    }
  }
  // The predictions need a draw: a first number past the last is refused there.
  chooseRange(true, QStringLiteral("3"), QStringLiteral("1"));
  ws().answerMsgBox(forms::vbOK);
  EXPECT_FALSE(reports::WritePredictionReport(p(), out));
  EXPECT_EQ(ws().messages.back().prompt, kBadRangeMessage);
  EXPECT_EQ(readBytes(out), QByteArray("old contents\r\n"));
}

TEST_F(TextReportsTest, FailedWriteIsToldAndKeepsTheOldFile) {
  useThreeDraws();
  chooseRange(true, QStringLiteral("1"), QStringLiteral("3"));
  const QString out = path(QStringLiteral("kept.txt"));
  writeBytes(out, "old contents\r\n");
  {
    // A disk that fills up after 100 bytes.
    testing_support::FileSizeLimit full(100);
    ws().answerMsgBox(forms::vbOK);
    EXPECT_FALSE(reports::WritePastDataTable(p(), out));
  }
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_TRUE(ws().messages[0].prompt.startsWith(QStringLiteral("過去のﾃﾞｰﾀをﾌｧｲﾙに出力できませんでした。\n")));
  EXPECT_TRUE(ws().messages[0].prompt.contains(out));
  EXPECT_EQ(ws().messages[0].style, forms::vbExclamation);
  EXPECT_EQ(readBytes(out), QByteArray("old contents\r\n"));

  // A folder of that name, and a folder that does not exist.
  QDir().mkpath(path(QStringLiteral("folder.txt")));
  for (const QString& bad : {path(QStringLiteral("folder.txt")), path(QStringLiteral("missing/out.txt"))}) {
    ws().answerMsgBox(forms::vbOK);
    EXPECT_FALSE(reports::WritePastDataTable(p(), bad));
    EXPECT_TRUE(ws().messages.back().prompt.contains(bad));
    EXPECT_EQ(ws().messages.back().style, forms::vbExclamation);
  }
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder.txt"))).isDir());
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
}

// The player is told why in the program's words.
TEST_F(TextReportsTest, AFailedWriteTellsTheReasonInJapanese) {
  useThreeDraws();
  chooseRange(true, QStringLiteral("1"), QStringLiteral("3"));
  QDir().mkpath(path(QStringLiteral("folder.txt")));
  struct Case {
    QString path;
    rlim_t sizeLimit;
    const char* reason;
  };
  const Case cases[] = {
      {path(QStringLiteral("folder.txt")), RLIM_INFINITY, "同じ名前のﾌｫﾙﾀﾞがあります"},
      {path(QStringLiteral("missing/out.txt")), RLIM_INFINITY, "ﾊﾟｽが見つかりません"},
      {path(QStringLiteral("big.txt")), 100, "ﾌｧｲﾙが大きすぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ws().messages.clear();
    ws().answerMsgBox(forms::vbOK);
    {
      testing_support::FileSizeLimit limit(c.sizeLimit);
      EXPECT_FALSE(reports::WritePastDataTable(p(), c.path));
    }
    EXPECT_EQ(ws().prompts(), QStringList{QStringLiteral("過去のﾃﾞｰﾀをﾌｧｲﾙに出力できませんでした。\n") + c.path +
                                          QStringLiteral(" に書き込めません (%1)").arg(QString::fromUtf8(c.reason))});
  }
}

// An existing file in a folder that takes no new file is still replaced, in
// place, without a question.
TEST_F(TextReportsTest, AnExistingFileInAFolderThatRefusesNewFilesIsReplaced) {
  useThreeDraws();
  chooseRange(true, QStringLiteral("2"), QStringLiteral("2"));
  const QString folder = path(QStringLiteral("reports"));
  QDir().mkpath(folder);
  const QString out = folder + QStringLiteral("/existing.txt");
  writeBytes(out, QByteArray(2000, 'o'));
  ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), 0666), 0);
  {
    testing_support::FolderRefusingNewFiles refusing(folder);
    if (!refusing.ok()) GTEST_SKIP() << "the folder cannot be made to refuse new files";
    ASSERT_TRUE(reports::WritePastDataTable(p(), out));
  }
  EXPECT_EQ(readBytes(out), fileOf({"", kTitle3, "", kHeader, kRows3[1]}));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existing.txt")});
  EXPECT_TRUE(ws().messages.empty());
}

// In a sticky folder everyone may write to, another user's link at the
// chosen name is not followed: its target stays and the player is told.
TEST_F(TextReportsTest, ALinkPlantedByAnotherUserInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  useThreeDraws();
  chooseRange(true, QStringLiteral("1"), QStringLiteral("3"));
  const QString target = path(QStringLiteral("victim.txt"));
  writeBytes(target, "the victim's contents\r\n");
  const QString shared = path(QStringLiteral("tmp"));
  QDir().mkpath(shared);
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const QString planted = shared + QStringLiteral("/past.txt");
  ASSERT_TRUE(QFile::link(target, planted));
  ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), 65534, gid_t(-1)), 0);
  ws().answerMsgBox(forms::vbOK);
  EXPECT_FALSE(reports::WritePastDataTable(p(), planted));
  EXPECT_EQ(ws().prompts(), QStringList{QStringLiteral("過去のﾃﾞｰﾀをﾌｧｲﾙに出力できませんでした。\n") + planted +
                                        QStringLiteral(" に書き込めません (ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません)")});
  EXPECT_EQ(ws().messages[0].style, forms::vbExclamation);
  EXPECT_EQ(readBytes(target), QByteArray("the victim's contents\r\n"));
  EXPECT_TRUE(QFileInfo(planted).isSymLink());
}

// The shipped history, every row read back into its fields and compared with
// the data file's line of that draw split at its commas.
TEST_F(TextReportsTest, WholeShippedHistoryOfEachGame) {
  useShippedHistory();
  QStringList dataLines;
  ASSERT_TRUE(textfile::readLines(h.dir() + QStringLiteral("pb32.pbd"), &dataLines));
  dataLines = dataLines.mid(2);
  ASSERT_EQ(dataLines.size(), 7054);
  const QRegularExpression row3(QStringLiteral(
      "^  ｜第 ( *\\d+) 回｜   (\\d{3})  ｜ ( *\\d+)｜ ( *\\d+)｜  ( *\\d+)｜  ( *\\d+)｜ ( *\\d+)｜$"));
  const QRegularExpression row4(QStringLiteral(
      "^  ｜第 ( *\\d+) 回｜  (\\d{4})  ｜ ( *\\d+)｜ ( *\\d+)｜  ( *\\d+)｜  ( *\\d+)｜      ｜$"));
  for (bool numbers3 : {true, false}) {
    chooseRange(numbers3, QStringLiteral("1"), QStringLiteral("7054"));
    const QString out = path(numbers3 ? QStringLiteral("n3.txt") : QStringLiteral("n4.txt"));
    ASSERT_TRUE(reports::WritePastDataTable(p(), out));
    const QByteArray bytes = readBytes(out);
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> raw = bytes.split('\n');
    raw.removeLast();
    ASSERT_EQ(raw.size(), 4 + 7054);
    QStringList lines;
    ASSERT_TRUE(textfile::readLines(out, &lines));
    const QString title = numbers3 ? kTitle3 : kTitle4;
    const QStringList head{QString(), title, QString(), kHeader};
    EXPECT_EQ(lines.mid(0, 4), head);
    const QRegularExpression& row = numbers3 ? row3 : row4;
    int mismatches = 0;
    for (int i = 0; i < 7054 && mismatches < 5; ++i) {
      const QStringList f = dataLines[i].split(QLatin1Char(','));
      const int draw = f[0].toInt();
      // Up to draw 999 the row is as wide as the header; from 1000 one column wider.
      const qsizetype width = raw[4 + i].size() - 1;
      const QRegularExpressionMatch m = row.match(lines[4 + i]);
      // The Mini field's first character is not shown.
      QStringList prizes;
      if (numbers3)
        prizes << f[7] << f[8] << f[9] << f[10] << f[11].mid(1);
      else
        prizes << f[2] << f[3] << f[4] << f[5];
      const int widths[] = {7, 6, 7, 6, 5};
      bool same = m.hasMatch() && width == (draw < 1000 ? 73 : 74) && m.captured(1).size() == (draw < 1000 ? 3 : 4) &&
                  m.captured(1).trimmed().toInt() == draw && m.captured(2) == (numbers3 ? f[6] : f[1]);
      for (qsizetype k = 0; same && k < prizes.size(); ++k)
        same = m.captured(int(3 + k)).size() == widths[k] && m.captured(int(3 + k)).trimmed().toLongLong() == prizes[k].toLongLong();
      if (!same) {
        ++mismatches;
        ADD_FAILURE() << "draw " << draw << ": " << lines[4 + i].toStdString() << " / " << dataLines[i].toStdString();
      }
    }
  }
}

TEST_F(TextReportsTest, PredictionReportOfNumbers3HasThreeBlocks) {
  // The box block's candidates and percentages are worked out by hand in the
  // box prediction's tests; the straight and Mini blocks must hold what those
  // procedures leave on their own over the same state.
  useNumbers3History({"111", "111", "111", "122", "223", "334", "440", "056", "677", "889", "295"});
  choose(true, 1, 11);
  carry({{2, 5}, {9, 3}, {5, 1}});
  YosouStraight(p());
  const QStringList straight = candidates(), straightPct = percents();
  YosouMini(p());
  const QStringList mini = candidates(), miniPct = percents();
  const QString title = form().GridTitle().caption();
  // The report starts from the grid the procedures above started from.
  setCandidates(QStringList(10, QString()));
  setPercents(QStringList(10, QString()));

  const QString out = path(QStringLiteral("yosou.txt"));
  ASSERT_TRUE(reports::WritePredictionReport(p(), out));
  auto rows = [](const QStringList& c, const QStringList& pc) {
    QStringList out;
    for (int i = 0; i < 10; ++i)
      out << QStringLiteral("　－　　          ") + c[i].rightJustified(5) + QStringLiteral("   当選確率 : ") +
                 pc[i].rightJustified(5) + QStringLiteral("          　　－");
    return out;
  };
  const QString rule = QStringLiteral("　－－－－－－－－－－－－－－－－－－－－－－－－－－－－");
  const QString blank = QStringLiteral("　－　　　　　　　　　　　　　　　　　　　　　　　　　　－");
  const QStringList box{
      QStringLiteral("　－　　            123   当選確率 :  20 %          　　－"),
      QStringLiteral("　－　　            212   当選確率 :  22 %          　　－"),
      QStringLiteral("　－　　            234   当選確率 :  12 %          　　－"),
      QStringLiteral("　－　　            223   当選確率 :  14 %          　　－"),
      QStringLiteral("　－　　            120   当選確率 :  19 %          　　－"),
      QStringLiteral("　－　　            224   当選確率 :  14 %          　　－"),
      QStringLiteral("　－　　            923   当選確率 :  11 %          　　－"),
      QStringLiteral("　－　　            125   当選確率 :  19 %          　　－"),
      QStringLiteral("　－　　            340   当選確率 :   9 %          　　－"),
      QStringLiteral("　－　　            523   当選確率 :  11 %          　　－"),
  };
  QStringList expected{rule, QStringLiteral("　－                    ｽﾄﾚｰﾄの予想                     －"), blank};
  expected << rows(straight, straightPct) << blank << rule;
  expected << QStringLiteral("　－                    ﾎﾞｯｸｽの予想                     －") << blank << box << blank << rule;
  expected << QStringLiteral("　－                      ﾐﾆの予想                      －") << blank << rows(mini, miniPct)
           << blank << rule;
  ASSERT_EQ(expected.size(), 43);
  EXPECT_EQ(readBytes(out), fileOf(expected));
  // Every line is the frame's 58 columns.
  for (const QByteArray& line : readBytes(out).split('\n').mid(0, 43)) EXPECT_EQ(line.size(), 59);
  // The grid keeps the last kind computed; its title is the window's own.
  EXPECT_EQ(candidates(), mini);
  EXPECT_EQ(form().GridTitle().caption(), title);
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(TextReportsTest, PredictionReportOfNumbers4EndsAfterTheBoxBlock) {
  useNumbers4History({"1234", "5678", "9012", "3456", "7890", "1357", "2468", "1122", "3344", "5566"});
  choose(false, 1, 10);
  carry({{6, 4}, {5, 2}, {1, 1}});
  // A grid left by an earlier Mini run must not show through.
  const QStringList earlier(10, QStringLiteral("*99"));
  setCandidates(earlier);
  YosouBox(p());
  const QStringList box = candidates(), boxPct = percents();
  setCandidates(earlier);

  const QString out = path(QStringLiteral("yosou4.txt"));
  ASSERT_TRUE(reports::WritePredictionReport(p(), out));
  QStringList lines;
  ASSERT_TRUE(textfile::readLines(out, &lines));
  ASSERT_EQ(lines.size(), 29);
  EXPECT_EQ(lines[15], QStringLiteral("　－                    ﾎﾞｯｸｽの予想                     －"));
  EXPECT_EQ(lines[28], QStringLiteral("　－－－－－－－－－－－－－－－－－－－－－－－－－－－－"));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(lines[17 + i], QStringLiteral("　－　　          ") + box[i].rightJustified(5) + QStringLiteral("   当選確率 : ") +
                                 boxPct[i].rightJustified(5) + QStringLiteral("          　　－"));
  }
  for (const QString& line : lines) EXPECT_FALSE(line.contains(QLatin1Char('*'))) << line.toStdString();
  EXPECT_EQ(candidates(), box);
  EXPECT_FALSE(readBytes(out).contains(textfile::encode(QStringLiteral("ﾐﾆ"))));
}

}  // namespace
