#include "platform/qt/qt_printer.h"

#include "platform/qt/font_map.h"
#include "platform/qt/qt_colors.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>

// A job begins at the first drawing call (Print, Box, NewPage) after the
// previous EndDoc, on a fresh QPrinter, so a default printer chosen in the
// meantime is used and a PDF file is written anew. A job that fails stays
// failed until its EndDoc, and ok() keeps saying so until the next job begins:
// a caller draws, ends the document and then asks ok().

namespace qtface {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
// Outlines are one screen pixel wide at 96 dpi, whatever the printer's resolution.
constexpr double kOutlineTwips = 15;

const QString kNoPrinter =
    QStringLiteral("ﾌﾟﾘﾝﾀが見つかりません。通常使うﾌﾟﾘﾝﾀを設定してから、もう一度印刷してください。");

QString pdfTarget() { return qEnvironmentVariable("PB32_PRINT_PDF"); }

}  // namespace

struct QtPrinter::Impl {
  enum class Job { None, Open, Failed };
  Job job = Job::None;
  // The failure of the running or last job, in words for the player.
  QString error;
  std::unique_ptr<QPrinter> printer;
  QPainter painter;

  // A printer for the current target: the PDF file, or the default printer.
  // nullptr when there is neither.
  static std::unique_ptr<QPrinter> makePrinter() {
    const QString pdf = pdfTarget();
    if (!pdf.isEmpty()) {
      auto pr = std::make_unique<QPrinter>(QPrinter::HighResolution);
      pr->setOutputFormat(QPrinter::PdfFormat);
      pr->setOutputFileName(pdf);
      pr->setPageSize(QPageSize(QPageSize::A4));
      return pr;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    auto pr = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!pr->isValid()) return nullptr;
    return pr;
  }

  // The device the metrics are taken on: the running job's, else one for the
  // current target (made when first needed and renewed by each job).
  QPrinter* device() {
    if (!printer) printer = makePrinter();
    return printer.get();
  }

  double toDevice(double twips) const { return twips * printer->resolution() / kTwipsPerInch; }
  double toTwips(double device) const { return device * kTwipsPerInch / printer->resolution(); }

  void fail(const QString& why) {
    discard();
    job = Job::Failed;
    error = why;
  }

  // Closes the running job without a document. A PDF file is removed; for a
  // printer Qt can only be asked to abort, as its engines spool on closing.
  void discard() {
    if (!painter.isActive()) return;
    printer->abort();
    painter.end();
    const QString pdf = printer->outputFileName();
    if (!pdf.isEmpty()) QFile::remove(pdf);
  }

  // Starts a job at the first drawing call; false when there is none to draw on.
  bool begin() {
    if (job == Job::Open) return true;
    if (job == Job::Failed) return false;
    error.clear();
    printer = makePrinter();
    if (!printer) {
      fail(kNoPrinter);
      return false;
    }
    if (!painter.begin(printer.get())) {
      const QString pdf = pdfTarget();
      fail(pdf.isEmpty() ? QStringLiteral("ﾌﾟﾘﾝﾀ「%1」で印刷を始められませんでした。").arg(printer->printerName())
                         : QStringLiteral("PDFﾌｧｲﾙ「%1」に書き込めませんでした。").arg(pdf));
      return false;
    }
    job = Job::Open;
    return true;
  }

  // A font without a size prints at 9 points, whatever Qt's default is.
  static QFont qfont(const forms::Font& f) {
    QFont q = toQFont(f);
    if (f.size <= 0) q.setPointSizeF(9);
    return q;
  }

  bool newPage() {
    if (!printer->newPage()) {
      fail(QStringLiteral("印刷中にﾌﾟﾘﾝﾀでｴﾗｰが起きました。"));
      return false;
    }
    return true;
  }
};

QtPrinter::QtPrinter() : d(std::make_unique<Impl>()) {}
QtPrinter::~QtPrinter() {
  if (d->painter.isActive()) d->painter.end();
}

double QtPrinter::ScaleWidth() const {
  QPrinter* pr = d->device();
  return pr ? pr->pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint : 0;
}

double QtPrinter::ScaleHeight() const {
  QPrinter* pr = d->device();
  return pr ? pr->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint : 0;
}

double QtPrinter::TextWidth(const QString& text) const {
  QPrinter* pr = d->device();
  if (!pr) return 0;
  const QFontMetricsF m(d->qfont(font), pr);
  double widest = 0;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
    widest = std::max(widest, m.horizontalAdvance(line));
  return d->toTwips(widest);
}

double QtPrinter::TextHeight(const QString& text) const {
  QPrinter* pr = d->device();
  if (!pr) return 0;
  const QFontMetricsF m(d->qfont(font), pr);
  const auto lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))).size();
  return d->toTwips(m.height()) * double(lines);
}

void QtPrinter::Print(const QString& text) {
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  if (!d->begin()) {
    CurrentX = 0;
    return;
  }
  const QFont f = d->qfont(font);
  d->painter.setFont(f);
  d->painter.setPen(Qt::black);
  const QFontMetricsF m(f, d->printer.get());
  const double lineHeight = d->toTwips(m.height());
  const double pageHeight = ScaleHeight();
  for (const QString& line : lines) {
    // A line that would pass the bottom of the page goes to the top of the next.
    if (CurrentY > 0 && CurrentY + lineHeight > pageHeight) {
      if (!d->newPage()) return;
      CurrentY = 0;
    }
    d->painter.drawText(QPointF(d->toDevice(CurrentX), d->toDevice(CurrentY) + m.ascent()), line);
    CurrentX = 0;
    CurrentY += lineHeight;
  }
}

void QtPrinter::Box(double x1, double y1, double x2, double y2, forms::Color color, bool filled) {
  if (!d->begin()) return;
  const QRectF r = QRectF(QPointF(d->toDevice(x1), d->toDevice(y1)), QPointF(d->toDevice(x2), d->toDevice(y2))).normalized();
  if (filled) {
    d->painter.fillRect(r, toQColor(color));
  } else {
    QPen pen(toQColor(color));
    pen.setWidthF(d->toDevice(kOutlineTwips));
    d->painter.setPen(pen);
    d->painter.setBrush(Qt::NoBrush);
    d->painter.drawRect(r);
  }
}

void QtPrinter::NewPage() {
  if (!d->begin()) return;
  if (d->newPage()) CurrentX = CurrentY = 0;
}

void QtPrinter::EndDoc() {
  CurrentX = CurrentY = 0;
  if (d->job == Impl::Job::Open) {
    const bool ended = d->painter.end();
    if (!ended || d->printer->printerState() == QPrinter::Error)
      d->error = QStringLiteral("印刷ｼﾞｮﾌﾞを送れませんでした。");
  }
  // A failure stays readable through ok() and errorText() until the next job begins.
  d->job = Impl::Job::None;
}

void QtPrinter::KillDoc() {
  CurrentX = CurrentY = 0;
  if (d->job == Impl::Job::Open) d->discard();
  // A failure stays readable, as after EndDoc.
  d->job = Impl::Job::None;
}

bool QtPrinter::ok() const {
  if (!d->error.isEmpty()) return false;
  if (d->job == Impl::Job::Open) return true;
  return !pdfTarget().isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

QString QtPrinter::errorText() const {
  if (!d->error.isEmpty()) return d->error;
  if (!ok()) return kNoPrinter;
  return QString();
}

}  // namespace qtface
