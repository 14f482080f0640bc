#pragma once
// The binding to Number.dll: the library is loaded from the program folder
// (AppDir, read at that moment) at the first call of any export, and each
// export is looked up by name at its own first call. When the library or an
// export is missing, or the file is there but does not load (with the
// loader's reason), a message names it and the program ends.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace forms {
class WindowSystem;
}

using Counts10 = std::array<std::int16_t, 10>;
using Candidates10 = std::array<QString, 10>;

class NumberLibrary {
 public:
  // folder: the program folder, read at the first call.
  NumberLibrary(forms::WindowSystem& ws, const QString& folder);
  ~NumberLibrary();

  std::int32_t CheckNumber(const Counts10& values, std::int16_t rank);
  std::int32_t Get3Number(const Counts10& counts);
  std::int32_t Get4Number(const Counts10& counts);
  std::int16_t CheckYosouBox(std::int16_t digits, const Candidates10& candidates);
  std::int16_t CheckYosouStr(std::int16_t digits, const Candidates10& candidates);
  std::int16_t OkYosouBox3(const QString& drawn, const Candidates10& candidates);
  std::int16_t OkYosouBox4(const QString& drawn, const Candidates10& candidates);

 private:
  struct Exports;
  struct AnsiTexts;
  forms::WindowSystem& ws_;
  std::unique_ptr<Exports> exports_;
  std::unique_ptr<AnsiTexts> texts_;
};
