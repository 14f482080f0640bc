// The loader of the program's own libraries: exactly the file named in its
// folder, or a clear reason why not.

#include "platform/folder_library.h"
#include "number/number.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kBuiltLibrary = QStringLiteral(PB32_BIN_DIR "/Number.dll");

class FolderLibraryTest : public ::testing::Test {
 protected:
  QString dir() const { return temp.path() + u'/'; }
  void put(const QString& name) { ASSERT_TRUE(QFile::copy(kBuiltLibrary, dir() + name)) << name.toStdString(); }
  QTemporaryDir temp;
  QString folder = dir();
};

TEST_F(FolderLibraryTest, TheFileNamedLoadsAndAnswers) {
  put(QStringLiteral("Number.dll"));
  paths::FolderLibrary library(folder, QStringLiteral("Number.dll"));
  ASSERT_TRUE(library.load()) << library.error().toStdString();
  auto checkNumber = library.resolve<CheckNumberFn>("CheckNumber");
  ASSERT_NE(checkNumber, nullptr);
  EXPECT_EQ(checkNumber(0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1), 7);
  EXPECT_EQ(library.resolve<CheckNumberFn>("NoSuchExport"), nullptr);
  EXPECT_EQ(library.path(), dir() + QStringLiteral("Number.dll"));
  EXPECT_TRUE(library.error().isEmpty());
}

// With the file missing, a library under another spelling of the name that
// the system's loader would try is never loaded: the file is missing.
TEST_F(FolderLibraryTest, NoOtherNameStandsInForAMissingFile) {
  for (const QString& other : {QStringLiteral("libNumber.dll.so"), QStringLiteral("Number.dll.so"),
                               QStringLiteral("libNumber.dll"), QStringLiteral("Number.so"),
                               QStringLiteral("libNumber.so")}) {
    SCOPED_TRACE(other.toStdString());
    QTemporaryDir own;
    folder = own.path() + u'/';
    ASSERT_TRUE(QFile::copy(kBuiltLibrary, folder + other));
    paths::FolderLibrary library(folder, QStringLiteral("Number.dll"));
    EXPECT_FALSE(library.load());
    EXPECT_TRUE(library.missing());
    EXPECT_EQ(library.resolve<CheckNumberFn>("CheckNumber"), nullptr);
    EXPECT_EQ(library.path(), folder + QStringLiteral("Number.dll"));
  }
}

// A file that is there but is no library for this machine is refused with the
// loader's reason, and no other spelling beside it is loaded instead.
TEST_F(FolderLibraryTest, AFileThatDoesNotLoadIsRefusedWithTheLoadersReason) {
  const struct {
    const char* what;
    QByteArray bytes;
    const char* reason;  // words of the system loader's reason
  } cases[] = {
      {"empty", QByteArray(), "file too short"},
      {"text", QByteArray("This is no library, only some words of text.\n").repeated(4), "invalid ELF header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir own;
    folder = own.path() + u'/';
    {
      QFile f(folder + QStringLiteral("Number.dll"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_EQ(f.write(c.bytes), c.bytes.size());
    }
    ASSERT_TRUE(QFile::copy(kBuiltLibrary, folder + QStringLiteral("libNumber.dll.so")));
    paths::FolderLibrary library(folder, QStringLiteral("Number.dll"));
    EXPECT_FALSE(library.load());
    EXPECT_FALSE(library.missing());
    EXPECT_TRUE(library.error().contains(QLatin1String(c.reason))) << library.error().toStdString();
    EXPECT_FALSE(library.error().contains(folder)) << library.error().toStdString();
    EXPECT_EQ(library.resolve<CheckNumberFn>("CheckNumber"), nullptr);
  }
}

TEST_F(FolderLibraryTest, TheNameIsFoundInAnyLetterCase) {
  put(QStringLiteral("NUMBER.Dll"));
  paths::FolderLibrary library(folder, QStringLiteral("Number.dll"));
  ASSERT_TRUE(library.load()) << library.error().toStdString();
  EXPECT_EQ(library.path(), dir() + QStringLiteral("NUMBER.Dll"));
  EXPECT_NE(library.resolve<CheckNumberFn>("CheckNumber"), nullptr);
}

}  // namespace
