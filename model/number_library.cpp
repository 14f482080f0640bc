#include "model/number_library.h"

#include "number/number.h"
#include "platform/forms/window_system.h"
#include "platform/folder_library.h"
#include "platform/text_file.h"

#include <QByteArray>

namespace {

const QString kLibraryFile = QStringLiteral("Number.dll");

using I16 = std::int16_t;
// The ten texts as the library reads them: Shift-JIS copies, NUL-terminated,
// alive for the duration of one call.
struct AnsiTexts {
  explicit AnsiTexts(const Candidates10& texts) {
    for (int i = 0; i < 10; ++i) bytes[i] = textfile::encode(texts[i]);
  }
  const char* operator[](int i) const { return bytes[i].constData(); }
  std::array<QByteArray, 10> bytes;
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
      ws.msgBox(QStringLiteral("%1 が見つかりません｡\n%2").arg(kLibraryFile, library.path()), forms::vbCritical);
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

std::int16_t NumberLibrary::CheckYosouBox(std::int16_t digits, const Candidates10& candidates) {
  auto fn = exports_->resolve(ws_, exports_->checkYosouBox, "CheckYosouBox");
  const AnsiTexts t(candidates);
  return fn(digits, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

std::int16_t NumberLibrary::CheckYosouStr(std::int16_t digits, const Candidates10& candidates) {
  auto fn = exports_->resolve(ws_, exports_->checkYosouStr, "CheckYosouStr");
  const AnsiTexts t(candidates);
  return fn(digits, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

std::int16_t NumberLibrary::OkYosouBox3(const QString& drawn, const Candidates10& candidates) {
  auto fn = exports_->resolve(ws_, exports_->okYosouBox3, "OkYosouBox3");
  const QByteArray d = textfile::encode(drawn);
  const AnsiTexts t(candidates);
  return fn(d.constData(), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

std::int16_t NumberLibrary::OkYosouBox4(const QString& drawn, const Candidates10& candidates) {
  auto fn = exports_->resolve(ws_, exports_->okYosouBox4, "OkYosouBox4");
  const QByteArray d = textfile::encode(drawn);
  const AnsiTexts t(candidates);
  return fn(d.constData(), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}
