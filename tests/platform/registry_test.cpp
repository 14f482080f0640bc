/*
 * Drives the SQLite-backed RegistryStore through its Win32-style calls and checks the return
 * codes, the bytes that come back and what is left in the file. Tests on the RegistryTest fixture
 * start with an empty store in a temporary folder, and mostly go through its write and read
 * helpers, which open a key by path, do one thing and close it again. Where sharing or failure
 * matters, a second store, a raw SQLite connection or a lock works on the same file. The tests of
 * the default path change the environment of the whole process and put it back at their end, so
 * nothing else may depend on those variables meanwhile.
 */
#include "platform/registry.h"

#include "support/file_size_limit.h"
#include "support/test_files.h"
#include "support/store_lock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <chrono>
#include <unistd.h>
#include <optional>
#include <pwd.h>
#include <thread>
#include <unistd.h>

using namespace reg;

namespace {

// fromHex skips characters that are not hex digits, so the spaces only help the reader: "83 5c 00"
// gives three bytes.
QByteArray sjis(const char* hexBytes) { return QByteArray::fromHex(hexBytes); }
// The + 1 takes the terminating zero along, as part of the stored data: sz("1") is the two bytes
// 31 00. A comparison without that zero would fail.
QByteArray sz(const char* text) { return QByteArray(text, qsizetype(qstrlen(text) + 1)); }

// The order of the members matters: the folder must be there before the path is formed, and the
// path before the store is built. They go in reverse, so the store is gone before its folder is
// removed. GoogleTest makes a new fixture for each test, so no test sees keys left by another.
class RegistryTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("registry.sqlite"));
  RegistryStore store{file};

  // The bytes of a value, or "<code>" when the query fails.
  QByteArray read(RegistryStore& s, HKEY root, const QByteArray& key, const QByteArray& name,
                  std::uint32_t* type = nullptr) {
    // A missing key and a missing value both come back as "<2>", the code of ERROR_FILE_NOT_FOUND.
    // A test that must tell the two apart has to open the key itself.
    return testing_support::storedValue(s, root, key, name, type);
  }
  // Creates the key if needed, sets one value and returns the first code that is not success. The
  // handle is closed whether or not the value went in, so a failing write leaves no handle open.
  long write(RegistryStore& s, HKEY root, const QByteArray& key, const QByteArray& name, const QByteArray& data,
             std::uint32_t type = REG_SZ) {
    HKEY h = 0;
    // When the create fails there is no handle to close, and its code goes straight to the caller.
    // A busy or unopenable store is therefore usually seen here, before any value is set.
    if (const long r = s.RegCreateKeyA(root, key, &h)) return r;
    const long r = s.RegSetValueExA(h, name, 0, type, data);
    s.RegCloseKey(h);
    return r;
  }
};

TEST_F(RegistryTest, ValuesKeepTheirTypeAndExactBytes) {
  // "empty text" is one zero byte and "no bytes at all" is none; the store must keep them apart.
  // The cases with zeros inside would be cut short by code that took the data for a C string.
  struct Case {
    const char* name;
    std::uint32_t type;
    QByteArray data;
  } cases[] = {
      {"text", REG_SZ, sz("abc")},
      {"empty text", REG_SZ, QByteArray("\0", 1)},
      {"no bytes at all", REG_SZ, QByteArray()},
      {"double-byte", REG_SZ, sjis("83 5c 95 5c 00")},
      {"a number", 4, sjis("2a 00 00 00")},
      {"zeros inside", 3, sjis("00 ff 00 fe")},
  };
  // All values go in before the first is read, so one that overwrote its neighbour under the same
  // key would be noticed in the second loop.
  for (const Case& c : cases) {
    ASSERT_EQ(write(store, HKEY_CURRENT_USER, "Software\\T", c.name, c.data, c.type), ERROR_SUCCESS) << c.name;
  }
  for (const Case& c : cases) {
    // 99 is none of the types written above, so a query that left the type untouched would fail
    // the check.
    std::uint32_t type = 99;
    EXPECT_EQ(read(store, HKEY_CURRENT_USER, "Software\\T", c.name, &type), c.data) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }
}

