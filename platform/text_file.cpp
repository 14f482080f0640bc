#include "platform/text_file.h"

#include "platform/system_errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

// Why a file operation on path failed: errno as the failing call left it
// (saved at once, before any clean-up) in the table's words, else the
// device's text; the device alone often knows only "Unknown error" when a
// buffered write fails.
QString failureReason(const QFileDevice& file, int savedErrno, const QString& path) {
  if (savedErrno != 0) return syserr::describe(savedErrno, path);
  return file.errorString();
}

// The temporary files of a whole-file write: hidden, named after their file
// and marked as the program's, so that no file a player names is taken for one.
constexpr qsizetype kTemporaryNameChars = 60;
constexpr int kTemporaryRandomChars = 6;

QString temporaryPrefix(const QString& fileName) {
  return QLatin1Char('.') + fileName.left(kTemporaryNameChars) + QStringLiteral(".pb32tmp-");
}

QString randomLetters() {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString out;
  for (int i = 0; i < kTemporaryRandomChars; ++i)
    out += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
  return out;
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The file a write to path reaches: links are followed as the kernel follows
// them with its protected-links rule, under which a link in a sticky folder
// that everyone may write to is followed only when the player or the
// folder's owner owns it. False with errno set when a link is refused.
bool resolveTarget(const QString& path, QByteArray* target) {
  QByteArray current = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    // A name that does not exist yet is made anew.
    if (::lstat(current.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      *target = current;
      return true;
    }
    const QByteArray folder = folderOf(current);
    struct stat dir {};
    if (::stat(folder.constData(), &dir) == 0 && (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH) &&
        link.st_uid != ::geteuid() && link.st_uid != dir.st_uid) {
      errno = EACCES;
      return false;
    }
    QByteArray to(4096, '\0');
    const ssize_t n = ::readlink(current.constData(), to.data(), size_t(to.size()));
    if (n < 0 || n >= to.size()) {
      if (n >= 0) errno = ENAMETOOLONG;
      return false;
    }
    to.truncate(n);
    current = to.startsWith('/') ? to : folder + '/' + to;
  }
  errno = ELOOP;
  return false;
}

// The program's own buffer: the PDF writer hands over many small pieces.
constexpr qsizetype kWriteChunk = 64 * 1024;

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
    // Qt refuses a folder itself, leaving errno as it was.
    const int e = errno != 0 ? errno : QFileInfo(path).isDir() ? EISDIR : 0;
    if (error) *error = QStringLiteral("%1 を開けません (%2)").arg(path, failureReason(file, e, path));
    return false;
  }
  errno = 0;
  try {
    *bytes = file.readAll();
  } catch (const std::bad_alloc&) {
    // A file larger than the memory is refused like any other unreadable file.
    if (error) *error = QStringLiteral("%1 を読めません (%2)").arg(path, syserr::describe(ENOMEM));
    return false;
  }
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = QStringLiteral("%1 を読めません (%2)").arg(path, failureReason(file, errno, path));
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

FileReplacement::FileReplacement(const QString& path, InPlace inPlace) : path_(path), inPlace_(inPlace) {}

FileReplacement::~FileReplacement() { cancel(); }

bool FileReplacement::fail(int errnoValue) {
  if (errno_ == 0) errno_ = errnoValue != 0 ? errnoValue : EIO;
  return false;
}

QString FileReplacement::reason() const { return errno_ != 0 ? syserr::describe(errno_, path_) : QString(); }

