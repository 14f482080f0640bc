#pragma once
// Printing on the real printer device into a PDF file, read back with
// poppler's tools. Only for tests that link the Qt face.

#include "platform/qt/qt_printer.h"
#include "support/test_window_system.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace testing_support {

// No CUPS server is reachable from the tests, so "no default printer" is the
// same on every machine; the PDF target is what the tests print on.
inline const bool kNoCups = [] {
  qputenv("CUPS_SERVER", "/nonexistent/pb32-test-cups.sock");
  qunsetenv("PB32_PRINT_PDF");
  return true;
}();

// The test window system with the real printer device in place of the recording one.
class PrintingWindowSystem : public forms::TestWindowSystem {
 public:
  forms::Printer& printer() override { return device; }
  qtface::QtPrinter device;
};

// The standard output of a program run to its end (empty when it does not end within a minute).
inline QString runTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The smallest rectangle that holds every pixel of the colour.
inline QRect boundsOf(const QImage& image, const QColor& colour) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (QColor(image.pixel(x, y)) == colour) r |= QRect(x, y, 1, 1);
  return r;
}

// Each test prints into pdf, a file in a temporary folder of its own.
class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kNoCups);
    pdf = dir.path() + QStringLiteral("/out.pdf");
    qputenv("PB32_PRINT_PDF", pdf.toLocal8Bit());
  }
  void TearDown() override { qunsetenv("PB32_PRINT_PDF"); }

  // The text of one page laid out as printed, or of the whole document (page 0).
  QString text(int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return runTool(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
  }
  int pages() {
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  }
  // The first page as a picture at 72 dpi: one pixel per point, 20 twips.
  QImage raster() {
    const QString base = dir.path() + QStringLiteral("/page");
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
  }

  QTemporaryDir dir;
  QString pdf;
};

}  // namespace testing_support
