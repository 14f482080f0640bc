/*
 * Picks a Qt font family by exact match on the requested name, then copies size and styles onto
 * it.
 */
#include "platform/qt/font_map.h"

namespace qtface {

QString mapFontName(const QString& name) {
  if (name == QStringLiteral("ＭＳ ゴシック")) return QStringLiteral("IPAGothic");
  if (name == QStringLiteral("ＭＳ Ｐゴシック")) return QStringLiteral("IPAPGothic");
  if (name == QStringLiteral("ＭＳ Ｐ明朝")) return QStringLiteral("IPAPMincho");
  if (name == QStringLiteral("ＭＳ 明朝")) return QStringLiteral("IPAMincho");
  return name;
}

QFont toQFont(const forms::Font& font) {
  QFont f(mapFontName(font.name));
  // Qt rejects point sizes of zero or less, so such a font keeps Qt's default size.
  if (font.size > 0) f.setPointSizeF(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethrough);
  return f;
}

}  // namespace qtface
