#include "platform/qt/qt_printer.h"

#include "platform/qt/font_map.h"
#include "platform/qt/qt_colors.h"
#include "platform/text_file.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>

// A job begins at the first drawing call (Print, Box, NewPage) after the
// previous EndDoc, on a fresh device, so a default printer chosen in the
// meantime is used and a PDF file is written anew. A job that fails stays
// failed until its EndDoc, and ok() keeps saying so until the next job begins:
// a caller draws, ends the document and then asks ok().
//
// A PDF is written to a temporary file beside its name, which it takes only
// when the job ends well: a failed or withdrawn job leaves an earlier PDF of
// that name whole.

namespace qtface {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
// Outlines are one screen pixel wide at 96 dpi, whatever the printer's resolution.
constexpr double kOutlineTwips = 15;

const QString kNoPrinter =
    QStringLiteral("ﾌﾟﾘﾝﾀが見つかりません。通常使うﾌﾟﾘﾝﾀを設定してから、もう一度印刷してください。");

QString pdfTarget() { return qEnvironmentVariable("PB32_PRINT_PDF"); }

// A line with nothing to draw: empty, or blanks alone.
bool isBlank(const QString& line) { return line.trimmed().isEmpty(); }

}  // namespace

struct QtPrinter::Impl {
  enum class Job { None, Open, Failed };
  Job job = Job::None;
  // The failure of the running or last job, in words for the player.
  QString error;
  // The device: the default printer, or for a PDF target a PDF writer (during
  // a job onto the file that takes the PDF's name at its end).
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<textfile::FileReplacement> pdfFile;
  std::unique_ptr<QPdfWriter> pdf;
  QString pdfPath;
  QPainter painter;
  // The page is full and only blank lines came since: the new page is begun
  // when something is drawn on it, so that no page carries blank lines alone.
  bool breakPending = false;

  // A device for the current target, false when there is none. One made for
  // the metrics only never touches the PDF file.
  bool makeDevice(bool forJob) {
    pdf.reset();
    pdfFile.reset();
    printer.reset();
    pdfPath = pdfTarget();
    if (!pdfPath.isEmpty()) {
      if (forJob) {
        pdfFile = std::make_unique<textfile::FileReplacement>(pdfPath, textfile::InPlace::WhenFolderRefuses);
        pdf = std::make_unique<QPdfWriter>(pdfFile.get());
      } else {
        pdf = std::make_unique<QPdfWriter>(pdfPath);
      }
      pdf->setPageSize(QPageSize(QPageSize::A4));
      return true;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) printer.reset();
    return printer != nullptr;
  }

  // The device the metrics are taken on: the running job's, else one for the
  // current target (made when first needed and renewed by each job).
  QPagedPaintDevice* device() {
    if (!pdf && !printer) makeDevice(false);
    if (pdf) return pdf.get();
    return printer.get();
  }

  int resolution() const { return pdf ? pdf->resolution() : printer->resolution(); }
  double toDevice(double twips) const { return twips * resolution() / kTwipsPerInch; }
  double toTwips(double device) const { return device * kTwipsPerInch / resolution(); }

  // The PDF file could not be written: its name and, where known, the reason.
  QString pdfFailure() const {
    const QString reason = pdfFile ? pdfFile->reason() : QString();
    const QString text = QStringLiteral("PDFﾌｧｲﾙ「%1」に書き込めませんでした。").arg(pdfPath);
    return reason.isEmpty() ? text : text + QStringLiteral("\n(%1)").arg(reason);
  }

  void fail(const QString& why) {
    discard();
    job = Job::Failed;
    error = why;
  }

  // Closes the running job without a document. A PDF's temporary file is
  // removed; a printer can only be asked to abort, as its engines spool on closing.
  void discard() {
    breakPending = false;
    if (painter.isActive()) {
      if (printer) printer->abort();
      painter.end();
    }
    if (pdfFile) pdfFile->cancel();
  }