TEST_F(RegistryTest, ANewKeyBringsItsMissingParents) {
  HKEY h = 0;
  ASSERT_EQ(store.RegCreateKeyA(HKEY_CLASSES_ROOT, "Pelbrook\\shell\\open\\command", &h), ERROR_SUCCESS);
  EXPECT_NE(h, 0u);
  // The empty name stands for the key's default value. The text comes back byte for byte further
  // down, with its %1 as it is.
  EXPECT_EQ(store.RegSetValueExA(h, "", 0, REG_SZ, sz("/pb/pb32.exe %1")), ERROR_SUCCESS);
  EXPECT_EQ(store.RegCloseKey(h), ERROR_SUCCESS);
  // Only the deepest path was asked for; each parent must now open as a key in its own right.
  for (const char* key : {"Pelbrook", "Pelbrook\\shell", "Pelbrook\\shell\\open"}) {
    HKEY p = 0;
    EXPECT_EQ(store.RegOpenKeyA(HKEY_CLASSES_ROOT, key, &p), ERROR_SUCCESS) << key;
    store.RegCloseKey(p);
  }
  EXPECT_EQ(read(store, HKEY_CLASSES_ROOT, "Pelbrook\\shell\\open\\command", ""), sz("/pb/pb32.exe %1"));
  // The roots are apart from each other.
  EXPECT_EQ(read(store, HKEY_LOCAL_MACHINE, "Pelbrook\\shell\\open\\command", ""), "<2>");
}

TEST_F(RegistryTest, NamesIgnoreCase) {
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "Software\\Pelbrook32", "Top", sz("1")), ERROR_SUCCESS);
  // Both the path and the value name are spelled differently here from the write, so the two must
  // be matched without regard to case independently.
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "SOFTWARE\\pelbrook32", "TOP"), sz("1"));
  // Writing under another spelling replaces the one value.
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "software\\PELBROOK32", "top", sz("2")), ERROR_SUCCESS);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "Software\\Pelbrook32", "Top"), sz("2"));
  // Full-width letters too: "ＡＢ" and "ａｂ" are one key.
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, sjis("8260 8261"), "v", sz("x")), ERROR_SUCCESS);
  // The two spellings differ in the second byte of each character, 60 against 81 and 61 against
  // 82. Folding only the ASCII letters byte by byte would leave them as two keys.
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, sjis("8281 8282"), "v"), sz("x"));
  // The default value is a value of its own.
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "Software\\Pelbrook32", ""), "<2>");
}

// The whole path is the five bytes 83 5c 5c 95 5c, and only the third one separates. A split at
// every 5c byte would cut both characters in half and leave empty parts, so the path has to be
// walked by characters.
TEST_F(RegistryTest, APathSplitsOnlyAtBackslashCharacters) {
  // "ソ" is 83 5C and "表" is 95 5C: their second byte is the code of "\".
  const QByteArray path = sjis("835c 5c 955c");
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, path, "v", sz("1")), ERROR_SUCCESS);
  HKEY so = 0, hyo = 0;
  // Opening the parts one at a time proves that two nested keys were made, not one key with an odd
  // name. The second part is opened relative to the handle of the first.
  ASSERT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, sjis("835c"), &so), ERROR_SUCCESS);
  ASSERT_EQ(store.RegOpenKeyA(so, sjis("955c"), &hyo), ERROR_SUCCESS);
  QByteArray data;
  EXPECT_EQ(store.RegQueryValueExA(hyo, "v", nullptr, &data), ERROR_SUCCESS);
  EXPECT_EQ(data, sz("1"));
  store.RegCloseKey(hyo);
  store.RegCloseKey(so);
}

