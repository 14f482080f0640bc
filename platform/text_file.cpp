#include "platform/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

namespace textfile {

namespace {

// Code page 932 as ICU knows it: 0x5C is "\" and 0x7E is "~", and the NEC and
// IBM extensions (①, ～ as U+FF5E) are included.
constexpr const char* kCodePage = "windows-31j";

bool allAscii(QByteArrayView bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool allAscii(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x80) return false;
  }
  return true;
}

// Characters that Linux input methods and fonts write in their JIS form, while
// code page 932 has only the look-alike below; without this they would be lost.
char16_t cp932Variant(char16_t c) {
  switch (c) {
    case 0x301C: return 0xFF5E;  // wave dash
    case 0x2016: return 0x2225;  // double vertical line
    case 0x2212: return 0xFF0D;  // minus sign
    case 0x2014: return 0x2015;  // em dash
    case 0x00A2: return 0xFFE0;  // cent
    case 0x00A3: return 0xFFE1;  // pound
    case 0x00AC: return 0xFFE2;  // not sign
    case 0x00A6: return 0xFFE4;  // broken bar
    default: return c;
  }
}

// The encoding a byte-order mark names, if any: an editor saved the file in
// Unicode, and it is read so.
std::optional<QStringConverter::Encoding> unicodeMark(const QByteArray& bytes, qsizetype* markSize) {
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    *markSize = 3;
    return QStringConverter::Utf8;
  }
  *markSize = 2;
  if (bytes.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
  if (bytes.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
  return std::nullopt;
}

QString decodeView(QByteArrayView sjis) {
  if (allAscii(sjis)) return QString::fromLatin1(sjis);
  QStringDecoder decoder(kCodePage);
  return decoder.decode(sjis);
}

// Calls add(from, length) for every line of text; CR LF, LF and a lone CR end
// a line, and a final line end adds no empty line.
template <class Add>
void splitLines(QStringView text, Add add) {
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    add(start, i - start);
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) add(start, n - start);
}

// The same for bytes, searching with memchr: files have long lines and few CRs
// that are not followed by an LF.
template <class Add>
void splitLines(QByteArrayView bytes, Add add) {
  const char* const data = bytes.data();
  const qsizetype n = bytes.size();
  qsizetype start = 0;
  while (start < n) {
    const void* lf = std::memchr(data + start, '\n', std::size_t(n - start));
    const qsizetype nl = lf ? static_cast<const char*>(lf) - data : n;
    const void* cr = std::memchr(data + start, '\r', std::size_t(nl - start));
    qsizetype end = cr ? static_cast<const char*>(cr) - data : nl;
    if (end == n) {
      add(start, n - start);
      return;
    }
    add(start, end - start);
    // CR LF counts as one line end.
    if (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

// Why a write to path failed, in words for the player.
void cannotWrite(QString* error, const QString& path, const QString& reason) {
  if (error) *error = QStringLiteral("%1 に書き込めません (%2)").arg(path, reason);
}

// Why a file operation failed, in the system's words: errno as the failing
// call left it (saved at once, before any clean-up), else the device's text;
// the device alone often knows only "Unknown error" when a buffered write
// fails.
QString failureReason(const QFileDevice& file, int savedErrno) {
  if (savedErrno != 0) return QString::fromLocal8Bit(std::strerror(savedErrno));
  return file.errorString();
}

}  // namespace

QString decode(const QByteArray& sjis) { return decodeView(sjis); }

namespace {

QString withCp932Variants(const QString& text) {
  QString t = text;
  for (QChar& c : t) c = QChar(cp932Variant(c.unicode()));
  return t;
}

// Calls one(from, bytes) for every character of t (a surrogate pair is one),
// bytes empty where the code page lacks it: the converter may put its own
// substitute in, so a character counts as held when its bytes read back as it.
template <class One>
void encodeEach(const QString& t, One one) {
  for (qsizetype i = 0; i < t.size();) {
    const qsizetype n = (t[i].isHighSurrogate() && i + 1 < t.size()) ? 2 : 1;
    const QStringView ch = QStringView(t).mid(i, n);
    QStringEncoder encoder(kCodePage);
    const QByteArray bytes = encoder.encode(ch);
    const bool held = !encoder.hasError() && decodeView(bytes) == ch;
    if (!one(i, held ? bytes : QByteArray())) return;
    i += n;
  }
}

}  // namespace

QByteArray encode(const QString& text) {
  if (allAscii(text)) return text.toLatin1();
  const QString t = withCp932Variants(text);
  QStringEncoder encoder(kCodePage);
  QByteArray out = encoder.encode(t);
  if (!encoder.hasError() && decodeView(out) == t) return out;
  // A character the code page lacks becomes "?", as the platform's own
  // conversion did; each character (or surrogate pair) is tried on its own.
  out.clear();
  encodeEach(t, [&](qsizetype, const QByteArray& bytes) {
    out += bytes.isEmpty() ? QByteArray("?") : bytes;
    return true;
  });
  return out;
}

qsizetype firstUnencodable(const QString& text) {
  if (allAscii(text)) return -1;
  const QString t = withCp932Variants(text);
  QStringEncoder encoder(kCodePage);
  const QByteArray whole = encoder.encode(t);
  if (!encoder.hasError() && decodeView(whole) == t) return -1;
  qsizetype first = -1;
  encodeEach(t, [&](qsizetype at, const QByteArray& bytes) {
    if (bytes.isEmpty()) first = at;
    return first < 0;
  });
  return first;
}

bool readFile(const QString& path, QByteArray* bytes, QString* error) {
  QFile file(path);
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1 を開けません (%2)").arg(path, failureReason(file, errno));
    return false;
  }
  try {
    *bytes = file.readAll();
  } catch (const std::bad_alloc&) {
    // A file larger than the memory is refused like any other unreadable file.
    if (error) *error = QStringLiteral("%1 を読めません (%2)").arg(path, QString::fromLocal8Bit(std::strerror(ENOMEM)));
    return false;
  }
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = QStringLiteral("%1 を読めません (%2)").arg(path, file.errorString());
    return false;
  }
  return true;
}

void forEachLine(const QByteArray& bytes, const std::function<void(QStringView)>& line) {
  qsizetype markSize = 0;
  if (const auto unicode = unicodeMark(bytes, &markSize)) {
    const QString text = QStringDecoder(*unicode).decode(QByteArrayView(bytes).sliced(markSize));
    splitLines(QStringView(text), [&](qsizetype from, qsizetype n) { line(QStringView(text).mid(from, n)); });
  } else {
    // CR and LF are never the second byte of a double-byte character, so the
    // bytes split into lines before decoding; most lines are plain ASCII.
    const QByteArrayView view(bytes);
    splitLines(view, [&](qsizetype from, qsizetype n) {
      const QString text = decodeView(view.sliced(from, n));
      line(text);
    });
  }
}

bool readLines(const QString& path, QStringList* lines, QString* error) {
  QByteArray bytes;
  if (!readFile(path, &bytes, error)) return false;
  QStringList out;
  forEachLine(bytes, [&](QStringView text) { out += text.toString(); });
  if (lines) *lines = std::move(out);
  return true;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
  QString text;
  qsizetype size = 0;
  for (const QString& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const QString& line : lines) {
    text += line;
    text += QLatin1String("\r\n");
  }
  return writeText(path, text, error);
}

bool writeText(const QString& path, const QString& text, QString* error) {
  return writeFileBytes(path, encode(text), error);
}

bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) {
    cannotWrite(error, path, failureReason(file, errno));
    return false;
  }
  // flush() before commit(): a write that fails only when the buffer is
  // flushed would otherwise go unnoticed and replace the file with a cut one.
  errno = 0;
  if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
    const int saved = errno;
    cannotWrite(error, path, failureReason(file, saved));
    file.cancelWriting();
    return false;
  }
  return true;
}

