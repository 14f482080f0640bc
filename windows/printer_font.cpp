/*
 * Works on the window system's own printer by reference, so styles left by one printout do not
 * reach the next.
 */
#include "windows/printer_font.h"

#include "platform/forms/window_system.h"
#include "platform/forms/printer.h"
#include "windows/program.h"

void PrinterFontSet(Program& p) {
  forms::Printer& printer = p.ws.printer();
  printer.font.bold = false;
  printer.font.italic = false;
  printer.font.strikethrough = false;
  printer.font.underline = false;
  printer.font.name = QStringLiteral("ＭＳ ゴシック");
  printer.font.size = 9;
}
