#include "model/number_library.h"

#include "number/number.h"
#include "platform/forms/window_system.h"
#include "platform/folder_library.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace {

const QString kLibraryFile = QStringLiteral("Number.dll");

using I16 = std::int16_t;

}  // namespace

CandidateTexts::CandidateTexts(const Candidates10& texts) {
  for (int i = 0; i < 10; ++i) set(i, texts[i]);
}

const QString& CandidateTexts::operator[](int i) const {
  const Cell& c = cells_[i];
  if (c.stale) {
    c.text = QString::fromLatin1(c.small.data(), c.size);
    c.stale = false;
  }
  return c.text;
}

QStringView CandidateTexts::view(int i, Buffer& buffer) const {
  const Cell& c = cells_[i];
  if (!c.isSmall || !c.stale) return c.text;
  for (qsizetype k = 0; k < c.size; ++k) buffer[k] = QChar(c.small[k]);
  return QStringView(buffer, c.size);
}

bool CandidateTexts::set(int i, QStringView text) {
  Cell& c = cells_[i];
  const qsizetype n = text.size();
  const QChar* in = text.data();
  // A back-test sets every cell three times a step: a text of up to seven
  // ASCII characters is compared and stored as one word of its bytes.
  if (n <= 7) {
    std::uint64_t packed = 0;
    char16_t any = 0;
    for (qsizetype k = 0; k < n; ++k) {
      any |= in[k].unicode();
      packed |= std::uint64_t(in[k].unicode() & 0xff) << (8 * k);
    }
    if (any < 0x80) {
      std::uint64_t held = 0;
      std::memcpy(&held, c.small.data(), sizeof held);
      if (c.isSmall && held == packed && c.size == n) return false;
      std::memcpy(c.small.data(), &packed, sizeof packed);
      c.size = n;
      c.isSmall = true;
      c.stale = true;
      return true;
    }
  }
  if (c.isSmall && c.size == n) {
    qsizetype k = 0;
    while (k < n && in[k].unicode() == char16_t(c.small[k])) ++k;
    if (k == n) return false;
  } else if (!c.isSmall && c.text == text) {
    return false;
  }
  bool ascii = n < qsizetype(c.small.size());
  for (qsizetype k = 0; k < n && ascii; ++k) ascii = in[k].unicode() < 0x80;
  if (ascii) {
    for (qsizetype k = 0; k < n; ++k) c.small[k] = char(in[k].unicode());
    c.small[n] = '\0';
    c.size = n;
    c.isSmall = true;
    c.stale = true;
  } else {
    c.text = text.toString();
    c.stale = false;
    c.isSmall = false;
    c.size = 0;
    c.encoded = textfile::encode(c.text);
  }
  return true;
}

namespace {

// A drawn number as the library reads it: its digits are ASCII.
class DrawnBytes {
 public:
  explicit DrawnBytes(QStringView drawn) {
    if (drawn.size() < qsizetype(sizeof(small_)) &&
        std::all_of(drawn.begin(), drawn.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
      qsizetype k = 0;
      for (QChar ch : drawn) small_[k++] = char(ch.unicode());
      small_[k] = '\0';
      ptr_ = small_;
    } else {
      encoded_ = textfile::encode(drawn.toString());
      ptr_ = encoded_.constData();
    }
  }
  const char* get() const { return ptr_; }

 private:
  char small_[16] = {};
  QByteArray encoded_;
  const char* ptr_ = nullptr;
};

}  // namespace

struct NumberLibrary::Exports {
  explicit Exports(const QString& folder) : library(folder, kLibraryFile) {}

  paths::FolderLibrary library;
  CheckNumberFn checkNumber = nullptr;
  GetNumberFn get3Number = nullptr;
  GetNumberFn get4Number = nullptr;
  CheckYosouFn checkYosouBox = nullptr;
  CheckYosouFn checkYosouStr = nullptr;
  OkYosouFn okYosouBox3 = nullptr;
  OkYosouFn okYosouBox4 = nullptr;

  // A missing library or export is told to the player and ends the run.
  template <class Fn>
  Fn resolve(forms::WindowSystem& ws, Fn& slot, const char* name) {
    if (slot) return slot;
    if (!library.load()) {
      if (library.missing())
        ws.msgBox(QStringLiteral("%1 が見つかりません｡\n%2").arg(kLibraryFile, library.path()), forms::vbCritical);
      else
        ws.msgBox(QStringLiteral("%1 を読み込めません｡\n%2\n%3").arg(kLibraryFile, library.path(), library.error()),
                  forms::vbCritical);
      ws.endProgram(1);
    }
    slot = library.resolve<Fn>(name);
    if (!slot) {
      ws.msgBox(QStringLiteral("%1 に関数 %2 が見つかりません｡").arg(kLibraryFile, QLatin1String(name)),
                forms::vbCritical);
      ws.endProgram(1);
    }
    return slot;
  }
};

NumberLibrary::NumberLibrary(forms::WindowSystem& ws, const QString& folder)
    : ws_(ws), exports_(std::make_unique<Exports>(folder)) {}

NumberLibrary::~NumberLibrary() = default;

std::int32_t NumberLibrary::CheckNumber(const Counts10& v, std::int16_t rank) {
  auto fn = exports_->resolve(ws_, exports_->checkNumber, "CheckNumber");
  return fn(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], rank);
}

std::int32_t NumberLibrary::Get3Number(const Counts10& c) {
  auto fn = exports_->resolve(ws_, exports_->get3Number, "Get3Number");
  return fn(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
}

std::int32_t NumberLibrary::Get4Number(const Counts10& c) {
  auto fn = exports_->resolve(ws_, exports_->get4Number, "Get4Number");
  return fn(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
}

std::int16_t NumberLibrary::CheckYosouBox(std::int16_t digits, const CandidateTexts& t) {
  auto fn = exports_->resolve(ws_, exports_->checkYosouBox, "CheckYosouBox");
  return fn(digits, t.bytes(0), t.bytes(1), t.bytes(2), t.bytes(3), t.bytes(4), t.bytes(5), t.bytes(6), t.bytes(7),
            t.bytes(8), t.bytes(9));
}

std::int16_t NumberLibrary::CheckYosouStr(std::int16_t digits, const CandidateTexts& t) {
  auto fn = exports_->resolve(ws_, exports_->checkYosouStr, "CheckYosouStr");
  return fn(digits, t.bytes(0), t.bytes(1), t.bytes(2), t.bytes(3), t.bytes(4), t.bytes(5), t.bytes(6), t.bytes(7),
            t.bytes(8), t.bytes(9));
}

std::int16_t NumberLibrary::OkYosouBox3(QStringView drawn, const CandidateTexts& t) {
  auto fn = exports_->resolve(ws_, exports_->okYosouBox3, "OkYosouBox3");
  const DrawnBytes d(drawn);
  return fn(d.get(), t.bytes(0), t.bytes(1), t.bytes(2), t.bytes(3), t.bytes(4), t.bytes(5), t.bytes(6), t.bytes(7),
            t.bytes(8), t.bytes(9));
}

std::int16_t NumberLibrary::OkYosouBox4(QStringView drawn, const CandidateTexts& t) {
  auto fn = exports_->resolve(ws_, exports_->okYosouBox4, "OkYosouBox4");
  const DrawnBytes d(drawn);
  return fn(d.get(), t.bytes(0), t.bytes(1), t.bytes(2), t.bytes(3), t.bytes(4), t.bytes(5), t.bytes(6), t.bytes(7),
            t.bytes(8), t.bytes(9));
}
