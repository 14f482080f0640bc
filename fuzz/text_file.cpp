// The text layer: any bytes decoded from Shift-JIS (or the Unicode a byte-order
// mark names) and split into lines, then encoded back.

#include "platform/text_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  qsizetype lines = 0;
  textfile::forEachLine(bytes, [&](QStringView line) {
    // A line never holds the line ends that split it.
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) std::abort();
    ++lines;
  });
  // A line needs at least one byte or one line end.
  if (lines > qsizetype(size)) std::abort();
  // And back: whatever the text holds becomes bytes of the code page.
  textfile::encode(textfile::decode(bytes));
  return 0;
}