TEST_F(RegistryTest, RefusesWhatItCannotDo) {
  // Starts as something other than zero, so that the check below shows the failed open cleared it.
  HKEY h = 123;
  EXPECT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Missing", &h), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(h, 0u);
  // Both paths contain an empty part, one at the front and one in the middle. They are refused as
  // malformed, where a well-formed path that is not there gives ERROR_FILE_NOT_FOUND.
  for (const char* bad : {"\\Software", "Software\\\\X"}) {
    EXPECT_EQ(store.RegCreateKeyA(HKEY_CURRENT_USER, bad, &h), ERROR_INVALID_PARAMETER) << bad;
  }
  // A final "\" is harmless.
  ASSERT_EQ(store.RegCreateKeyA(HKEY_CURRENT_USER, "Software\\X\\", &h), ERROR_SUCCESS);
  // The third argument is the reserved one and must be zero; with 1 the call is refused although
  // the handle is good.
  EXPECT_EQ(store.RegSetValueExA(h, "v", 1, REG_SZ, sz("x")), ERROR_INVALID_PARAMETER);
  QByteArray data;
  EXPECT_EQ(store.RegQueryValueExA(h, "missing", nullptr, &data), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(store.RegCloseKey(h), ERROR_SUCCESS);
  // The first close ended the handle, so a second close and a later write both answer that it is
  // invalid. Nothing is opened in between, so the number cannot have gone to another key.
  EXPECT_EQ(store.RegCloseKey(h), ERROR_INVALID_HANDLE);
  EXPECT_EQ(store.RegSetValueExA(h, "v", 0, REG_SZ, sz("x")), ERROR_INVALID_HANDLE);
  // This number is neither an open handle nor a root the store accepts, so it is refused as a
  // handle although the path is fine.
  EXPECT_EQ(store.RegCreateKeyA(0x80000003u, "A", &h), ERROR_INVALID_HANDLE);
  // An empty sub key would mean the root itself, so the delete is refused as a bad parameter and
  // not carried out.
  EXPECT_EQ(store.RegDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(store.RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Missing"), ERROR_FILE_NOT_FOUND);
  // The caller must give a place for the handle; without one the call reports a bad parameter.
  EXPECT_EQ(store.RegCreateKeyA(HKEY_CURRENT_USER, "A", nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, DeletingAKeyTakesItsSubKeysAndValues) {
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S\\App\\Setting", "Top", sz("1")), ERROR_SUCCESS);
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S\\App\\Kako\\Deep", "x", sz("2")), ERROR_SUCCESS);
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S\\App", "own", sz("3")), ERROR_SUCCESS);
  // App2 begins with the same letters as App but is a sibling. Deleting by a plain text prefix,
  // without heeding where a path part ends, would take it too.
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S\\App2", "kept", sz("4")), ERROR_SUCCESS);

  // One call removes the whole branch, given in another case than it was made. Setting and
  // Kako\\Deep lie at different depths, so removing direct children alone would not be enough.
  EXPECT_EQ(store.RegDeleteKeyA(HKEY_CURRENT_USER, "s\\app"), ERROR_SUCCESS);
  for (const char* gone : {"S\\App", "S\\App\\Setting", "S\\App\\Kako", "S\\App\\Kako\\Deep"}) {
    HKEY h = 0;
    EXPECT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, gone, &h), ERROR_FILE_NOT_FOUND) << gone;
  }
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S\\App2", "kept"), sz("4"));
  EXPECT_EQ(store.RegDeleteKeyA(HKEY_CURRENT_USER, "S\\App"), ERROR_FILE_NOT_FOUND);
  // A key made again under the old name starts empty.
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S\\App", "new", sz("5")), ERROR_SUCCESS);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S\\App", "own"), "<2>");
  HKEY h = 0;
  EXPECT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, "S\\App\\Setting", &h), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, AValueIsDeletedAlone) {
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S", "a", sz("1")), ERROR_SUCCESS);
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S", "b", sz("2")), ERROR_SUCCESS);
  HKEY h = 0;
  ASSERT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, "S", &h), ERROR_SUCCESS);
  // The value was stored as "a" and goes under the name "A". The second delete uses the stored
  // spelling and still finds nothing, which shows that the first one hit that very value.
  EXPECT_EQ(store.RegDeleteValueA(h, "A"), ERROR_SUCCESS);
  EXPECT_EQ(store.RegDeleteValueA(h, "a"), ERROR_FILE_NOT_FOUND);
  store.RegCloseKey(h);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "a"), "<2>");
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "b"), sz("2"));
}

