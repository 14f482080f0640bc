/*
 * Runs whole print jobs through the Qt printer and checks them by reading the finished PDF back:
 * its text, word positions, page count and painted pixels. The output path comes from the
 * environment variable PB32_PRINT_PDF, and tests that change it while a printer object is alive
 * rely on the next job picking up the new value. A job begins with the first output and can be
 * read only after EndDoc. Some tests print through the program's option form, to see what the user
 * is told, and the others call the printer directly.
 */
#include "platform/qt/qt_printer.h"

#include "windows/option_form.h"
#include "qt/qt_test_app.h"
#include "support/pdf_printer_fixture.h"
#include "support/program_fixture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

using testing_support::PrintingWindowSystem;
using testing_support::runTool;

class QtPrinterTest : public testing_support::PdfPrinterTest {
 protected:
  // Top-left corners (points) of the words in the PDF, by word.
  std::map<QString, QPointF> wordCorners() {
    // With -bbox, pdftotext lists each word with its box in points, and "-" sends the list to
    // standard output.
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::map<QString, QPointF> out;
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const auto m = it.next();
      // A word that occurs twice keeps only its last place, so the tests print words that differ.
      out[m.captured(3)] = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return out;
  }
};

TEST_F(QtPrinterTest, MemoPrintedToPdfReadsBack) {
  PrintingWindowSystem ws;
  reg::RegistryStore registry(dir.path() + QStringLiteral("/registry.sqlite"));
  Pb32Program program(ws, registry, dir.path() + QStringLiteral("/pb32.exe"), QString());
  OptionForm& form = program.optionForm();
  // Half-width kana, plain ASCII and full-width digits, one kind to a line, so a failure shows
  // which characters were lost.
  form.Text->setText(QStringLiteral("ﾒﾓの一行目\r\nSecond line 12,000\r\n３行目は全角"));
  form.PrintText->click();

  EXPECT_TRUE(ws.messages.empty()) << ws.prompts().join(QStringLiteral("/")).toStdString();
  EXPECT_TRUE(ws.device.ok());
  const QStringList lines = text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0].trimmed(), QStringLiteral("ﾒﾓの一行目"));
  EXPECT_EQ(lines[1].trimmed(), QStringLiteral("Second line 12,000"));
  EXPECT_EQ(lines[2].trimmed(), QStringLiteral("３行目は全角"));
  EXPECT_EQ(pages(), 1);
  // "ＭＳ ゴシック" is printed in the IPA font of the same widths.
  EXPECT_TRUE(runTool(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("IPAGothic")));
}

TEST_F(QtPrinterTest, PositionsAreTwipsFromTheTopLeftOfThePrintableArea) {
  qtface::QtPrinter printer;
  // Printed at the starting position, this word is the reference: comparing the two words cancels
  // out the page margins.
  printer.Print(QStringLiteral("origin"));
  printer.CurrentX = 1440;
  printer.CurrentY = 2880;
  printer.Print(QStringLiteral("inch"));
  printer.EndDoc();
  auto words = wordCorners();
  // Looking up a missing word with [] would add it at (0, 0) and give misleading distances, so the
  // test stops first.
  ASSERT_TRUE(words.count(QStringLiteral("origin")) && words.count(QStringLiteral("inch")));
  // One inch right and two inches down: 72 and 144 points.
  EXPECT_NEAR(words[QStringLiteral("inch")].x() - words[QStringLiteral("origin")].x(), 72, 1);
  EXPECT_NEAR(words[QStringLiteral("inch")].y() - words[QStringLiteral("origin")].y(), 144, 1);
}

TEST_F(QtPrinterTest, PrintMovesToTheLineBelowAndLeftEdge) {
  qtface::QtPrinter printer;
  printer.font.name = QStringLiteral("ＭＳ ゴシック");
  printer.font.size = 9;
  const double line = printer.TextHeight(QStringLiteral("A"));
  printer.CurrentX = 720;
  printer.CurrentY = 300;
  printer.Print(QStringLiteral("one\r\ntwo\nthree"));
  EXPECT_EQ(printer.CurrentX, 0);
  // Three lines were printed, CR LF and a lone LF each counting as one break, and the position
  // ends below the last.
  EXPECT_DOUBLE_EQ(printer.CurrentY, 300 + 3 * line);
  printer.EndDoc();
  auto words = wordCorners();
  // Lines after the first start at the left edge.
  EXPECT_NEAR(words[QStringLiteral("one")].x() - words[QStringLiteral("two")].x(), 36, 1);
  EXPECT_NEAR(words[QStringLiteral("three")].x(), words[QStringLiteral("two")].x(), 0.5);
  EXPECT_NEAR(words[QStringLiteral("three")].y() - words[QStringLiteral("two")].y(), line / 20, 0.5);
}

