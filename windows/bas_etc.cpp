/*
 * Puts the shared printer's font into one known state, so that no earlier style carries over.
 */
#include "windows/bas_etc.h"

#include "platform/forms/printer.h"

void PrinterFontSet(Program& p) {
  forms::Printer& printer = p.ws.printer();
  printer.font.bold = false;
  printer.font.italic = false;
  printer.font.strikethrough = false;
  printer.font.underline = false;
  printer.font.name = QStringLiteral("ＭＳ ゴシック");
  printer.font.size = 9;
}
