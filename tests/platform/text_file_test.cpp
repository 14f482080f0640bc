#include "platform/text_file.h"

#include "support/file_size_limit.h"
#include "support/immutable.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace textfile;

using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// Writes expected bytes as hex digits, for contents that a plain literal would not show clearly.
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
  // Compared as hex so that a failure prints readable bytes; toHex gives lower-case digits, so the
  // table has to use them too.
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
    // The wave dash and the minus sign are left out of these texts on purpose: the wave dash is
    // written as 81 60, which reads back as the full-width tilde.
    EXPECT_EQ(decode(encode(t)), t) << text;
  }
  // The first two bytes make one character and A1 stands alone, so decoding has to tell lead bytes
  // from single ones.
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
  // A CR LF pair counts as one line end, and a line end closes a line without starting another:
  // "a\r\n" is one line, "a\r\n\r\n" is two.
  for (const Case& c : cases) {
    writeBytes(path, c.bytes);
    // The list starts with an old entry, which must be replaced and not added to; the empty file
    // shows this best.
    QStringList lines{QStringLiteral("old")};
    ASSERT_TRUE(readLines(path, &lines)) << c.name;
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(ReadLines, FailsWithAReasonOnWhatCannotBeRead) {
  QTemporaryDir dir;
  const struct {
    QString path;
    const char* reason;
  } cases[] = {
      {dir.filePath(QStringLiteral("missing.txt")), "ﾌｧｲﾙが見つかりません"},
      {dir.filePath(QStringLiteral("missing/f.txt")), "ﾊﾟｽが見つかりません"},
      {dir.path(), "同じ名前のﾌｫﾙﾀﾞがあります"},
  };
  for (const auto& c : cases) {
    const QString& path = c.path;
    QStringList lines{QStringLiteral("kept")};
    QString error;
    EXPECT_FALSE(readLines(path, &lines, &error)) << path.toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(error, path + QStringLiteral(" を開けません (%1)").arg(QString::fromUtf8(c.reason)));
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
  }
}

TEST(WriteLines, EndsEveryLineInCrLfInShiftJis) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("w.txt"));
  ASSERT_TRUE(writeLines(path, {QStringLiteral("ｶ1"), QString(), QStringLiteral("①")}));
  // B6 31 and its line end, a line end alone for the empty string, then 87 40 and its line end:
  // ten bytes in all.
  EXPECT_EQ(readBytes(path), hex("b6310d0a0d0a87400d0a"));
  // One byte replaces the ten, so the old contents must not show behind it; writeText also adds no
  // line end of its own.
  ASSERT_TRUE(writeText(path, QStringLiteral("x")));
  EXPECT_EQ(readBytes(path), QByteArray("x"));
  // No lines at all still means a write: the file is emptied, not left alone.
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
    // No temporary file is left beside it, hidden or not.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("d.txt")});
  }
}

TEST(WriteText, FailsInAFolderThatDoesNotExist) {
  QTemporaryDir dir;
  QString error;
  // Missing folders are not made here; the call fails and says why.
  EXPECT_FALSE(writeText(dir.filePath(QStringLiteral("no/such/f.txt")), QStringLiteral("x"), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(AppendLine, KeepsOneLinePerLine) {
  // The line end before the new line is completed as needed: "a" gains CR LF, "a\r" gains the
  // missing LF, and "a\n" is left as it is.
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
    // Rewrites the file for each case, so that no case builds on the line appended by the one
    // before.
    writeBytes(path, c.before);
    ASSERT_TRUE(appendLine(path, QStringLiteral("new"))) << c.name;
    EXPECT_EQ(readBytes(path), c.after) << c.name;
  }
  // A file that does not exist is created, and it starts with the line itself, with no line end in
  // front.
  const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
  ASSERT_TRUE(appendLine(fresh, QStringLiteral("ｶ")));
  EXPECT_EQ(readBytes(fresh), hex("b60d0a"));
}

TEST(AppendLine, AFailureTakesBackWhatWasWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.txt"));
  // Eighteen bytes, without a final line end, so appending has to write a CR LF before the new
  // line.
  const QByteArray before = "line one\r\nline two";
  writeBytes(path, before);
  bool appended = true;
  QString error;
  {
    // Room for the line end and a few characters, not for the whole line.
    testing_support::FileSizeLimit full(rlim_t(before.size() + 10));
    // The call needs 83 more bytes, 2 to end the old line, 79 digits and 2 for the new line end,
    // but the limit of 28 leaves room for 10.
    appended = appendLine(path, QString(79, QLatin1Char('9')), &error);
  }
  EXPECT_FALSE(appended);
  EXPECT_FALSE(error.isEmpty());
  // The CR LF put behind "line two" must be taken back as well as the digits, so the file is again
  // its first 18 bytes.
  EXPECT_EQ(readBytes(path), before);
}

}  // namespace
namespace {

// A failed write names the system's reason in the table's words, never "Unknown error".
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
      {"file size limit while writing", path, 200000, 4096, "ﾌｧｲﾙが大きすぎます"},
      {"file size limit at the flush", path, 400, 100, "ﾌｧｲﾙが大きすぎます"},
      {"file name too long", dir.filePath(QString(300, QLatin1Char('n'))), 10, RLIM_INFINITY, "ﾌｧｲﾙ名またはﾊﾟｽが長すぎます"},
  };
  for (const Case& c : cases) {
    QString error;
    {
      testing_support::FileSizeLimit full(c.limit);
      EXPECT_FALSE(writeText(c.path, QString(c.textLength, QLatin1Char('7')), &error)) << c.name;
    }
    EXPECT_TRUE(error.endsWith(QStringLiteral(" に書き込めません (%1)").arg(QString::fromUtf8(c.reason))))
        << c.name << ": " << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << c.name;
  }
  EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
}