  // Starts a job at the first drawing call; false when there is none to draw on.
  bool begin() {
    if (job == Job::Open) return true;
    if (job == Job::Failed) return false;
    error.clear();
    breakPending = false;
    if (!makeDevice(true)) {
      fail(kNoPrinter);
      return false;
    }
    if (pdfFile && !pdfFile->open(QIODevice::WriteOnly)) {
      fail(pdfFailure());
      return false;
    }
    if (!painter.begin(device())) {
      fail(pdf ? pdfFailure()
               : QStringLiteral("ﾌﾟﾘﾝﾀ「%1」で印刷を始められませんでした。").arg(printer->printerName()));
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
    breakPending = false;
    // The pages written so far have reached the file: a full disk shows here.
    if (!device()->newPage() || (pdfFile && pdfFile->failed())) {
      fail(pdf ? pdfFailure() : QStringLiteral("印刷中にﾌﾟﾘﾝﾀでｴﾗｰが起きました。"));
      return false;
    }
    return true;
  }

  // Ends the document; the PDF takes its name now.
  void end() {
    const bool ended = painter.end();
    if (pdfFile) {
      if (!ended || !pdfFile->commit()) {
        pdfFile->cancel();
        error = pdfFailure();
      }
    } else if (!ended || printer->printerState() == QPrinter::Error) {
      error = QStringLiteral("印刷ｼﾞｮﾌﾞを送れませんでした。");
    }
  }
};

QtPrinter::QtPrinter() : d(std::make_unique<Impl>()) {}
QtPrinter::~QtPrinter() {
  if (d->painter.isActive()) d->painter.end();
}

double QtPrinter::ScaleWidth() const {
  QPagedPaintDevice* pr = d->device();
  return pr ? pr->pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint : 0;
}

double QtPrinter::ScaleHeight() const {
  QPagedPaintDevice* pr = d->device();
  return pr ? pr->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint : 0;
}

double QtPrinter::TextWidth(const QString& text) const {
  QPagedPaintDevice* pr = d->device();
  if (!pr) return 0;
  const QFontMetricsF m(d->qfont(font), pr);
  double widest = 0;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
    widest = std::max(widest, m.horizontalAdvance(line));
  return d->toTwips(widest);
}

double QtPrinter::TextHeight(const QString& text) const {
  QPagedPaintDevice* pr = d->device();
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
  const QFontMetricsF m(f, d->device());
  const double lineHeight = d->toTwips(m.height());
  const double pageHeight = ScaleHeight();
  for (const QString& line : lines) {
    const bool blank = isBlank(line);
    // A line that would pass the bottom of the page goes to the top of the
    // next; for a blank line that page is begun only when something follows.
    if (CurrentY > 0 && CurrentY + lineHeight > pageHeight) {
      if (!blank && !d->breakPending) {
        if (!d->newPage()) return;
      } else {
        d->breakPending = true;
      }
      CurrentY = 0;
    }
    if (!blank && d->breakPending && !d->newPage()) return;
    if (!d->breakPending)
      d->painter.drawText(QPointF(d->toDevice(CurrentX), d->toDevice(CurrentY) + m.ascent()), line);
    CurrentX = 0;
    CurrentY += lineHeight;
  }
}

void QtPrinter::Box(double x1, double y1, double x2, double y2, forms::Color color, bool filled) {
  if (!d->begin()) return;
  if (d->breakPending && !d->newPage()) return;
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
  if (d->job == Impl::Job::Open) d->end();
  d->breakPending = false;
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
  return ready();
}

bool QtPrinter::ready() const { return !pdfTarget().isEmpty() || !QPrinterInfo::defaultPrinter().isNull(); }

QString QtPrinter::errorText() const {
  if (d->job == Impl::Job::None && !ready()) return kNoPrinter;
  if (!d->error.isEmpty()) return d->error;
  if (!ok()) return kNoPrinter;
  return QString();
}

}  // namespace qtface
