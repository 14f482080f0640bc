#pragma once
// The draw history: `DrawData`, one string of 80-character records, oldest
// draw first, and the data file pb32.pbd that holds it between runs.
//
// A record is twelve zero-padded decimal fields, each followed by ",". The
// first 79 characters are one line of the data file; the loader adds the 80th.
// Readers take a field straight from its character position (field()), with
// no parsing of the records in between. Offsets are 32 bits or wider.

#include <QLockFile>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A field of a record: its first character (counted from 1) and its width.
struct DrawField {
  int pos;
  int width;
};
inline constexpr DrawField DrawNo{1, 4};
inline constexpr DrawField N4Number{6, 4};
inline constexpr DrawField N4Straight{11, 7};
inline constexpr DrawField N4Box{19, 6};
inline constexpr DrawField N4SetStraight{26, 7};
inline constexpr DrawField N4SetBox{34, 6};
inline constexpr DrawField N3Number{41, 3};
inline constexpr DrawField N3Straight{45, 7};
inline constexpr DrawField N3Box{53, 6};
inline constexpr DrawField N3SetStraight{60, 6};
inline constexpr DrawField N3SetBox{67, 6};
inline constexpr DrawField N3Mini{74, 6};
// The twelve fields in record order.
inline constexpr DrawField kRecordFields[12] = {DrawNo,    N4Number,      N4Straight, N4Box,
                                                N4SetStraight, N4SetBox,  N3Number,   N3Straight,
                                                N3Box,     N3SetStraight, N3SetBox,   N3Mini};
// The prize fields of a game: straight, box, set-straight, set-box, then for
// Numbers 3 the Mini.
inline constexpr DrawField kN3Prizes[5] = {N3Straight, N3Box, N3SetStraight, N3SetBox, N3Mini};
inline constexpr DrawField kN4Prizes[4] = {N4Straight, N4Box, N4SetStraight, N4SetBox};
inline constexpr std::span<const DrawField> prizeFields(bool numbers3) {
  return numbers3 ? std::span<const DrawField>(kN3Prizes) : std::span<const DrawField>(kN4Prizes);
}

inline constexpr int kRecordLength = 80;
inline constexpr int kLineLength = 79;
inline const QString kDataFileName = QStringLiteral("pb32.pbd");
inline const QString kDataFileHeader1 = QStringLiteral("このファイルはPelbrook32用のファイルです｡");
inline const QString kDataFileHeader2 = QStringLiteral(
    "ｶｲｽｳ ﾅﾝﾊ4 ﾅﾝ4ｽﾄﾚｰ ﾅﾝ4ﾎﾞｯ ﾅﾝ4ｾｽﾄﾚ ﾅﾝ4ｾﾎﾞ ﾅﾝ3 ﾅﾝ3ｽﾄﾚｰ ﾅﾝ3ﾎﾞｯ ﾅﾝ3ｾｽﾄ ﾅﾝ3ｾﾎﾞ ﾅﾝ3ﾐﾆ");

// The digit a character of a record stands for, or -1 when it is no digit.
inline int digitOf(QChar c) {
  const unsigned d = unsigned(c.unicode()) - u'0';
  return d <= 9 ? int(d) : -1;
}

// Per-place digit counts of every prefix of the history for one field: the
// counts of a range of records are the difference of two rows, whatever the
// range's length. A row is held as a byte per count over the row of its last
// checkpoint (one every kBlock rows, 32 bits a count), so a field of n places
// takes about 10 n bytes a draw.
class PrefixCounts {
 public:
  static constexpr int kPlaces = 4;
  // Rows from one checkpoint to the next: a count since the checkpoint is at
  // most kBlock - 1, which a byte holds.
  static constexpr std::int32_t kBlock = 256;
  PrefixCounts() = default;
  // The first min(f.width, kPlaces) places of field f.
  PrefixCounts(const QString& data, DrawField f);
  // How many of records first .. last (1 <= first <= last + 1, last at most
  // the record count) have each digit at each place: out[10 p + d] for place p
  // (from 0, below places()) and digit d. A character that is no digit counts
  // for no digit.
  void range(std::int32_t first, std::int32_t last, std::int32_t* out) const {
    const std::size_t size = rowSize();
    const std::int32_t* cpTo = checkpoints_.data() + std::size_t(last / kBlock) * size;
    const std::int32_t* cpBefore = checkpoints_.data() + std::size_t((first - 1) / kBlock) * size;
    const std::uint8_t* to = offsets_.data() + std::size_t(last) * size;
    const std::uint8_t* before = offsets_.data() + std::size_t(first - 1) * size;
    for (std::size_t i = 0; i < size; ++i) out[i] = (cpTo[i] - cpBefore[i]) + (std::int32_t(to[i]) - before[i]);
  }
  int places() const { return places_; }
  std::int32_t records() const { return std::int32_t(offsets_.size() / rowSize()) - 1; }
  // The memory the counts hold.
  std::size_t bytes() const { return checkpoints_.size() * sizeof(std::int32_t) + offsets_.size(); }