TEST_F(RegistryTest, AnEmptySubKeyOpensTheKeyAndDeletesNothing) {
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S", "a", sz("1")), ERROR_SUCCESS);
  HKEY s = 0;
  ASSERT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, "S", &s), ERROR_SUCCESS);
  HKEY root = 0;
  // On opening, an empty sub key gives a new handle to the key itself, even for a root. Deleting
  // treats the same empty name as an error, so a name left empty by mistake cannot remove the key
  // the handle stands for.
  ASSERT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, "", &root), ERROR_SUCCESS);
  EXPECT_EQ(store.RegDeleteKeyA(s, ""), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(store.RegCloseKey(root), ERROR_SUCCESS);
  EXPECT_EQ(store.RegCloseKey(s), ERROR_SUCCESS);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "a"), sz("1"));
}

TEST_F(RegistryTest, AHandleToADeletedKeyFindsNothing) {
  HKEY h = 0;
  ASSERT_EQ(store.RegCreateKeyA(HKEY_CURRENT_USER, "S\\K", &h), ERROR_SUCCESS);
  ASSERT_EQ(store.RegSetValueExA(h, "v", 0, REG_SZ, sz("1")), ERROR_SUCCESS);
  // Deletes the parent, so K goes only as part of the branch while h is still open on it.
  ASSERT_EQ(store.RegDeleteKeyA(HKEY_CURRENT_USER, "S"), ERROR_SUCCESS);
  QByteArray data;
  // Every use of the handle now answers ERROR_KEY_DELETED, which differs from
  // ERROR_INVALID_HANDLE: the handle is still open, but its key is gone. Creating a child through
  // it must fail too, or the child would have no parent.
  EXPECT_EQ(store.RegSetValueExA(h, "v", 0, REG_SZ, sz("2")), ERROR_KEY_DELETED);
  EXPECT_EQ(store.RegQueryValueExA(h, "v", nullptr, &data), ERROR_KEY_DELETED);
  HKEY child = 0;
  EXPECT_EQ(store.RegCreateKeyA(h, "Child", &child), ERROR_KEY_DELETED);
  // The same path made again is another key; the old handle stays dead.
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S\\K", "v", sz("3")), ERROR_SUCCESS);
  EXPECT_EQ(store.RegQueryValueExA(h, "v", nullptr, &data), ERROR_KEY_DELETED);
  // A dead handle still has to be closed, and closes normally.
  EXPECT_EQ(store.RegCloseKey(h), ERROR_SUCCESS);
}

TEST_F(RegistryTest, WhatIsWrittenOutlivesTheStore) {
  // None of the folders a, b and c exists yet; the store has to make them before it can create its
  // file.
  const QString deep = dir.filePath(QStringLiteral("a/b/c/registry.sqlite"));
  {
    // The block ends the first store before the second is built, so the value read later can only
    // have come from the file.
    RegistryStore first(deep);
    ASSERT_EQ(write(first, HKEY_LOCAL_MACHINE, "X", "v", sz("kept")), ERROR_SUCCESS);
  }
  EXPECT_TRUE(QFile::exists(deep));
  RegistryStore second(deep);
  EXPECT_EQ(read(second, HKEY_LOCAL_MACHINE, "X", "v"), sz("kept"));
}