// The files of a folder, hidden ones too: a temporary file left behind shows here.
QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A folder that takes no new file: an existing file the player may write is
// written over in place and cut to its new length, unless the write may only
// replace the file whole (the data file's).
TEST(WriteText, AFolderThatRefusesNewFilesGetsAWritableFileWrittenInPlace) {
  const QByteArray kOld = "old contents, longer than the new\r\n";
  struct Case {
    const char* name;
    InPlace inPlace;
    bool exists;
    mode_t fileMode;
    bool written;
    const char* reason;  // "" when written
  };
  const Case cases[] = {
      {"an existing file", InPlace::WhenFolderRefuses, true, 0666, true, ""},
      {"an existing file that is only replaced whole", InPlace::Never, true, 0666, false, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません"},
      {"a new file", InPlace::WhenFolderRefuses, false, 0666, false, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません"},
      // Root may write any file: only a player meets this one.
      {"an existing file the player may not write", InPlace::WhenFolderRefuses, true, 0444, false,
       "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fileMode == 0444 && ::geteuid() == 0) continue;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/existing.txt");
    if (c.exists) {
      writeBytes(path, kOld);
      ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.fileMode), 0);
    }
    QString error;
    bool written = false;
    {
      testing_support::FolderRefusingNewFiles refusing(folder);
      if (!refusing.ok()) GTEST_SKIP() << "the folder cannot be made to refuse new files";
      written = writeText(path, QStringLiteral("new\r\n"), &error, c.inPlace);
    }
    EXPECT_EQ(written, c.written);
    if (c.written) {
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
      EXPECT_EQ(readBytes(path), QByteArray("new\r\n"));
    } else {
      EXPECT_EQ(error, path + QStringLiteral(" に書き込めません (%1)").arg(QString::fromUtf8(c.reason)));
      if (c.exists) {
        EXPECT_EQ(readBytes(path), kOld);
      }
    }
    EXPECT_EQ(filesIn(folder), c.exists ? QStringList{QStringLiteral("existing.txt")} : QStringList());
    ::chmod(QFile::encodeName(path).constData(), 0644);
  }
}

// The write of another user, made by a child process that takes that user's
// identity: true when it succeeded; *error receives its message.
bool writeTextAs(uid_t uid, const QString& path, const QString& text, InPlace inPlace, QString* error) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(2);
    QString message;
    const bool ok = writeText(path, text, &message, inPlace);
    const QByteArray bytes = message.toUtf8();
    if (::write(pipeFds[1], bytes.constData(), size_t(bytes.size())) < 0) ::_exit(3);
    ::_exit(ok ? 0 : 1);
  }
  ::close(pipeFds[1]);
  QByteArray bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  *error = QString::fromUtf8(bytes);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A player writes over a file of the program folder that another user owns
// (mode 755) and lets everyone write (mode 666): the folder refuses the
// temporary file, so the file is written in place; in a sticky folder
// everyone may write to, the temporary file is made but may not replace
// another user's file, so the same happens.
TEST(WriteText, APlayersWritableFileInAnotherUsersFolderIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  constexpr uid_t kPlayer = 65534;
  const QByteArray kOld = "old contents, longer than the new\r\n";
  struct Case {
    const char* name;
    mode_t folderMode;
    InPlace inPlace;
    bool written;
  };
  const Case cases[] = {
      {"a folder of another user", 0755, InPlace::WhenFolderRefuses, true},
      {"a sticky folder everyone may write to", 01777, InPlace::WhenFolderRefuses, true},
      {"a folder of another user, the file only replaced whole", 0755, InPlace::Never, false},
      {"a sticky folder, the file only replaced whole", 01777, InPlace::Never, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("Program Files"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
    const QString path = folder + QStringLiteral("/existing.txt");
    writeBytes(path, kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    QString error;
    EXPECT_EQ(writeTextAs(kPlayer, path, QStringLiteral("new\r\n"), c.inPlace, &error), c.written) << error.toStdString();
    if (c.written) {
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
      EXPECT_EQ(readBytes(path), QByteArray("new\r\n"));
    } else {
      EXPECT_EQ(error, path + QStringLiteral(" に書き込めません (ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません)"));
      EXPECT_EQ(readBytes(path), kOld);
    }
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("existing.txt")});
  }
}

// Where the folder takes new files the write goes through a temporary file
// and a rename as before: the file keeps its permissions and nothing else
// is left in the folder.
TEST(WriteText, AWritableFolderGetsTheFileReplacedWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("existing.txt"));
  writeBytes(path, "old contents\r\n");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
  ASSERT_TRUE(writeText(path, QStringLiteral("new\r\n")));
  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
  EXPECT_EQ(readBytes(path), QByteArray("new\r\n"));
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file took the name
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("existing.txt")});
}

