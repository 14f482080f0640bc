#include "platform/qt/font_map.h"

namespace qtface {

QString mapFontName(const QString& name) {
  if (name == QStringLiteral("ＭＳ ゴシック")) return QStringLiteral("IPAGothic");
  if (name == QStringLiteral("ＭＳ Ｐゴシック")) return QStringLiteral("IPAPGothic");
  if (name == QStringLiteral("ＭＳ Ｐ明朝")) return QStringLiteral("IPAPMincho");
  if (name == QStringLiteral("ＭＳ 明朝")) return QStringLiteral("IPAMincho");
  return name;
}

}  // namespace qtface