// Neither store may answer from a private copy of the data: each change made through one must show
// in the very next call on the other.
TEST_F(RegistryTest, TwoStoresOnOneFileSeeEachOther) {
  RegistryStore other(file);
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S\\P", "v", sz("one")), ERROR_SUCCESS);
  EXPECT_EQ(read(other, HKEY_CURRENT_USER, "s\\p", "v"), sz("one"));
  ASSERT_EQ(write(other, HKEY_CURRENT_USER, "S\\P", "v", sz("two")), ERROR_SUCCESS);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S\\P", "v"), sz("two"));
  HKEY h = 0;
  ASSERT_EQ(store.RegOpenKeyA(HKEY_CURRENT_USER, "S\\P", &h), ERROR_SUCCESS);
  // The handle belongs to one store and the delete comes from the other, so whether the key still
  // lives has to be looked up in the file, not in the store's own memory.
  ASSERT_EQ(other.RegDeleteKeyA(HKEY_CURRENT_USER, "S"), ERROR_SUCCESS);
  QByteArray data;
  EXPECT_EQ(store.RegQueryValueExA(h, "v", nullptr, &data), ERROR_KEY_DELETED);
  store.RegCloseKey(h);
}

TEST_F(RegistryTest, TwoWritersAtOnceLoseNothing) {
  constexpr int kWrites = 150;
  // Each thread counts in its own element and the sum is taken after both joins, so the counters
  // need no lock.
  long failures[2] = {0, 0};
  auto writer = [&](int w) {
    // Each thread opens its own store, so the two meet only in the file. The fixture's write
    // helper uses only the store passed to it.
    RegistryStore s(file);
    // Generous, so that a slow machine shows no false failure.
    s.setBusyTimeout(10000);
    for (int i = 0; i < kWrites; ++i) {
      // Both create the same keys; each writes its own values.
      const QByteArray key = "S\\Shared\\K" + QByteArray::number(i % 7);
      const QByteArray name = "w" + QByteArray::number(w) + "_" + QByteArray::number(i);
      // Each value holds its own name, so a value stored in the wrong place would show. Failures
      // are only counted here and checked once the threads are done.
      if (write(s, HKEY_CURRENT_USER, key, name, sz(name.constData()))) ++failures[w];
    }
  };
  std::thread a(writer, 0), b(writer, 1);
  a.join();
  b.join();
  EXPECT_EQ(failures[0] + failures[1], 0);
  for (int w = 0; w < 2; ++w) {
    // Goes over all 300 values, 150 from each thread, spread over the seven keys K0 to K6: number
    // 9, for example, lies under K2.
    for (int i = 0; i < kWrites; ++i) {
      const QByteArray key = "S\\Shared\\K" + QByteArray::number(i % 7);
      const QByteArray name = "w" + QByteArray::number(w) + "_" + QByteArray::number(i);
      EXPECT_EQ(read(store, HKEY_CURRENT_USER, key, name), sz(name.constData())) << name.constData();
    }
  }
}

TEST_F(RegistryTest, AStoreHeldInATransactionElsewhereAnswersBusy) {
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("before")), ERROR_SUCCESS);
  // Short, because each refused call below may wait that long before it answers.
  store.setBusyTimeout(50);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's single write lock at once, although nothing is written, and
  // still lets others read.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("during")), ERROR_BUSY);
  HKEY h = 0;
  // The refused create must also leave h at zero, so that no caller goes on with a handle that was
  // never given.
  EXPECT_EQ(store.RegCreateKeyA(HKEY_CURRENT_USER, "S\\New", &h), ERROR_BUSY);
  EXPECT_EQ(h, 0u);
  EXPECT_EQ(store.RegDeleteKeyA(HKEY_CURRENT_USER, "S"), ERROR_BUSY);
  // Reading goes on meanwhile.
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "v"), sz("before"));

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("after")), ERROR_SUCCESS);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "v"), sz("after"));
}