 private:
  std::size_t rowSize() const { return std::size_t(places_) * 10; }
  int places_ = kPlaces;
  std::vector<std::int32_t> checkpoints_ = std::vector<std::int32_t>(kPlaces * 10);
  std::vector<std::uint8_t> offsets_ = std::vector<std::uint8_t>(kPlaces * 10);
};

// True when line is a draw line of the record layout: 79 characters, twelve
// fields of digits of their widths, joined by ",".
bool isDrawLine(QStringView line);

// Held by a program while it checks, reloads or writes the data file: a lock
// file beside it (pb32.pbd.lock) that every running program respects, so no
// program writes from a history that another one has just changed. A lock
// left by a program that ended without removing it is taken over.
class DataFileLock {
 public:
  enum Result {
    Locked,    // held until this object ends
    Busy,      // another program held it for the whole wait
    Unlockable // no lock file can be made here (a folder the player may not write)
  };
  explicit DataFileLock(const QString& appDir);
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;
  Result acquire(int waitMs);
  // Lets the lock go before the object ends (nothing when it is not held).
  void release();

 private:
  std::unique_ptr<QLockFile> file_;
};

class DrawHistory {
 public:
  // A counting of digit ranges (prediction::countPlaces's contract: adds
  // weight to tables[p][d] for the digit d at place p of records first ..
  // last) to use in place of the prefix counts; nullptr for those. A history
  // built for a comparison can count the plain way, record by record.
  using PlaceCounter = void (*)(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last,
                                std::int32_t weight, std::array<std::array<std::int32_t, 10>, 4>& tables);
  PlaceCounter placeCounter = nullptr;

  // What the loader made of the file.
  struct LoadResult {
    bool ok = true;        // false: the file could not be read; DrawData untouched
    QString error;         // why, in words for the player
    std::vector<int> skippedLines;  // 1-based line numbers left out (not draw lines)
  };

  // The whole history; its length is always a multiple of 80.
  QString DrawData;

  std::int32_t DrawCount() const { return std::int32_t(DrawData.size() / kRecordLength); }
  // The 80 characters of record r (from 0).
  QStringView DrawRecordAt(std::int32_t r) const {
    return QStringView(DrawData).mid(qsizetype(r) * kRecordLength, kRecordLength);
  }
  // One field of record r, as stored.
  QStringView field(std::int32_t r, DrawField f) const {
    return QStringView(DrawData).mid(qsizetype(r) * kRecordLength + f.pos - 1, f.width);
  }
  // One field of record r as a number.
  std::int64_t number(std::int32_t r, DrawField f) const;
  // The digit at place p (from 0) of a winning-number field of record r; -1
  // when r or p lies outside or the character is no digit.
  int digit(std::int32_t r, DrawField f, int p) const {
    if (r < 0 || r >= DrawCount() || p < 0 || p >= f.width) return -1;
    return digitOf(DrawData.at(qsizetype(r) * kRecordLength + f.pos - 1 + p));
  }

  // The prefix counts of field f (its first four places) over DrawData as it
  // is now. They are built at the first call after DrawData changed, however
  // it changed: each keeps a shared copy of the text it was built from, and
  // any write to DrawData detaches it from that copy. Not for two threads.
  const PrefixCounts& prefixCounts(DrawField f) const;

  // Reads pb32.pbd of appDir into DrawData: the two header lines are skipped
  // unread; a blank line (empty or only blanks) is ignored; any other line that
  // is not a draw line is left out and its number reported, so no line can
  // shift the records. DrawData is replaced, and left as it was when the file
  // cannot be read.
  LoadResult LoadDrawData(const QString& appDir);
  // Appends one 79-character draw line to the data file (DrawData is the
  // caller's); a failed write leaves the file as it was.
  bool AppendDrawLine(const QString& appDir, const QString& line, QString* error = nullptr);
  // Writes the data file anew from DrawData (through a temporary file).
  bool RewriteDataFile(const QString& appDir, QString* error = nullptr);
  // True when the data file no longer holds what this history last read from
  // it or wrote to it (another program changed, replaced or removed it), so a
  // write from memory would lose that program's draws. False before the
  // first load or write.
  bool DataFileChangedElsewhere(const QString& appDir) const;

  static QString dataFilePath(const QString& appDir);
  // Removes the temporary files that a rewrite cut short by a kill left in
  // appDir; a rewrite of another instance that is under way keeps its own.
  static void RemoveStaleTempFiles(const QString& appDir);

 private:
  static QByteArray fingerprint(const QByteArray& bytes);
  // The content of the data file as last read or written, by its digest.
  QByteArray seenFile_;
  struct CountsCache {
    QString builtFrom;
    int fieldPos = 0;
    PrefixCounts counts;
  };
  mutable std::vector<CountsCache> countsCache_;
};
