#pragma once
// Text files in the Japanese ANSI code page: Shift-JIS as code page 932
// ("windows-31j"), lines ending in CR LF. A whole-file write goes to a
// temporary file that replaces the old one only when it is completely written
// and flushed, so a failure leaves the old file whole.

#include <QByteArray>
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
// Writes every line followed by CR LF, through a temporary file.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Writes text as it stands (the caller puts the CR LF), through a temporary file.
bool writeText(const QString& path, const QString& text, QString* error = nullptr);
// Writes exactly these bytes as the whole file, through a temporary file.
bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Removes what an interrupted whole-file write of path left beside it: files
// named like path plus "." and six letters or digits (case aside), last
// changed at least minAgeSeconds ago, so a write under way elsewhere keeps its
// own. Returns how many were removed.
int removeStaleTemporaries(const QString& path, int minAgeSeconds);
// Appends one line followed by CR LF; when the file's last line lacks its
// CR LF, one is written first so that the new line stands on its own. A file
// with a byte-order mark gets the line in the Unicode encoding it names. A
// write that fails is taken back, so the file keeps its old contents;
// *appended receives the bytes added.
bool appendLine(const QString& path, const QString& line, QString* error = nullptr, QByteArray* appended = nullptr);

}  // namespace textfile