TEST_F(RegistryTest, AFullDiskFailsTheWriteAndKeepsTheStore) {
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("kept")), ERROR_SUCCESS);
  // Four MiB against a limit of 256 KiB: the value cannot fit, however the database lays out its
  // pages.
  const QByteArray big(4 * 1024 * 1024, 'x');
  long r = ERROR_SUCCESS;
  {
    // The limit belongs to this block, so its object is gone before the checks and the later
    // write. The result is carried out in r.
    testing_support::FileSizeLimit full(256 * 1024);
    r = write(store, HKEY_CURRENT_USER, "S", "big", big);
  }
  // Any failure code will do. What counts is that the older value is unharmed, no part of the big
  // one is left, and the same store can write again.
  EXPECT_NE(r, ERROR_SUCCESS);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "v"), sz("kept"));
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "big"), "<2>");
  EXPECT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("later")), ERROR_SUCCESS);
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "v"), sz("later"));
}

TEST_F(RegistryTest, AReadOnlyStoreRefusesWrites) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("kept")), ERROR_SUCCESS);
  // The fixture's store has already used the file; the second store opens it only after the write
  // permission is gone.
  QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
  RegistryStore readOnly(file);
  // Two ways to fail: a new value under a key that exists, and a key that would have to be made
  // first. The old value must still read the same through both stores.
  EXPECT_NE(write(readOnly, HKEY_CURRENT_USER, "S", "v", sz("new")), ERROR_SUCCESS);
  EXPECT_NE(write(readOnly, HKEY_CURRENT_USER, "S\\New", "v", sz("new")), ERROR_SUCCESS);
  EXPECT_EQ(read(readOnly, HKEY_CURRENT_USER, "S", "v"), sz("kept"));
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "S", "v"), sz("kept"));
}

TEST(RegistryFiles, AStoreThatCannotBeOpenedAnswersWithACode) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("not a folder");
  blocker.close();
  // A folder that cannot be made: its parent is a file.
  RegistryStore store(dir.filePath(QStringLiteral("file/registry.sqlite")));
  HKEY h = 0;
  // Building the store on an impossible path does not fail by itself; the calls report it with a
  // code.
  EXPECT_EQ(store.RegCreateKeyA(HKEY_CURRENT_USER, "S", &h), ERROR_CANTOPEN);
  QByteArray data;
  // A root serves as a handle without being opened, so the query and the set reach the store with
  // no create before them.
  EXPECT_EQ(store.RegQueryValueExA(HKEY_CURRENT_USER, "v", nullptr, &data), ERROR_CANTOPEN);
  EXPECT_EQ(store.RegSetValueExA(HKEY_CURRENT_USER, "v", 0, REG_SZ, sz("x")), ERROR_CANTOPEN);
  // A file that is no database.
  RegistryStore notDb(blocker.fileName());
  // The file can be opened, but its content is no SQLite database. That gives a code of its own,
  // apart from ERROR_CANTOPEN.
  EXPECT_EQ(notDb.RegCreateKeyA(HKEY_CURRENT_USER, "S", &h), ERROR_BADDB);
  EXPECT_EQ(notDb.RegSetValueExA(HKEY_CURRENT_USER, "v", 0, REG_SZ, sz("x")), ERROR_BADDB);
  // A foreign file must not be replaced by a new database: its text has to be there unchanged
  // after the refused calls.
  QFile check(blocker.fileName());
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.readAll(), QByteArray("not a folder"));
}

