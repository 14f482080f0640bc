#pragma once
// The printer device on Qt: the system's default printer (CUPS), or a PDF file
// when the environment variable PB32_PRINT_PDF names one.

#include "platform/forms/printer.h"

#include <memory>

namespace qtface {

class QtPrinter : public forms::Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;

  double ScaleWidth() const override;
  double ScaleHeight() const override;
  double TextWidth(const QString& text) const override;
  double TextHeight(const QString& text) const override;
  void Print(const QString& text) override;
  void Box(double x1, double y1, double x2, double y2, forms::Color color, bool filled) override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;
  bool ok() const override;
  bool ready() const override;
  QString errorText() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace qtface
