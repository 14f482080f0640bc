#pragma once
// The Japanese fonts the windows ask for are not on Linux; IPA fonts of the
// same widths stand in for them.

#include <QString>

namespace qtface {

// "ＭＳ ゴシック" -> "IPAGothic", "ＭＳ Ｐゴシック" -> "IPAPGothic",
// "ＭＳ Ｐ明朝" -> "IPAPMincho"; other names stay.
QString mapFontName(const QString& name);

}  // namespace qtface