TEST(RegistryFiles, TheDefaultPathFollowsTheEnvironment) {
  // qgetenv gives an empty array both for an unset variable and for one set to nothing. Whether
  // each was set is therefore remembered apart, so that the end can restore exactly what was
  // there.
  const QByteArray oldNamed = qgetenv("PB32_REGISTRY"), oldXdg = qgetenv("XDG_CONFIG_HOME");
  const bool hadNamed = qEnvironmentVariableIsSet("PB32_REGISTRY");
  const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  qunsetenv("PB32_REGISTRY");
  qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
  EXPECT_EQ(RegistryStore::defaultPath(), QStringLiteral("/tmp/cfg/pb32/registry.sqlite"));
  // A relative folder is ignored, and the path falls back to .config in the home folder, just as
  // when the variable is unset.
  qputenv("XDG_CONFIG_HOME", "relative/cfg");
  EXPECT_EQ(RegistryStore::defaultPath(), QDir::homePath() + QStringLiteral("/.config/pb32/registry.sqlite"));
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(RegistryStore::defaultPath(), QDir::homePath() + QStringLiteral("/.config/pb32/registry.sqlite"));
  // This variable names the file itself, so no folder or file name is added to it.
  qputenv("PB32_REGISTRY", "/tmp/other.sqlite");
  EXPECT_EQ(RegistryStore::defaultPath(), QStringLiteral("/tmp/other.sqlite"));
  if (hadNamed) qputenv("PB32_REGISTRY", oldNamed);
  else qunsetenv("PB32_REGISTRY");
  if (hadXdg) qputenv("XDG_CONFIG_HOME", oldXdg);
  else qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace

namespace {

// A call that waited would see the lock go and succeed; one that may not wait
// answers busy while the lock is still held.
TEST_F(RegistryTest, AWaitBudgetBoundsTheWaitForALock) {
  ASSERT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("before")), ERROR_SUCCESS);
  // Far longer than the 200 ms after which a lock is let go below, so a call that may use the busy
  // timeout sees the lock released.
  store.setBusyTimeout(20000);
  struct Case {
    const char* name;
    int budget;  // -1: none, the busy timeout applies
    long expected;
  };
  for (const Case& c : {Case{"no wait", 0, ERROR_BUSY}, Case{"a short wait", 100, ERROR_BUSY},
                        Case{"the busy timeout", -1, ERROR_SUCCESS}}) {
    // Taken afresh for each case. With budgets 0 and 100 it is held until the round ends, so the
    // write must give up by itself; with -1 it goes after 200 ms and the waiting write succeeds.
    testing_support::StoreLock lock(file);
    ASSERT_TRUE(lock.locked());
    // Gone soon after a call that waits has begun: only the busy timeout sees it go.
    if (c.expected == ERROR_SUCCESS) lock.releaseAfter(std::chrono::milliseconds(200));
    // Optional, so that the case without a budget creates no object at all. A budget bounds the
    // waits for as long as it exists.
    std::optional<RegistryStore::WaitBudget> budget;
    if (c.budget >= 0) budget.emplace(store, c.budget);
    EXPECT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz(c.name)), c.expected) << c.name;
  }
  // A budget that ended leaves the busy timeout to the next call.
  {
    // A budget of zero that begins and ends at once. Were it still in force, the write below would
    // answer ERROR_BUSY, not wait out the 200 ms.
    RegistryStore::WaitBudget none(store, 0);
  }
  testing_support::StoreLock lock(file);
  ASSERT_TRUE(lock.locked());
  lock.releaseAfter(std::chrono::milliseconds(200));
  EXPECT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("after")), ERROR_SUCCESS);
}