int removeStaleTemporaries(const QString& path, int minAgeSeconds) {
  const QFileInfo target(path);
  // The temporary file of a whole-file write is named after its file: "<name>.XXXXXX".
  const QRegularExpression own(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())),
                               QRegularExpression::CaseInsensitiveOption);
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-minAgeSeconds);
  int removed = 0;
  const QFileInfoList entries = target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries) {
    if (!own.match(entry.fileName()).hasMatch() || entry.lastModified().toUTC() > before) continue;
    removed += QFile::remove(entry.filePath());
  }
  return removed;
}

bool appendLine(const QString& path, const QString& line, QString* error, QByteArray* appended) {
  QFile file(path);
  // Unbuffered, so that a failed write leaves nothing behind to be written at close.
  errno = 0;
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
    cannotWrite(error, path, failureReason(file, errno));
    return false;
  }
  const qint64 oldSize = file.size();
  // The line goes in the encoding the file is read in: a file an editor saved
  // in Unicode keeps it, and its new line is read back like the others.
  const QByteArray head = file.read(3);
  qsizetype markSize = 0;
  const auto unicode = unicodeMark(head, &markSize);
  const bool utf16 = unicode && *unicode != QStringConverter::Utf8;
  if (utf16 && oldSize % 2 != 0) {
    // A cut last character would shift every character after it.
    if (error) *error = QStringLiteral("%1 に書き込めません (ﾌｧｲﾙの最後の文字が欠けています)").arg(path);
    return false;
  }
  const auto toBytes = [&](const QString& text) {
    return unicode ? QStringEncoder(*unicode).encode(text) : encode(text);
  };
  QString text;
  const qint64 unit = utf16 ? 2 : 1;
  if (oldSize > (unicode ? markSize : 0)) {
    QByteArray lastBytes;
    if (!file.seek(oldSize - unit) || (lastBytes = file.read(unit)).size() != unit) {
      if (error) *error = QStringLiteral("%1 を読めません (%2)").arg(path, file.errorString());
      return false;
    }
    const char16_t last = utf16 ? QString(QStringDecoder(*unicode).decode(lastBytes)).at(0).unicode()
                                : char16_t(static_cast<unsigned char>(lastBytes.at(0)));
    // A file ending in a lone CR needs only the LF to end its last line.
    if (last == u'\r') text += u'\n';
    else if (last != u'\n') text += QLatin1String("\r\n");
  }
  text += line;
  text += QLatin1String("\r\n");
  QByteArray bytes = toBytes(text);
  if (!file.seek(oldSize) || file.write(bytes) != bytes.size() || !file.flush()) {
    // A short write leaves no error on the file; errno still tells why.
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                : QString::fromLocal8Bit(std::strerror(errno));
    // A half-written line would break the file's last record: take it back.
    file.resize(oldSize);
    cannotWrite(error, path, reason);
    return false;
  }
  if (appended) *appended = std::move(bytes);
  return true;
}

}  // namespace textfile
