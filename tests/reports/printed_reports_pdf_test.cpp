// The printed reports on the real printer device, printing to a PDF file that
// is read back with poppler's tools.
#include "reports/printed_reports.h"

#include "windows/appearance_form.h"
#include "windows/report_menus.h"
#include "windows/use_data_form.h"
#include "qt/qt_test_app.h"
#include "support/file_size_limit.h"
#include "support/pdf_printer_fixture.h"
#include "support/program_fixture.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace {

using testing_support::PrintingWindowSystem;

class PdfReportsTest : public testing_support::PdfPrinterTest {
 protected:
  void SetUp() override {
    PdfPrinterTest::SetUp();
    const QString appDir = dir.path() + QStringLiteral("/pb/");
    QDir().mkpath(appDir);
    QFile::copy(testing_support::shippedDataFile(), appDir + QStringLiteral("pb32.pbd"));
    QFile::copy(testing_support::binaryDir() + QStringLiteral("Number.dll"), appDir + QStringLiteral("Number.dll"));
    registry = std::make_unique<reg::RegistryStore>(dir.path() + QStringLiteral("/registry.sqlite"));
    program = std::make_unique<Pb32Program>(ws, *registry, appDir + QStringLiteral("pb32.exe"), QString());
    program->AppDir = appDir;
    program->history.LoadDrawData(appDir);
    ASSERT_EQ(program->history.DrawCount(), 7054);
  }
  void TearDown() override {
    PdfPrinterTest::TearDown();
    EXPECT_TRUE(ws.unexpected.isEmpty()) << ws.unexpected.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(ws.messages.empty()) << ws.prompts().join(QStringLiteral("\n")).toStdString();
  }
  void chooseRange(bool numbers3, int first, int last) {
    testing_support::chooseRange(*program, numbers3, QString::number(first), QString::number(last));
  }

  PrintingWindowSystem ws;
  std::unique_ptr<reg::RegistryStore> registry;
  std::unique_ptr<Pb32Program> program;
};

TEST_F(PdfReportsTest, LongPastDataTableRunsOverPagesWithTheHeaderOnTheFirstOnly) {
  // Draws 951 to 1100 of the shipped history: 150 rows, past draw 1000.
  chooseRange(true, 951, 1100);
  program->reports().IMF_Click(4);
  ASSERT_TRUE(ws.device.ok()) << ws.device.errorText().toStdString();
  const int n = pages();
  ASSERT_GE(n, 2);
  const QString first = text(1);
  EXPECT_TRUE(first.contains(QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3の過去の当選番号＆金額の一覧")));
  EXPECT_TRUE(first.contains(QStringLiteral("当選金額")));
  EXPECT_TRUE(first.contains(QStringLiteral("回数")));
  EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("第\\s+951\\s+回\\S*\\s+147\\s+\\S*\\s*66100"))));
  for (int page = 2; page <= n; ++page) {
    const QString t = text(page);
    EXPECT_FALSE(t.contains(QStringLiteral("回数"))) << page;
    EXPECT_FALSE(t.contains(QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"))) << page;
  }
  QString all;
  for (int page = 1; page <= n; ++page) all += text(page);
  // From the published results: draw 999 won 189 (straight 79,500, Mini 7,900),
  // draw 1000 won 165 (107,800 ... 10,700), draw 1100 won 390.
  EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("第\\s+999\\s+回\\S*\\s+189\\s+\\S*\\s*79500.*7900"))));
  EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("第\\s+1000\\s+回\\S*\\s+165\\s+\\S*\\s*107800.*10700"))));
  EXPECT_TRUE(text(n).contains(QRegularExpression(QStringLiteral("第\\s+1100\\s+回\\S*\\s+390"))));
  EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("第\\s+\\d+\\s+回"))), 150);
}

