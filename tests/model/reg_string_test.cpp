/*
 * Writes values through SetRegString into a registry store kept in a SQLite file, then reads the
 * raw bytes back to check what was stored. Each test runs on a new fixture with its own temporary
 * directory, so keys from one test are not seen by the next. Text goes in as QString and comes
 * back as ANSI bytes with a closing zero. The last test drives the calls that must return false.
 */
#include "model/reg_string.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace reg;

namespace {

// The member order matters: file is built from dir and store from file. Destruction runs the other
// way, so the store goes before its directory is removed.
class SetRegStringTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("registry.sqlite"));
  RegistryStore store{file};

  // Type and bytes of a value as stored, or "<code>".
  QByteArray stored(HKEY root, const QByteArray& key, const QByteArray& name, std::uint32_t* type = nullptr) {
    return testing_support::storedValue(store, root, key, name, type);
  }
};

TEST_F(SetRegStringTest, CreatesADeepKeyWithItsParentsAndWritesTheDefaultValue) {
  EXPECT_TRUE(SetRegString(store, HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook\\shell\\open\\command"), QString(),
                           QStringLiteral("/opt/pb/pb32.exe %1")));
  std::uint32_t type = 0;
  // The explicit size keeps the closing zero in the comparison: 19 characters of text and one zero
  // make 20.
  EXPECT_EQ(stored(HKEY_CLASSES_ROOT, "Pelbrook\\shell\\open\\command", "", &type),
            QByteArray("/opt/pb/pb32.exe %1\0", 20));
  EXPECT_EQ(type, REG_SZ);
  for (const char* parent : {"Pelbrook", "Pelbrook\\shell", "Pelbrook\\shell\\open"}) {
    HKEY h = 0;
    EXPECT_EQ(store.RegOpenKeyA(HKEY_CLASSES_ROOT, parent, &h), ERROR_SUCCESS) << parent;
    store.RegCloseKey(h);
  }
}

TEST_F(SetRegStringTest, StoresTheAnsiBytesAndOneZero) {
  struct Case {
    const char* name;
    QString value;
    QByteArray bytes;
  } cases[] = {
      // 山 is 8E 52, 田 is 93 63, ﾌ is CC: 24 bytes of text, counted whole.
      {"double-byte folder", QStringLiteral("/home/山田/ﾌ/pb32.exe %1"),
       QByteArray("/home/\x8E\x52\x93\x63/\xCC/pb32.exe %1\0", 25)},
      {"empty value", QString(), QByteArray("\0", 1)},
      {"a second byte like a backslash", QStringLiteral("ソ"), QByteArray("\x83\x5C\0", 3)},
  };
  // The case name doubles as the value name, so the three values lie side by side in one key.
  for (const Case& c : cases) {
    EXPECT_TRUE(SetRegString(store, HKEY_LOCAL_MACHINE, QStringLiteral("Software\\PB"), QString::fromLatin1(c.name),
                             c.value))
        << c.name;
    EXPECT_EQ(stored(HKEY_LOCAL_MACHINE, "Software\\PB", c.name), c.bytes) << c.name;
  }
}

// The second call spells the key in capitals, yet the lower-case read finds its text: both
// spellings reach one key.
TEST_F(SetRegStringTest, WritingTwiceKeepsTheLastText) {
  EXPECT_TRUE(SetRegString(store, HKEY_CLASSES_ROOT, QStringLiteral(".pbd"), QString(), QStringLiteral("Other")));
  EXPECT_TRUE(SetRegString(store, HKEY_CLASSES_ROOT, QStringLiteral(".PBD"), QString(), QStringLiteral("Pelbrook")));
  EXPECT_EQ(stored(HKEY_CLASSES_ROOT, ".pbd", ""), QByteArray("Pelbrook\0", 9));
}

TEST_F(SetRegStringTest, AFailureIsOnlyFalse) {
  EXPECT_FALSE(SetRegString(store, 0x80000005u, QStringLiteral("A"), QString(), QStringLiteral("x")));
  EXPECT_FALSE(SetRegString(store, HKEY_CLASSES_ROOT, QStringLiteral("\\A"), QString(), QStringLiteral("x")));

  // The key exists, but another process holds the store while the value is written.
  ASSERT_TRUE(SetRegString(store, HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook"), QString(), QStringLiteral("old")));
  // A short wait makes the blocked write below give up soon.
  store.setBusyTimeout(20);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take none until the
  // first statement that needs it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(SetRegString(store, HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook"), QString(), QStringLiteral("new")));
  // The lock is released before the value is read back, and the old text must still be there.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(stored(HKEY_CLASSES_ROOT, "Pelbrook", ""), QByteArray("old\0", 4));

  // A store whose file cannot be made.
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The path runs through a plain file as if it were a directory, so the database cannot be
  // created there.
  RegistryStore nowhere(dir.filePath(QStringLiteral("file/registry.sqlite")));
  EXPECT_FALSE(SetRegString(nowhere, HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook"), QString(), QStringLiteral("x")));
}

}  // namespace
