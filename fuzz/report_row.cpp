// The past-draw table's rows: any bytes as the data file; every draw that
// loads is written as a row of both games, of 73 columns (74 for a draw
// number of four digits), a Shift-JIS byte per column.

#include "fuzz_program.h"
#include "platform/text_file.h"
#include "reports/text_reports.h"
#include "windows/use_data_form.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzProgram& f = fuzzing::fuzzProgram();
  f.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  Program& p = f.program;
  for (bool numbers3 : {true, false}) {
    p.useDataForm().GameOption(numbers3).setValue(true);
    if (textfile::encode(reports::PastDataTitle(p)).size() != 72) std::abort();
    for (std::int32_t r = 0; r < p.history.DrawCount(); ++r) {
      const qsizetype columns = textfile::encode(reports::PastDataRow(p, r)).size();
      if (columns != 73 && columns != 74) std::abort();
    }
  }
  return 0;
}
