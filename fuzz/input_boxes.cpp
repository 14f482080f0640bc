// The range boxes of 使用するﾃﾞｰﾀの限定: any two texts (the input split at
// its first line end) typed into the first and last boxes over a history of
// 30 draws. A range is given only for numbers that lie in the history; the
// number readers agree on a whole number.

#include "fuzz_program.h"
#include "platform/basic_format.h"
#include "windows/use_data_form.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray history() {
  QByteArray bytes = "header 1\r\nheader 2\r\n";
  for (int d = 1; d <= 30; ++d)
    bytes += QStringLiteral("%1,1234,0000000,000000,0000000,000000,567,0000000,000000,000000,000000,000000\r\n")
                 .arg(d, 4, 10, QLatin1Char('0'))
                 .toLatin1();
  return bytes;
}

// What a player types into a one-line box: printable ASCII (the two readers
// differ on control characters such as a vertical tab, which no key types).
bool typed(const QString& s) {
  for (QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// parseWhole and Val read a typed whole number alike.
void checkReaders(const QString& text) {
  std::int64_t value = 0;
  const bool whole = basic::parseWhole(text, &value);
  const double val = basic::Val(text);
  constexpr std::int64_t kExact = std::int64_t(1) << 53;  // whole numbers a double holds exactly
  if (whole && typed(text) && value > -kExact && value < kExact && val != double(value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzProgram& f = fuzzing::fuzzProgram();
  static const bool loaded = f.load(history()).ok && f.program.history.DrawCount() == 30;
  if (!loaded) std::abort();
  f.forget();
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype cut = input.indexOf(QLatin1Char('\n'));
  const QString first = cut < 0 ? input : input.left(cut), last = cut < 0 ? QString() : input.mid(cut + 1);
  checkReaders(first);
  checkReaders(last);
  UseDataForm& u = f.program.useDataForm();
  u.Text(0).setText(first);
  u.Text(1).setText(last);
  for (EmptyRange empty : {EmptyRange::Refused, EmptyRange::Allowed}) {
    const auto r = u.range(empty);
    if (!r) continue;
    if (r->first < 1 || r->first > 30 || r->last < 1 || r->last > 30) std::abort();
    if (empty == EmptyRange::Refused && r->first > r->last) std::abort();
  }
  return 0;
}