void FileReplacement::closeFd() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FileReplacement::open(OpenMode mode) {
  if (isOpen() || !(mode & WriteOnly) || (mode & ReadOnly)) return false;
  errno_ = 0;
  buffer_.clear();
  if (!resolveTarget(path_, &target_)) return fail(errno);
  struct stat old {};
  const bool exists = ::stat(target_.constData(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return fail(EISDIR);
  existed_ = exists && S_ISREG(old.st_mode);
  const QByteArray folder = folderOf(target_);
  const QString prefix = temporaryPrefix(QFile::decodeName(target_.mid(folder.size() + 1)));
  int made = -1;
  for (int attempt = 0; attempt < 100 && made < 0; ++attempt) {
    temporary_ = folder + '/' + QFile::encodeName(prefix + randomLetters());
    made = ::open(temporary_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (made < 0 && errno != EEXIST) break;
  }
  if (made < 0) {
    const int e = errno;
    temporary_.clear();
    // Where the write in place was tried, its own failure is the reason.
    if (!openInPlace()) return fail(e);
  } else {
    fd_ = made;
    // The new file keeps the old one's permissions; a new name gets the umask's.
    if (existed_) ::fchmod(fd_, old.st_mode & 07777);
  }
  return QIODevice::open(WriteOnly | Unbuffered);
}

// The folder takes no new file: the existing file is written over at commit.
bool FileReplacement::openInPlace() {
  if (!existed_ || inPlace_ != InPlace::WhenFolderRefuses) return false;
  // No link is followed here: target_ is the file the links led to.
  const int fd = ::open(target_.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  closeFd();
  fd_ = fd;
  inPlaceNow_ = true;
  return true;
}

bool FileReplacement::flushBuffer() {
  if (!writeAll(fd_, buffer_.constData(), buffer_.size())) return fail(errno);
  buffer_.clear();
  return true;
}

qint64 FileReplacement::writeData(const char* data, qint64 n) {
  if (failed() || fd_ < 0) return -1;
  buffer_.append(data, n);
  // In place nothing is written before commit(): the old file stays whole as long as it can.
  if (!inPlaceNow_ && buffer_.size() >= kWriteChunk && !flushBuffer()) return -1;
  return n;
}

bool FileReplacement::writeInPlace(const QByteArray& bytes) {
  if (::lseek(fd_, 0, SEEK_SET) != 0 || !writeAll(fd_, bytes.constData(), bytes.size())) return fail(errno);
  // Written over, then cut to its new length: a full disk has the old blocks to write into.
  if (::ftruncate(fd_, off_t(bytes.size())) != 0 || ::fsync(fd_) != 0) return fail(errno);
  return true;
}

bool FileReplacement::commit() {
  if (!isOpen() || fd_ < 0) return fail(EBADF);
  bool ok = !failed();
  if (ok && inPlaceNow_) {
    ok = writeInPlace(buffer_);
  } else if (ok) {
    // fsync before the rename: the new name must never stand for a cut file.
    ok = flushBuffer() && (::fsync(fd_) == 0 || fail(errno));
    closeFd();
    if (ok && ::rename(temporary_.constData(), target_.constData()) != 0) {
      const int e = errno;
      // A sticky folder keeps another user's file from being replaced, though it may be written.
      QByteArray written;
      if ((e == EPERM || e == EACCES) && openInPlace() && readFile(QFile::decodeName(temporary_), &written))
        ok = writeInPlace(written);
      else
        ok = fail(e);
    }
    if (ok && !inPlaceNow_) temporary_.clear();
  }
  cancel();
  return ok;
}

void FileReplacement::cancel() {
  closeFd();
  if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
  temporary_.clear();
  buffer_.clear();
  inPlaceNow_ = false;
  if (isOpen()) QIODevice::close();
}

bool writeLines(const QString& path, const QStringList& lines, QString* error, InPlace inPlace) {
  QString text;
  qsizetype size = 0;
  for (const QString& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const QString& line : lines) {
    text += line;
    text += QLatin1String("\r\n");
  }
  return writeText(path, text, error, inPlace);
}

bool writeText(const QString& path, const QString& text, QString* error, InPlace inPlace) {
  return writeFileBytes(path, encode(text), error, inPlace);
}

bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error, InPlace inPlace) {
  FileReplacement file(path, inPlace);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  cannotWrite(error, path, file.reason());
  return false;
}

bool writeAll(int fd, const char* data, qsizetype n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, size_t(n));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= w;
  }
  return true;
}

int removeStaleTemporaries(const QString& path, int minAgeSeconds) {
  QByteArray resolved;
  const QFileInfo target(resolveTarget(path, &resolved) ? QFile::decodeName(resolved) : path);
  const QRegularExpression own(QStringLiteral("^%1[A-Za-z0-9]{%2}$")
                                   .arg(QRegularExpression::escape(temporaryPrefix(target.fileName())))
                                   .arg(kTemporaryRandomChars),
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
    cannotWrite(error, path, failureReason(file, errno, path));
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
    const QString reason = failureReason(file, errno, path);
    // A half-written line would break the file's last record: take it back.
    file.resize(oldSize);
    cannotWrite(error, path, reason);
    return false;
  }
  if (appended) *appended = std::move(bytes);
  return true;
}

}  // namespace textfile
