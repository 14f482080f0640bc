#pragma once
// The binding to Number.dll: the library is loaded from the program folder
// (AppDir, read at that moment) at the first call of any export, and each
// export is looked up by name at its own first call. When the library or an
// export is missing, or the file is there but does not load (with the
// loader's reason), a message names it and the program ends.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>

namespace forms {
class WindowSystem;
}

using Counts10 = std::array<std::int16_t, 10>;
using Candidates10 = std::array<QString, 10>;

// Ten candidate texts together with the bytes the library reads for each:
// Shift-JIS, NUL-terminated, made when the text is set. A question about
// cells that did not change since the last one encodes nothing. The short
// ASCII texts of the predictions are kept as their bytes alone, and become a
// QString only when one is asked for.
class CandidateTexts {
 public:
  CandidateTexts() = default;
  // A table of texts, as a test or a one-off question has them.
  CandidateTexts(const Candidates10& texts);  // NOLINT(google-explicit-constructor)

  const QString& operator[](int i) const;
  const char* bytes(int i) const { return cells_[i].bytes(); }
  // The text of cell i without a QString: a short ASCII text is widened into buffer.
  using Buffer = QChar[16];
  QStringView view(int i, Buffer& buffer) const;
  // Sets cell i; false when it holds that text already.
  bool set(int i, QStringView text);

 private:
  struct Cell {
    // Made from the bytes at the first reading after a change.
    mutable QString text;
    mutable bool stale = false;
    std::array<char, 16> small{};
    qsizetype size = 0;
    QByteArray encoded;
    bool isSmall = true;
    const char* bytes() const { return isSmall ? small.data() : encoded.constData(); }
  };
  std::array<Cell, 10> cells_;
};

class NumberLibrary {
 public:
  // folder: the program folder, read at the first call.
  NumberLibrary(forms::WindowSystem& ws, const QString& folder);
  ~NumberLibrary();

  std::int32_t CheckNumber(const Counts10& values, std::int16_t rank);
  std::int32_t Get3Number(const Counts10& counts);
  std::int32_t Get4Number(const Counts10& counts);
  std::int16_t CheckYosouBox(std::int16_t digits, const CandidateTexts& candidates);
  std::int16_t CheckYosouStr(std::int16_t digits, const CandidateTexts& candidates);
  std::int16_t OkYosouBox3(QStringView drawn, const CandidateTexts& candidates);
  std::int16_t OkYosouBox4(QStringView drawn, const CandidateTexts& candidates);

 private:
  struct Exports;
  forms::WindowSystem& ws_;
  std::unique_ptr<Exports> exports_;
};