TEST_F(RegistryTest, FailuresOfTheStoreItselfAreReportedWithTheReason) {
  QStringList reasons;
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  struct Case {
    const char* name;
    QString path;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder that cannot be made", dir.filePath(QStringLiteral("file/registry.sqlite")),
       "ﾊﾟｽの途中にﾌｫﾙﾀﾞではないﾌｧｲﾙがあります"},
      {"a folder in the database's place", dir.path(), "同じ名前のﾌｫﾙﾀﾞがあります"},
      {"no home folder", QString(), "no home folder: HOME is not set and the password database names none"},
  };
  for (const Case& c : cases) {
    RegistryStore s(c.path);
    QStringList got;
    s.onFailure = [&](const QString& reason) { got << reason; };
    EXPECT_EQ(write(s, HKEY_CURRENT_USER, "S", "v", sz("x")), ERROR_CANTOPEN) << c.name;
    EXPECT_EQ(read(s, HKEY_CURRENT_USER, "S", "v"), "<1011>") << c.name;
    // One report for each failing call: the write stops at its failed create and reports once, and
    // the read reports once more, so the same reason stands twice.
    EXPECT_EQ(got, QStringList({QString::fromUtf8(c.reason), QString::fromUtf8(c.reason)})) << c.name;
  }
  // A busy store, a missing key: not failures of the store.
  store.onFailure = [&](const QString& reason) { reasons << reason; };
  EXPECT_EQ(read(store, HKEY_CURRENT_USER, "No", "v"), "<2>");
  store.setBusyTimeout(0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(write(store, HKEY_CURRENT_USER, "S", "v", sz("x")), ERROR_BUSY);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(reasons.isEmpty()) << reasons.join(QStringLiteral("; ")).toStdString();
}

// The store's folder cannot be made in a folder the player may not write:
// the reason is the one the system gave for that folder.
TEST_F(RegistryTest, AFolderThatMayNotBeMadeIsReportedWithItsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root makes folders anywhere";
  const QString locked = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(locked));
  // The folder can still be read and entered, but nothing can be made in it.
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // The first path lacks one folder and the second lacks two. Both fail at the topmost one, so the
  // reason is the same.
  for (const char* below : {"/pb32/registry.sqlite", "/a/b/registry.sqlite"}) {
    RegistryStore s(locked + QLatin1String(below));
    QStringList got;
    s.onFailure = [&](const QString& reason) { got << reason; };
    EXPECT_EQ(write(s, HKEY_CURRENT_USER, "S", "v", sz("x")), ERROR_CANTOPEN) << below;
    EXPECT_EQ(got, QStringList{QStringLiteral("ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません")}) << below;
  }
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Without HOME the store goes to the home folder the password database names,
// never to /.config at the root of the file system.
TEST(RegistryFiles, WithoutHomeTheDefaultPathTakesThePasswordDatabasesHome) {
  const passwd* user = getpwuid(getuid());
  // Without an absolute home folder other than / in the password database there is nothing to
  // compare with, so the test is skipped.
  if (!user || !user->pw_dir || user->pw_dir[0] != '/' || qstrcmp(user->pw_dir, "/") == 0)
    GTEST_SKIP() << "no home folder of its own in the password database";
  const QString expected = QFile::decodeName(user->pw_dir) + QStringLiteral("/.config/pb32/registry.sqlite");
  const QByteArray oldHome = qgetenv("HOME"), oldXdg = qgetenv("XDG_CONFIG_HOME"), oldNamed = qgetenv("PB32_REGISTRY");
  const bool hadHome = qEnvironmentVariableIsSet("HOME"), hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME"),
             hadNamed = qEnvironmentVariableIsSet("PB32_REGISTRY");
  qunsetenv("PB32_REGISTRY");
  qunsetenv("XDG_CONFIG_HOME");
  // Unset, empty and relative all count as having no HOME, and each must lead to the same path.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    if (home) qputenv("HOME", home);
    else qunsetenv("HOME");
    EXPECT_EQ(RegistryStore::defaultPath(), expected) << (home ? home : "unset");
  }
  // An absolute HOME is used as it stands, ahead of the password database.
  qputenv("HOME", "/tmp/some-home");
  EXPECT_EQ(RegistryStore::defaultPath(), QStringLiteral("/tmp/some-home/.config/pb32/registry.sqlite"));
  if (hadHome) qputenv("HOME", oldHome);
  else qunsetenv("HOME");
  // These two were unset above, so only a variable that was set before needs putting back.
  if (hadXdg) qputenv("XDG_CONFIG_HOME", oldXdg);
  if (hadNamed) qputenv("PB32_REGISTRY", oldNamed);
}

}  // namespace
