// The data file loader: any bytes as pb32.pbd. What it keeps is whole draw
// records, and every line it leaves out is reported once, in order.

#include "fuzz_program.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzProgram& f = fuzzing::fuzzProgram();
  const DrawHistory::LoadResult r =
      f.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!r.ok) std::abort();  // the file was written just now: it must read
  const DrawHistory& h = f.program.history;
  if (h.DrawData.size() % kRecordLength != 0) std::abort();
  for (std::int32_t i = 0; i < h.DrawCount(); ++i)
    if (!isDrawLine(h.DrawRecordAt(i).left(kLineLength))) std::abort();
  for (std::size_t i = 1; i < r.skippedLines.size(); ++i)
    if (r.skippedLines[i] <= r.skippedLines[i - 1]) std::abort();
  if (!r.skippedLines.empty() && r.skippedLines.front() < 3) std::abort();  // the headers are not read
  return 0;
}