// A page holds 84 lines: the first the eight lines of the title block and 76
// rows, every other 84 rows. The closing empty line of the table begins no
// page of its own: a page would carry nothing else.
TEST_F(PdfReportsTest, TheClosingEmptyLineBeginsNoPageOfItsOwn) {
  const struct {
    int last;
    int pages;
    int rowsOnLastPage;
  } cases[] = {
      {76, 1, 76},    // a full first page
      {77, 2, 1},     // one row more: the row and the empty line on page 2
      {160, 2, 84},   // a full second page
      {161, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    chooseRange(true, 1, c.last);
    program->reports().IMF_Click(4);
    ASSERT_TRUE(ws.device.ok()) << ws.device.errorText().toStdString();
    ASSERT_EQ(pages(), c.pages);
    const QRegularExpression row(QStringLiteral("第\\s+\\d+\\s+回"));
    EXPECT_EQ(text(c.pages).count(row), c.rowsOnLastPage);
    EXPECT_EQ(text().count(row), c.last);
  }
}

// A printout that fails half way (a disk that fills up) leaves the earlier
// PDF of that name whole, and the player is told the file and the reason;
// the next printout that ends well replaces it.
TEST_F(PdfReportsTest, AFailedPrintoutLeavesTheEarlierPdfWhole) {
  const QByteArray earlier = "%PDF-1.4 the earlier printout";
  testing_support::writeBytes(pdf, earlier);
  const auto pdfFiles = [&] {
    return QDir(dir.path()).entryList({QStringLiteral("*out.pdf*")}, QDir::Files | QDir::Hidden);
  };
  chooseRange(true, 1, 7054);
  ws.answerMsgBox(forms::vbOK);
  {
    testing_support::FileSizeLimit full(64 * 1024);
    program->reports().IMF_Click(4);
  }
  EXPECT_EQ(ws.prompts(), QStringList{QStringLiteral("過去のﾃﾞｰﾀを印刷できませんでした。\nPDFﾌｧｲﾙ「") + pdf +
                                      QStringLiteral("」に書き込めませんでした。\n(ﾌｧｲﾙが大きすぎます)")});
  EXPECT_EQ(ws.messages.size() == 1 ? ws.messages[0].style : 0, forms::vbExclamation);
  ws.messages.clear();
  EXPECT_EQ(testing_support::readBytes(pdf), earlier);
  EXPECT_EQ(pdfFiles(), QStringList{QStringLiteral("out.pdf")});

  chooseRange(true, 1, 3);
  program->reports().IMF_Click(4);
  ASSERT_TRUE(ws.device.ok()) << ws.device.errorText().toStdString();
  EXPECT_EQ(text().count(QRegularExpression(QStringLiteral("第\\s+\\d+\\s+回"))), 3);
  EXPECT_EQ(pdfFiles(), QStringList{QStringLiteral("out.pdf")});
}

TEST_F(PdfReportsTest, ChartBarsInTheirColoursAtTheirTwips) {
  AppearanceForm& a = program->appearanceForm();
  a.Label(0).setCaption(QStringLiteral("ChartTitle"));
  for (int d = 0; d < 10; ++d) {
    a.Shape(d).setTop(2000);
    a.Label(11 + d).setCaption(QStringLiteral("%1%").arg(d));
  }
  // Digit 3's screen bar is 2000 twips high (Top 1000): printed from 1700 to 4700.
  a.Shape(3).setTop(1000);
  // Digit 4's screen bar is empty: it still prints 1000 twips high.
  a.Shape(4).setTop(3000);
  program->reports().IMF_Click(2);
  ASSERT_TRUE(ws.device.ok()) << ws.device.errorText().toStdString();
  EXPECT_EQ(pages(), 1);

  const QImage page = raster();
  ASSERT_FALSE(page.isNull());
  // At 72 dpi a pixel is a point, 20 twips. The red bar (digit 3): 300 x 3000 twips.
  const QRect red = testing_support::boundsOf(page, QColor(255, 0, 0));
  ASSERT_FALSE(red.isNull());
  EXPECT_NEAR(red.width(), 15, 1);
  EXPECT_NEAR(red.height(), 150, 1);
  // The blue bar of digit 4 stands 475 twips to the right, on the same base,
  // 50 points high.
  const int blueX = red.left() + 475 / 20 + 7;
  EXPECT_EQ(QColor(page.pixel(blueX, red.bottom() - 3)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(page.pixel(blueX, red.bottom() - 47)), QColor(0, 0, 255));
  EXPECT_NE(QColor(page.pixel(blueX, red.bottom() - 53)), QColor(0, 0, 255));

  const QString t = text(1);
  EXPECT_TRUE(t.contains(QStringLiteral("ChartTitle")));
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("0\\s+1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7\\s+8\\s+9"))));
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("0%\\s+1%\\s+2%\\s+3%\\s+4%\\s+5%\\s+6%\\s+7%\\s+8%\\s+9%"))));
}

TEST_F(PdfReportsTest, PredictionReportHasItsThreeTables) {
  chooseRange(true, 1, 7054);
  program->reports().IMF_Click(0);
  ASSERT_TRUE(ws.device.ok()) << ws.device.errorText().toStdString();
  const QString t = text(1);
  EXPECT_TRUE(t.contains(QStringLiteral("ｽﾄﾚｰﾄの予想")));
  EXPECT_TRUE(t.contains(QStringLiteral("ﾎﾞｯｸｽの予想")));
  EXPECT_TRUE(t.contains(QStringLiteral("ﾐﾆの予想")));
  EXPECT_EQ(t.count(QStringLiteral("予想番号")), 3);
  EXPECT_EQ(t.count(QRegularExpression(QStringLiteral("(?<!\\d)\\d+ %"))), 30);
}

}  // namespace