// In a sticky folder that everyone may write to (as /tmp), a link is followed
// only when the player or the folder's owner owns it: a link another user
// planted at the chosen name does not lead the write to its target.
TEST(WriteText, ALinkPlantedInASharedStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  constexpr uid_t kRoot = 0, kOther = 65534, kThird = 65533;
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool throughOwnLink;  // the player names a link of its own that leads to the planted one
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in a sticky shared folder", 01777, kRoot, kOther, false, false},
      {"the same, reached through the player's own link", 01777, kRoot, kOther, true, false},
      {"another user's link, the folder owned by a third", 01777, kThird, kOther, false, false},
      {"the player's own link there", 01777, kRoot, kRoot, false, true},
      {"a link of the folder's owner", 01777, kOther, kOther, false, true},
      {"a shared folder without the sticky bit", 0777, kRoot, kOther, false, true},
      {"a sticky folder not everyone may write to", 01755, kRoot, kOther, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(shared));
    const QString victim = elsewhere + QStringLiteral("/victim.txt");
    writeBytes(victim, "the victim's contents\r\n");
    const QByteArray folder = QFile::encodeName(shared);
    ASSERT_EQ(::chmod(folder.constData(), c.folderMode), 0);
    ASSERT_EQ(::chown(folder.constData(), c.folderOwner, gid_t(-1)), 0);
    const QString planted = shared + QStringLiteral("/report.txt");
    ASSERT_TRUE(QFile::link(victim, planted));
    ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), c.linkOwner, gid_t(-1)), 0);
    const QString chosen = c.throughOwnLink ? dir.filePath(QStringLiteral("mine.txt")) : planted;
    if (c.throughOwnLink) {
      ASSERT_TRUE(QFile::link(planted, chosen));
    }

    QString error;
    EXPECT_EQ(writeText(chosen, QStringLiteral("report\r\n"), &error), c.followed);
    if (c.followed) {
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
      EXPECT_EQ(readBytes(victim), QByteArray("report\r\n"));
    } else {
      EXPECT_EQ(error, chosen + QStringLiteral(" に書き込めません (ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません)"));
      EXPECT_EQ(readBytes(victim), QByteArray("the victim's contents\r\n"));
    }
    // The links stay links, and no temporary file is left on either side.
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_EQ(filesIn(elsewhere), QStringList{QStringLiteral("victim.txt")});
    EXPECT_EQ(filesIn(shared), QStringList{QStringLiteral("report.txt")});
  }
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
      {".pb32.pbd.pb32tmp-Ab3dE9", true, true},
      {".PB32.PBD.pb32tmp-x1Y2z3", true, true},  // the same file to a case-blind lookup
      {".pb32.pbd.pb32tmp-Fresh1", false, false},  // a write under way
      {"pb32.pbd", true, false},
      // The player's own files beside the data file, whatever their names.
      {"pb32.pbd.backup", true, false},
      {"PB32.PBD.ORIGIN", true, false},
      {"pb32.pbd.2026ok", true, false},
      {"pb32.pbd.Ab3dE9", true, false},
      {".pb32.pbd.Ab3dE9", true, false},
      {".pb32.pbd.pb32tmp-abc12", true, false},
      {".pb32.pbd.pb32tmp-abc1234", true, false},
      {".pb32.pbd.pb32tmp-ab-dE9", true, false},
      {".xpb32.pbd.pb32tmp-Ab3dE9", true, false},
      {".memo.txt.pb32tmp-Ab3dE9", true, false},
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
  ASSERT_TRUE(QDir(d).mkdir(QStringLiteral(".pb32.pbd.pb32tmp-Folder")));
  EXPECT_EQ(removeStaleTemporaries(d + QStringLiteral("pb32.pbd"), 60), 2);
  for (const Case& c : cases) EXPECT_EQ(QFile::exists(d + QLatin1String(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(QFileInfo(d + QStringLiteral(".pb32.pbd.pb32tmp-Folder")).isDir());
}

}  // namespace
