/*
 * Passes each call on to an export of the library, spreading ten array elements into ten separate
 * arguments. A call first gets its function pointer, loading the library and looking the name up
 * if that is still to be done, and only then prepares its texts. Texts go out as pointers into
 * buffers this object keeps from call to call. The text calls share those buffers, so a pointer
 * holds only until the next such call, and two threads must not call one object together.
 */
#include "model/number_library.h"

#include "number/number.h"
#include "platform/forms/window_system.h"
#include "platform/folder_library.h"
#include "platform/text_file.h"

#include <QByteArray>

namespace {

const QString kLibraryFile = QStringLiteral("Number.dll");

using I16 = std::int16_t;

}  // namespace

// The texts as the library reads them: Shift-JIS copies, NUL-terminated. A
// back-test asks about the same texts again and again (a repair changes one
// cell), so each is encoded again only when it changed; the short ASCII texts
// of the predictions are copied into fixed buffers, without an allocation.
class EncodedText {
 public:
  EncodedText() = default;
  // ptr_ may point into this object's own small_, so a member-by-member copy would keep pointing
  // into the source.
  EncodedText(const EncodedText&) = delete;
  EncodedText& operator=(const EncodedText&) = delete;

  const char* get(const QString& text) {
    // small_ counts as a cached text only while ptr_ points to it: after an encoding into bytes_
    // it may hold a half-copied text. At first ptr_ is null, so even an empty text goes on to set
    // it.
    if (small_ == ptr_ && sameAscii(text)) return ptr_;
    // At most 15 characters fit, which leaves the sixteenth byte for the NUL.
    if (text.size() < qsizetype(sizeof(small_))) {
      qsizetype i = 0;
      while (i < text.size() && text[i].unicode() < 0x80) {
        small_[i] = char(text[i].unicode());
        ++i;
      }
      if (i == text.size()) {
        small_[i] = '\0';
        return ptr_ = small_;
      }
    }
    // Reached by a text of 16 or more characters or with a non-ASCII one; bytes_ owns the
    // encoding, so the pointer lasts until bytes_ is next assigned.
    bytes_ = textfile::encode(text);
    return ptr_ = bytes_.constData();
  }

 private:
  // True when the buffer holds text already (ASCII encodes to itself).
  bool sameAscii(const QString& text) const {
    if (text.size() >= qsizetype(sizeof(small_))) return false;
    const QChar* c = text.constData();
    qsizetype i = 0;
    for (; i < text.size(); ++i)
      if (c[i].unicode() >= 0x80 || small_[i] != char(c[i].unicode())) return false;
    // The buffered text must also end here: with "123" in the buffer, "12" matches two characters
    // but then meets '3' instead of the NUL.
    return small_[i] == '\0';
  }

  char small_[16] = {};
  QByteArray bytes_;
  const char* ptr_ = nullptr;
};

struct NumberLibrary::AnsiTexts {
  // Ten borrowed pointers into cells; the next update may change or free what they point to.
  struct Ten {
    const char* p[10];
    const char* operator[](int i) const { return p[i]; }
  };
  Ten update(const Candidates10& texts) {
    Ten t;
    for (int i = 0; i < 10; ++i) t.p[i] = cells[i].get(texts[i]);
    return t;
  }
  const char* drawn(const QString& d) { return drawnText.get(d); }
  std::array<EncodedText, 10> cells;
  EncodedText drawnText;
};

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
    // slot refers to the member itself, so a name found once is not looked up again.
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
    : ws_(ws), exports_(std::make_unique<Exports>(folder)), texts_(std::make_unique<AnsiTexts>()) {}

// Defined here, where Exports and AnsiTexts are complete, because unique_ptr needs their full
// types to delete them.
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
  const AnsiTexts::Ten t = texts_->update(candidates);
  return fn(digits, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

std::int16_t NumberLibrary::CheckYosouStr(std::int16_t digits, const Candidates10& candidates) {
  auto fn = exports_->resolve(ws_, exports_->checkYosouStr, "CheckYosouStr");
  const AnsiTexts::Ten t = texts_->update(candidates);
  return fn(digits, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

std::int16_t NumberLibrary::OkYosouBox3(const QString& drawn, const Candidates10& candidates) {
  auto fn = exports_->resolve(ws_, exports_->okYosouBox3, "OkYosouBox3");
  // The drawn text has a buffer of its own, so updating the ten candidates leaves d valid.
  const char* d = texts_->drawn(drawn);
  const AnsiTexts::Ten t = texts_->update(candidates);
  return fn(d, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

std::int16_t NumberLibrary::OkYosouBox4(const QString& drawn, const Candidates10& candidates) {
  auto fn = exports_->resolve(ws_, exports_->okYosouBox4, "OkYosouBox4");
  const char* d = texts_->drawn(drawn);
  const AnsiTexts::Ten t = texts_->update(candidates);
  return fn(d, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}
