#include "model/draw_history.h"

#include "platform/paths.h"
#include "platform/text_file.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

bool isBlankLine(QStringView line) {
  for (QChar c : line) {
    if (c != u' ' && c != u'\t') return false;
  }
  return true;
}

}  // namespace

namespace {

// Where the record layout puts its ",": one flag per character of a line.
struct SeparatorTable {
  bool comma[kLineLength] = {};
  constexpr SeparatorTable() {
    for (const DrawField& f : kRecordFields) {
      if (f.pos - 1 + f.width < kLineLength) comma[f.pos - 1 + f.width] = true;
    }
  }
};
constexpr SeparatorTable kSeparators;

}  // namespace

bool isDrawLine(QStringView line) {
  if (line.size() != kLineLength) return false;
  for (int i = 0; i < kLineLength; ++i) {
    const char16_t c = line[i].unicode();
    if (kSeparators.comma[i] ? c != u',' : (c < u'0' || c > u'9')) return false;
  }
  return true;
}

std::int64_t DrawHistory::number(std::int32_t r, DrawField f) const {
  std::int64_t v = 0;
  for (QChar c : field(r, f)) {
    if (c < u'0' || c > u'9') break;
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}

PrefixCounts::PrefixCounts(const QString& data, DrawField f) : places_(std::min(f.width, kPlaces)) {
  const std::int32_t n = std::int32_t(data.size() / kRecordLength);
  const std::size_t size = rowSize();
  offsets_.assign((std::size_t(n) + 1) * size, 0);
  checkpoints_.assign((std::size_t(n) / kBlock + 1) * size, 0);
  std::int32_t running[kPlaces * 10] = {};
  const std::int32_t* checkpoint = checkpoints_.data();
  const QChar* digits = data.constData() + (f.pos - 1);
  for (std::int32_t r = 1; r <= n; ++r, digits += kRecordLength) {
    for (int p = 0; p < places_; ++p) {
      const unsigned d = unsigned(digits[p].unicode()) - u'0';
      if (d <= 9) ++running[p * 10 + d];
    }
    if (r % kBlock == 0) {
      std::int32_t* next = checkpoints_.data() + std::size_t(r / kBlock) * size;
      std::copy_n(running, size, next);
      checkpoint = next;
    }
    std::uint8_t* row = offsets_.data() + std::size_t(r) * size;
    for (std::size_t i = 0; i < size; ++i) row[i] = std::uint8_t(running[i] - checkpoint[i]);
  }
}

const PrefixCounts& DrawHistory::prefixCounts(DrawField f) const {
  for (CountsCache& c : countsCache_) {
    if (c.fieldPos != f.pos) continue;
    // Same buffer, same length: the very text the counts were built from.
    if (c.builtFrom.constData() != DrawData.constData() || c.builtFrom.size() != DrawData.size()) {
      c.builtFrom = DrawData;
      c.counts = PrefixCounts();  // the old counts go before the new ones are built
      c.counts = PrefixCounts(DrawData, f);
    }
    return c.counts;
  }
  countsCache_.push_back({DrawData, f.pos, PrefixCounts(DrawData, f)});
  return countsCache_.back().counts;
}

DataFileLock::DataFileLock(const QString& appDir)
    : file_(std::make_unique<QLockFile>(appDir + kDataFileName + QStringLiteral(".lock"))) {}

DataFileLock::~DataFileLock() = default;

DataFileLock::Result DataFileLock::acquire(int waitMs) {
  if (file_->tryLock(waitMs)) return Locked;
  return file_->error() == QLockFile::LockFailedError ? Busy : Unlockable;
}

void DataFileLock::release() {
  if (file_->isLocked()) file_->unlock();
}

QString DrawHistory::dataFilePath(const QString& appDir) { return paths::findNoCase(appDir, kDataFileName); }

DrawHistory::LoadResult DrawHistory::LoadDrawData(const QString& appDir) {
  LoadResult result;
  const QString path = dataFilePath(appDir);
  QByteArray bytes;
  if (!textfile::readFile(path, &bytes, &result.error)) {
    result.ok = false;
    return result;
  }
  try {
    // Room for the draw lines only: a file of blank lines reserves nothing.
    qsizetype draws = 0;
    textfile::forEachLine(bytes, [&](QStringView line) { draws += isDrawLine(line); });
    QString data;
    data.reserve(draws * kRecordLength);
    qsizetype i = 0;
    textfile::forEachLine(bytes, [&](QStringView line) {
      // The first two lines are the header, whatever they hold.
      if (i++ < 2 || isBlankLine(line)) return;
      if (!isDrawLine(line)) {
        // Taken in, such a line would shift every record after it.
        result.skippedLines.push_back(int(i));
        return;
      }
      data += line;
      data += u',';
    });
    // Start-up loads once, into the empty history; a second load replaces it
    // rather than putting the history twice in a row.
    DrawData = std::move(data);
  } catch (const std::bad_alloc&) {
    result = LoadResult{false, QStringLiteral("%1 を読めません (%2)").arg(path, QString::fromLocal8Bit(std::strerror(ENOMEM))), {}};
    return result;
  }
  seenFile_ = fingerprint(bytes);
  return result;
}

bool DrawHistory::AppendDrawLine(const QString& appDir, const QString& line, QString* error) {
  const QString path = dataFilePath(appDir);
  QByteArray before;
  if (!textfile::readFile(path, &before)) before.clear();
  QByteArray added;
  if (!textfile::appendLine(path, line, error, &added)) return false;
  seenFile_ = fingerprint(before + added);
  return true;
}

bool DrawHistory::DataFileChangedElsewhere(const QString& appDir) const {
  if (seenFile_.isEmpty()) return false;
  QByteArray bytes;
  if (!textfile::readFile(dataFilePath(appDir), &bytes)) return true;
  return fingerprint(bytes) != seenFile_;
}

void DrawHistory::RemoveStaleTempFiles(const QString& appDir) {
  // A rewrite takes milliseconds; a minute-old temporary file has no writer left.
  textfile::removeStaleTemporaries(dataFilePath(appDir), 60);
}

QByteArray DrawHistory::fingerprint(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool DrawHistory::RewriteDataFile(const QString& appDir, QString* error) {
  const std::int32_t n = DrawCount();
  QString text;
  text.reserve(kDataFileHeader1.size() + kDataFileHeader2.size() + 4 + qsizetype(n) * (kLineLength + 2));
  text += kDataFileHeader1;
  text += QLatin1String("\r\n");
  text += kDataFileHeader2;
  text += QLatin1String("\r\n");
  for (std::int32_t r = 0; r < n; ++r) {
    text += DrawRecordAt(r).left(kLineLength);
    text += QLatin1String("\r\n");
  }
  const QByteArray bytes = textfile::encode(text);
  // A data file is replaced whole or not at all, never written over.
  if (!textfile::writeFileBytes(dataFilePath(appDir), bytes, error, textfile::InPlace::Never)) return false;
  seenFile_ = fingerprint(bytes);
  return true;
}
