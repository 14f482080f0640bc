#include "platform/text_file.h"

#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

using namespace textfile;

using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

TEST(ShiftJis, EncodesAsCodePage932) {
  struct Case {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"abc", "616263"},
      {"｡", "a1"},        // half-width full stop
      {"ｶ", "b6"},        // half-width katakana
      {"①", "8740"},      // NEC extension
      {"～", "8160"},     // full-width tilde, U+FF5E
      {"ソ", "835c"},     // second byte is the code of "\"
      {"\\~", "5c7e"},    // the ASCII range stays as it is
      {"用", "9770"},
      {"〜", "8160"},     // wave dash U+301C, written as its code-page look-alike
      {"−", "817c"},      // minus sign U+2212, likewise
      {"a€b", "613f62"},  // a character the code page lacks becomes "?"
      {"😀", "3f"},       // also outside the basic plane
  };
  for (const Case& c : cases) EXPECT_EQ(encode(QString::fromUtf8(c.text)).toHex(), QByteArray(c.bytes)) << c.text;
}

// The place of the first character that encode() would write as "?": a
// look-alike counts as held, a pair of surrogates is one character.
TEST(ShiftJis, FindsTheFirstCharacterTheCodePageLacks) {
  struct Case {
    const char* text;
    qsizetype first;
  } cases[] = {
      {"", -1},
      {"report.txt", -1},
      {"予想〜−ｶ①.txt", -1},
      {"?", -1},           // a real question mark is held
      {"a€b", 1},
      {"ab😀c€", 2},       // the pair is found, not the later one
      {"〜😀", 1},
      {"ab☃", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(firstUnencodable(QString::fromUtf8(c.text)), c.first) << c.text;
}

TEST(ShiftJis, RoundTripsTheProgramsCharacters) {
  for (const char* text : {"｡", "ｶｲｽｳ ﾅﾝﾊ4", "①②", "～", "このファイルはPelbrook32用のファイルです｡",
                           "ｱｲｺﾝ化しておいてください｡", "表示\\ソフト"}) {
    const QString t = QString::fromUtf8(text);
    EXPECT_EQ(decode(encode(t)), t) << text;
  }
  EXPECT_EQ(decode(hex("8740a1")), QStringLiteral("①｡"));
  // 26 characters, fifteen of them double-byte.
  EXPECT_EQ(encode(QStringLiteral("このファイルはPelbrook32用のファイルです｡")).size(), 41);
}

TEST(ReadLines, SplitsAtEveryLineEnd) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"no final line end", "a\r\nb", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"empty file", "", {}},
      {"one empty line", "\r\n", {""}},
      {"blank line at the end", "a\r\n\r\n", {"a", ""}},
      {"blank line inside", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"Shift-JIS", hex("835c0d0aa1"), {QStringLiteral("ソ"), QStringLiteral("｡")}},
      {"UTF-8 with a byte-order mark", hex("efbbbfc3a90d0a41"), {QStringLiteral("é"), "A"}},
      {"UTF-16 LE with a byte-order mark", hex("fffe61000d000a006200"), {"a", "b"}},
      {"UTF-16 BE with a byte-order mark", hex("feff0061000d000a0062"), {"a", "b"}},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.txt"));
  for (const Case& c : cases) {
    writeBytes(path, c.bytes);
    QStringList lines{QStringLiteral("old")};
    ASSERT_TRUE(readLines(path, &lines)) << c.name;
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(ReadLines, FailsWithAReasonOnWhatCannotBeRead) {
  QTemporaryDir dir;
  for (const QString& path : {dir.filePath(QStringLiteral("missing.txt")), dir.path()}) {
    QStringList lines{QStringLiteral("kept")};
    QString error;
    EXPECT_FALSE(readLines(path, &lines, &error)) << path.toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
  }
}

TEST(WriteLines, EndsEveryLineInCrLfInShiftJis) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("w.txt"));
  ASSERT_TRUE(writeLines(path, {QStringLiteral("ｶ1"), QString(), QStringLiteral("①")}));
  EXPECT_EQ(readBytes(path), hex("b6310d0a0d0a87400d0a"));
  ASSERT_TRUE(writeText(path, QStringLiteral("x")));
  EXPECT_EQ(readBytes(path), QByteArray("x"));
  ASSERT_TRUE(writeLines(path, {}));
  EXPECT_EQ(readBytes(path), QByteArray());
}