TEST_F(QtPrinterTest, MetricsFollowTheMappedFont) {
  qtface::QtPrinter printer;
  printer.font.name = QStringLiteral("ＭＳ ゴシック");
  printer.font.size = 9;
  const double half = printer.TextWidth(QStringLiteral("A"));
  EXPECT_GT(half, 0);
  // A fixed-pitch Japanese font: a half-width character takes one column, a full-width one two.
  EXPECT_NEAR(printer.TextWidth(QStringLiteral("ABCDｱｲｳｴ")), 8 * half, 1);
  EXPECT_NEAR(printer.TextWidth(QStringLiteral("漢字")), 4 * half, 1);
  // 9 points are 180 twips.
  EXPECT_GE(printer.TextHeight(QStringLiteral("A")), 180);
  EXPECT_LE(printer.TextHeight(QStringLiteral("A")), 250);
  EXPECT_NEAR(printer.TextHeight(QStringLiteral("A\nB")), 2 * printer.TextHeight(QStringLiteral("A")), 0.01);
  // An A4 page less its margins.
  EXPECT_GT(printer.ScaleWidth(), 10000);
  EXPECT_LT(printer.ScaleWidth(), 11906);
  EXPECT_GT(printer.ScaleHeight(), 15000);
  EXPECT_LT(printer.ScaleHeight(), 16838);
}

TEST_F(QtPrinterTest, LongTextBreaksOntoNewPages) {
  qtface::QtPrinter printer;
  QStringList lines;
  for (int i = 1; i <= 200; ++i) lines << QStringLiteral("row%1").arg(i);
  const double line = printer.TextHeight(QStringLiteral("row"));
  // Only whole lines count; a line that would cross the bottom edge belongs to the next page.
  const int perPage = int(printer.ScaleHeight() / line);
  printer.Print(lines.join(QStringLiteral("\r\n")));
  printer.EndDoc();

  // Division rounded up: with 66 lines to a page, (200 + 65) / 66 gives 4 pages.
  const int expectedPages = (200 + perPage - 1) / perPage;
  ASSERT_EQ(pages(), expectedPages);
  // The line feed closes the number, so that a search for row 6 does not find row 66.
  EXPECT_TRUE(text(1).contains(QStringLiteral("row%1\n").arg(perPage)));
  EXPECT_FALSE(text(1).contains(QStringLiteral("row%1\n").arg(perPage + 1)));
  EXPECT_TRUE(text(2).trimmed().startsWith(QStringLiteral("row%1").arg(perPage + 1)));
  EXPECT_TRUE(text(expectedPages).contains(QStringLiteral("row200")));
}

TEST_F(QtPrinterTest, NewPageStartsThePrintPositionAtTheTop) {
  qtface::QtPrinter printer;
  printer.Print(QStringLiteral("first"));
  printer.NewPage();
  EXPECT_EQ(printer.CurrentY, 0);
  printer.Print(QStringLiteral("second"));
  printer.EndDoc();
  ASSERT_EQ(pages(), 2);
  EXPECT_TRUE(text(1).contains(QStringLiteral("first")));
  EXPECT_TRUE(text(2).contains(QStringLiteral("second")));
}

TEST_F(QtPrinterTest, BoxesOutlinedAndFilled) {
  qtface::QtPrinter printer;
  printer.Box(0, 0, 1440, 720, forms::colors::Red, true);
  // The arguments are two opposite corners, not a corner and a size: this box runs from (2880, 0)
  // to (4320, 1440), which puts its left edge at 144 points.
  printer.Box(4320, 1440, 2880, 0, forms::colors::Blue, false);  // corners in any order
  printer.EndDoc();
  const QImage page = raster();
  ASSERT_FALSE(page.isNull());

  // The filled box: 72 x 36 points of red.
  const QRect red = testing_support::boundsOf(page, QColor(Qt::red));
  ASSERT_FALSE(red.isNull());
  // 1440 twips are 72 points, and the page image has one pixel to a point.
  EXPECT_NEAR(red.width(), 72, 1);
  EXPECT_NEAR(red.height(), 36, 1);

  // The outline: blue on its edges 144 points right of the red box, white inside.
  const QPoint corner = red.topLeft() + QPoint(144, 0);
  // Allows for a thin line blended with the white paper; white itself fails on its red part.
  auto blueish = [&](int x, int y) {
    const QColor c(page.pixel(x, y));
    return c.blue() > 150 && c.red() < 150;
  };
  // Rounding may put the edge on either of two neighbouring pixels, so both are tried.
  EXPECT_TRUE(blueish(corner.x() + 36, corner.y()) || blueish(corner.x() + 36, corner.y() + 1));
  EXPECT_TRUE(blueish(corner.x(), corner.y() + 36) || blueish(corner.x() + 1, corner.y() + 36));
  EXPECT_EQ(QColor(page.pixel(corner.x() + 36, corner.y() + 36)), QColor(Qt::white));
}

