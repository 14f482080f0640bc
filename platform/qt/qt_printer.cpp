#include "platform/qt/qt_printer.h"

namespace qtface {

struct QtPrinter::Impl {};

QtPrinter::QtPrinter() : d(std::make_unique<Impl>()) {}
QtPrinter::~QtPrinter() = default;

double QtPrinter::ScaleWidth() const { return 0; }
double QtPrinter::ScaleHeight() const { return 0; }
double QtPrinter::TextWidth(const QString&) const { return 0; }
double QtPrinter::TextHeight(const QString&) const { return 0; }
void QtPrinter::Print(const QString&) {}
void QtPrinter::Box(double, double, double, double, forms::Color, bool) {}
void QtPrinter::NewPage() {}
void QtPrinter::EndDoc() {}
bool QtPrinter::ok() const { return false; }
QString QtPrinter::errorText() const { return QString(); }

}  // namespace qtface
