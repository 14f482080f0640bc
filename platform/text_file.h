#pragma once
// Text files in the Japanese ANSI code page: Shift-JIS as code page 932
// ("windows-31j"), lines ending in CR LF. A whole-file write goes to a
// temporary file that replaces the old one only when it is completely written
// and flushed, so a failure leaves the old file whole.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace textfile {

QString decode(const QByteArray& sjis);
// Characters the code page lacks become "?"; the JIS forms of the wave dash,
// minus sign and a few others become their code-page look-alikes.
QByteArray encode(const QString& text);
// Where encode() would write the first "?" for a character the code page
// lacks (a surrogate pair counting as one character), or -1 when it holds
// every character of text.
qsizetype firstUnencodable(const QString& text);

// Reads the whole file and splits it into lines at CR LF (a lone LF or CR also
// ends a line); a final line end gives no extra empty line. A file that starts
// with a byte-order mark is read as the UTF-8 or UTF-16 it names. False with a
// message in *error when the file cannot be read.
bool readLines(const QString& path, QStringList* lines, QString* error = nullptr);
// The whole file as it stands; false with a message in *error when it cannot
// be read, also when it does not fit into memory.
bool readFile(const QString& path, QByteArray* bytes, QString* error = nullptr);
// Calls line() for every line of a file's bytes, decoded and split as
// readLines does, without keeping the lines.
void forEachLine(const QByteArray& bytes, const std::function<void(QStringView)>& line);
// What a whole-file write may do when the file's folder takes no new file
// (no right to write there, or a sticky folder holding another user's file).
enum class InPlace {
  // The file is replaced whole or stays as it was: the data file.
  Never,
  // An existing file the player may write is written over, flushed, as the
  // last way before the write is refused.
  WhenFolderRefuses,
};

// A file written anew as a whole: what is written goes to a temporary file
// beside it (".<name>.pb32tmp-" and six letters or digits) that takes the
// file's name at commit(), so a failure leaves the earlier file whole. A
// link at the name is followed to its file, except in a sticky folder that
// everyone may write to (/tmp) a link owned by neither the player nor the
// folder's owner: that one is refused, as the kernel refuses to follow it.
class FileReplacement : public QIODevice {
 public:
  FileReplacement(const QString& path, InPlace inPlace);
  // An uncommitted temporary file is removed.
  ~FileReplacement() override;
  // Opened for writing only: finds the file and makes the temporary file.
  bool open(OpenMode mode) override;
  bool isSequential() const override { return true; }
  // Makes what was written the file; false, with the reason, when it could not be.
  bool commit();
  // Drops what was written; the earlier file stays as it was.
  void cancel();
  bool failed() const { return errno_ != 0; }
  // Why the write failed, in words for the player; empty while none did.
  QString reason() const;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 n) override;

 private:
  bool fail(int errnoValue);
  bool flushBuffer();
  bool openInPlace();
  bool writeInPlace(const QByteArray& bytes);
  void closeFd();

  QString path_;
  InPlace inPlace_;
  QByteArray target_;      // the file that is written, links followed
  QByteArray temporary_;   // the temporary file's path; empty when there is none
  int fd_ = -1;            // the temporary file, or the file itself in place
  bool inPlaceNow_ = false;
  bool existed_ = false;
  QByteArray buffer_;
  int errno_ = 0;
};

// Writes every line followed by CR LF as the whole file.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr,
                InPlace inPlace = InPlace::WhenFolderRefuses);
// Writes text as it stands (the caller puts the CR LF) as the whole file.
bool writeText(const QString& path, const QString& text, QString* error = nullptr,
               InPlace inPlace = InPlace::WhenFolderRefuses);
// Writes exactly these bytes as the whole file, through a FileReplacement.
bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                    InPlace inPlace = InPlace::WhenFolderRefuses);
// Writes all of n bytes at the descriptor's position, through short writes
// and interruptions; false with errno set when a write fails.
bool writeAll(int fd, const char* data, qsizetype n);
// Removes what an interrupted whole-file write of path left beside it: its
// temporary files, named as FileReplacement names them and last changed at
// least minAgeSeconds ago, so a write under way elsewhere keeps its own.
// Returns how many were removed.
int removeStaleTemporaries(const QString& path, int minAgeSeconds);
// Appends one line followed by CR LF; when the file's last line lacks its
// CR LF, one is written first so that the new line stands on its own. A file
// with a byte-order mark gets the line in the Unicode encoding it names. A
// write that fails is taken back, so the file keeps its old contents;
// *appended receives the bytes added.
bool appendLine(const QString& path, const QString& line, QString* error = nullptr, QByteArray* appended = nullptr);

}  // namespace textfile