TEST(WriteText, AFailureHalfwayLeavesTheOldFileWhole) {
  // A text larger than the write buffer fails while it is written; a small one
  // fails only when the buffer is flushed at the end.
  struct Case {
    int textLength;
    rlim_t limit;
  };
  for (const Case& c : {Case{200000, 4096}, Case{400, 100}}) {
    SCOPED_TRACE(c.textLength);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.txt"));
    writeBytes(path, "old contents\r\n");
    const QString text(c.textLength, QLatin1Char('7'));
    QString error;
    bool written = true;
    {
      testing_support::FileSizeLimit full(c.limit);
      written = writeText(path, text, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("old contents\r\n"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("d.txt")});
  }
}

TEST(WriteText, FailsInAFolderThatDoesNotExist) {
  QTemporaryDir dir;
  QString error;
  EXPECT_FALSE(writeText(dir.filePath(QStringLiteral("no/such/f.txt")), QStringLiteral("x"), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(AppendLine, KeepsOneLinePerLine) {
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"after CR LF", "a\r\n", "a\r\nnew\r\n"},
      {"last line without its line end", "a", "a\r\nnew\r\n"},
      {"last line ending in a lone CR", "a\r", "a\r\nnew\r\n"},
      {"last line ending in LF", "a\n", "a\nnew\r\n"},
      {"empty file", "", "new\r\n"},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.txt"));
  for (const Case& c : cases) {
    writeBytes(path, c.before);
    ASSERT_TRUE(appendLine(path, QStringLiteral("new"))) << c.name;
    EXPECT_EQ(readBytes(path), c.after) << c.name;
  }
  const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
  ASSERT_TRUE(appendLine(fresh, QStringLiteral("ｶ")));
  EXPECT_EQ(readBytes(fresh), hex("b60d0a"));
}

TEST(AppendLine, AFailureTakesBackWhatWasWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.txt"));
  const QByteArray before = "line one\r\nline two";
  writeBytes(path, before);
  bool appended = true;
  QString error;
  {
    // Room for the line end and a few characters, not for the whole line.
    testing_support::FileSizeLimit full(rlim_t(before.size() + 10));
    appended = appendLine(path, QString(79, QLatin1Char('9')), &error);
  }
  EXPECT_FALSE(appended);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readBytes(path), before);
}

}  // namespace
namespace {

// A failed write names the system's reason, never "Unknown error".
TEST(WriteText, FailureSaysWhatTheSystemSaid) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("d.txt"));
  writeBytes(path, "old\r\n");
  struct Case {
    const char* name;
    QString path;
    int textLength;
    rlim_t limit;
    const char* reason;
  };
  const Case cases[] = {
      // A text larger than the write buffer, and one that fails only at the flush.
      {"file size limit while writing", path, 200000, 4096, "File too large"},
      {"file size limit at the flush", path, 400, 100, "File too large"},
      {"file name too long", dir.filePath(QString(300, QLatin1Char('n'))), 10, RLIM_INFINITY, "File name too long"},
  };
  for (const Case& c : cases) {
    QString error;
    {
      testing_support::FileSizeLimit full(c.limit);
      EXPECT_FALSE(writeText(c.path, QString(c.textLength, QLatin1Char('7')), &error)) << c.name;
    }
    EXPECT_TRUE(error.endsWith(QStringLiteral(" に書き込めません (%1)").arg(QLatin1String(c.reason))))
        << c.name << ": " << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << c.name;
  }
  EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
}

TEST(AppendLine, WritesInTheUnicodeEncodingTheFileIsIn) {
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"UTF-16LE after CR LF", hex("fffe61000d000a00"), hex("fffe61000d000a00" "76ff0d000a00")},
      {"UTF-16LE without its last line end", hex("fffe6100"), hex("fffe6100" "0d000a00" "76ff0d000a00")},
      {"UTF-16LE ending in a lone CR", hex("fffe61000d00"), hex("fffe61000d00" "0a00" "76ff0d000a00")},
      {"UTF-16LE mark only", hex("fffe"), hex("fffe" "76ff0d000a00")},
      {"UTF-16BE", hex("feff00610a"), QByteArray()},  // odd size: refused below
      {"UTF-16BE after LF", hex("feff0061000a"), hex("feff0061000a" "ff76000d000a")},
      {"UTF-8 without its last line end", hex("efbbbf61"), hex("efbbbf61" "0d0a" "efbdb60d0a")},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("u.txt"));
  for (const Case& c : cases) {
    writeBytes(path, c.before);
    QString error;
    QByteArray added;
    const bool ok = appendLine(path, QStringLiteral("ｶ"), &error, &added);
    if (c.after.isEmpty()) {
      // A cut last character: nothing may be written after it.
      EXPECT_FALSE(ok) << c.name;
      EXPECT_FALSE(error.isEmpty()) << c.name;
      EXPECT_EQ(readBytes(path), c.before) << c.name;
      continue;
    }
    ASSERT_TRUE(ok) << c.name << ": " << error.toStdString();
    EXPECT_EQ(readBytes(path), c.after) << c.name;
    EXPECT_EQ(c.before + added, c.after) << c.name;
    // The reader takes the new line back as it was written.
    QStringList lines;
    ASSERT_TRUE(readLines(path, &lines)) << c.name;
    EXPECT_EQ(lines.last(), QStringLiteral("ｶ")) << c.name;
  }
}

TEST(RemoveStaleTemporaries, RemovesOnlyOldFilesOfTheWritesOwnPattern) {
  QTemporaryDir dir;
  const QString d = dir.path() + QStringLiteral("/");
  const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
  struct Case {
    const char* name;
    bool old;
    bool removed;
  };
  const Case cases[] = {
      {"pb32.pbd.Ab3dE9", true, true},
      {"PB32.PBD.x1Y2z3", true, true},  // the same file to a case-blind lookup
      {"pb32.pbd.Fresh1", false, false},  // a write under way
      {"pb32.pbd", true, false},
      {"pb32.pbd.abc12", true, false},
      {"pb32.pbd.abc1234", true, false},
      {"pb32.pbd.bak", true, false},
      {"pb32.pbd.ab-dE9", true, false},
      {"xpb32.pbd.Ab3dE9", true, false},
      {"memo.txt.Ab3dE9", true, false},
  };
  for (const Case& c : cases) {
    const QString path = d + QLatin1String(c.name);
    writeBytes(path, "x");
    if (c.old) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
  }
  // A folder of the pattern is not a file of a write.
  ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("pb32.pbd.Folder")));
  EXPECT_EQ(removeStaleTemporaries(d + QStringLiteral("pb32.pbd"), 60), 2);
  for (const Case& c : cases) EXPECT_EQ(QFile::exists(d + QLatin1String(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(QFileInfo(d + QStringLiteral("pb32.pbd.Folder")).isDir());
}

}  // namespace
