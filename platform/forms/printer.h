#pragma once
// The printer device the handlers draw on: a font, a print position in twips,
// text lines with automatic page breaks, outlined and filled rectangles, and
// the end of the document that sends the job. Coordinates are twips from the
// top left of the printable area of the page.
//
// A device that cannot print (no printer, a failed job) says so through ok()
// and errorText(); the caller tells the player and goes on.

#include "platform/forms/control.h"

#include <QString>

namespace forms {

class Printer {
 public:
  virtual ~Printer() = default;

  Font font;
  double CurrentX = 0;
  double CurrentY = 0;

  // Printable area of a page, in twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  virtual double TextWidth(const QString& text) const = 0;
  virtual double TextHeight(const QString& text) const = 0;

  // Prints text at (CurrentX, CurrentY), each "\n" or "\r\n" starting a new
  // line; afterwards CurrentX is 0 and CurrentY is below the last line. A line
  // that would pass the bottom of the page starts a new page first.
  virtual void Print(const QString& text) = 0;
  // A rectangle from (x1, y1) to (x2, y2): outlined, or filled with color.
  virtual void Box(double x1, double y1, double x2, double y2, Color color, bool filled) = 0;
  virtual void NewPage() = 0;
  // Ends the document and sends the job.
  virtual void EndDoc() = 0;
  // Ends the document without sending it: a report that cannot be printed
  // whole is not printed at all.
  virtual void KillDoc() = 0;

  // False once the device failed; errorText() says why in words for the player.
  virtual bool ok() const = 0;
  // Whether a device is there to take a new job. The failure of the last job,
  // still told by ok() and errorText(), does not count: the next job may go well.
  virtual bool ready() const = 0;
  virtual QString errorText() const = 0;
};

}  // namespace forms
