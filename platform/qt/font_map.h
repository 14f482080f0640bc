#pragma once
// The Japanese fonts the windows ask for are not on Linux; IPA fonts of the
// same widths stand in for them.

#include "platform/forms/control.h"

#include <QFont>
#include <QString>

namespace qtface {

// "ＭＳ ゴシック" -> "IPAGothic", "ＭＳ Ｐゴシック" -> "IPAPGothic",
// "ＭＳ Ｐ明朝" -> "IPAPMincho"; other names stay.
QString mapFontName(const QString& name);

// A control's font as a Qt font: the mapped family, the size in points and
// the styles.
QFont toQFont(const forms::Font& font);

}  // namespace qtface
