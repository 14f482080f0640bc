#pragma once
// The kit's colours (0xRRGGBB) as Qt colours, for the screen and the printer alike.

#include "platform/forms/control.h"

#include <QColor>

namespace qtface {

inline QColor toQColor(forms::Color c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

}  // namespace qtface