// Both jobs go to the same path, so the first is read before the second replaces it.
TEST_F(QtPrinterTest, EachJobBeginsAfterTheLastEndDoc) {
  qtface::QtPrinter printer;
  printer.Print(QStringLiteral("firstjob"));
  printer.EndDoc();
  EXPECT_TRUE(text().contains(QStringLiteral("firstjob")));
  printer.Print(QStringLiteral("secondjob"));
  printer.EndDoc();
  EXPECT_TRUE(text().contains(QStringLiteral("secondjob")));
  EXPECT_FALSE(text().contains(QStringLiteral("firstjob")));
  EXPECT_EQ(pages(), 1);
}

TEST_F(QtPrinterTest, NoPrinterIsToldAndTheProgramGoesOn) {
  qunsetenv("PB32_PRINT_PDF");
  // With the variable unset a real default printer could be used. The test is skipped then, as the
  // failure it needs would not occur.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is reachable";
  PrintingWindowSystem ws;
  reg::RegistryStore registry(dir.path() + QStringLiteral("/registry.sqlite"));
  Pb32Program program(ws, registry, dir.path() + QStringLiteral("/pb32.exe"), QString());
  EXPECT_FALSE(ws.device.ok());
  EXPECT_FALSE(ws.device.errorText().isEmpty());

  OptionForm& form = program.optionForm();
  form.Text->setText(QStringLiteral("memo"));
  // The answer has to be waiting before the click, because the failed job opens its message box
  // during it.
  ws.answerMsgBox(forms::vbOK);
  form.PrintText->click();
  ASSERT_EQ(ws.messages.size(), 1u);
  EXPECT_TRUE(ws.messages[0].prompt.startsWith(QStringLiteral("ﾒﾓを印刷できませんでした。\n")));
  EXPECT_TRUE(ws.messages[0].prompt.contains(QStringLiteral("ﾌﾟﾘﾝﾀが見つかりません")));
  EXPECT_TRUE(ws.unexpected.isEmpty());

  // Once a printer is there, the next job prints.
  qputenv("PB32_PRINT_PDF", pdf.toLocal8Bit());
  // The memo is still in the form and the program is not restarted; the message count staying at 1
  // shows that this job raised no second box.
  form.PrintText->click();
  EXPECT_EQ(ws.messages.size(), 1u);
  EXPECT_TRUE(ws.device.ok());
  EXPECT_TRUE(text().contains(QStringLiteral("memo")));
}

TEST_F(QtPrinterTest, FailedJobIsReportedUntilTheNextJob) {
  // The folder does not exist, so the file cannot be created.
  const QString bad = dir.path() + QStringLiteral("/missing-folder/out.pdf");
  qputenv("PB32_PRINT_PDF", bad.toLocal8Bit());
  qtface::QtPrinter printer;
  printer.Print(QStringLiteral("lost"));
  // Further output, a page change and the end of the job must all be harmless after the failure,
  // and must not wipe out the error.
  printer.Box(0, 0, 100, 100, forms::colors::Black, true);
  printer.NewPage();
  printer.EndDoc();
  EXPECT_FALSE(printer.ok());
  EXPECT_TRUE(printer.errorText().contains(bad));

  // The same printer object goes on: the next job uses the new path and clears the old error.
  qputenv("PB32_PRINT_PDF", pdf.toLocal8Bit());
  printer.Print(QStringLiteral("kept"));
  printer.EndDoc();
  EXPECT_TRUE(printer.ok());
  EXPECT_TRUE(printer.errorText().isEmpty());
  EXPECT_TRUE(text().contains(QStringLiteral("kept")));
}

TEST_F(QtPrinterTest, KillDocLeavesNoDocument) {
  qtface::QtPrinter printer;
  printer.Print(QStringLiteral("withdrawn"));
  // Moved away from the top on purpose, so that the 0 expected after KillDoc shows a reset.
  printer.CurrentY = 900;
  printer.KillDoc();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(printer.CurrentY, 0);
  EXPECT_TRUE(printer.ok());
  // The next job is a document of its own.
  printer.Print(QStringLiteral("next"));
  printer.EndDoc();
  EXPECT_TRUE(text().contains(QStringLiteral("next")));
  EXPECT_FALSE(text().contains(QStringLiteral("withdrawn")));
}

}  // namespace
