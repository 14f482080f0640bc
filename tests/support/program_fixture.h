#pragma once
// A fresh program for each test: its own temporary program folder (with
// pb32.exe's path inside it), its own registry database, and the test window
// system that records every dialog and answers from the test's script.

#include "app/pb32_program.h"
#include "support/test_window_system.h"
#include "platform/registry.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace testing_support {

// One 79-character draw line in the record layout.
QString drawLine(int drawNo, const QString& n4, const QString& n3, std::int64_t n4Straight = 0,
                 std::int64_t n4Box = 0, std::int64_t n4SetStraight = 0, std::int64_t n4SetBox = 0,
                 std::int64_t n3Straight = 0, std::int64_t n3Box = 0, std::int64_t n3SetStraight = 0,
                 std::int64_t n3SetBox = 0, std::int64_t n3Mini = 0);

// The shipped data file data/pb32.pbd of the source tree.
QString shippedDataFile();
// The folder that holds the built pb32.exe and Number.dll.
QString binaryDir();
// The published results of one game beside the source tree (../shared/data):
// one row of cells per draw, draw 1 first, the heading dropped (draw_no,
// draw_date, winning_number, the digits, the prizes). Empty when absent.
std::vector<QStringList> resultsTable(bool numbers3);
// Picks the game on UseDataForm as the player would and types the range boxes.
void chooseRange(Program& p, bool numbers3, const QString& first, const QString& last);

class ProgramHarness {
 public:
  // arguments: the command line after the program path.
  explicit ProgramHarness(const QString& arguments = QString());
  ~ProgramHarness();

  QString dir() const;  // the program folder, with a trailing "/"
  // Writes pb32.pbd in the program folder: the two header lines, then lines.
  // A failed write, and a failed copy below, fails the test at once.
  void writeDataFile(const QStringList& drawLines);
  // Copies the shipped history into the program folder.
  void copyShippedDataFile();
  // Copies the built Number.dll into the program folder.
  void copyNumberLibrary();
  // Loads the data file into DrawData as start-up does.
  void loadHistory();

  QTemporaryDir temp;
  forms::TestWindowSystem ws;
  std::unique_ptr<reg::RegistryStore> registry;
  std::unique_ptr<Program> program;
};

}  // namespace testing_support

#include <gtest/gtest.h>

#include <QFile>

namespace testing_support {

// The bytes of a file as they stand on disk ("<unreadable>" when it cannot be read).
inline QByteArray readBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// The bytes of a registry value as stored (its type through type), or
// "<code>" with the result code when the key or the value cannot be read.
inline QByteArray storedValue(reg::RegistryStore& store, reg::HKEY root, const QByteArray& key, const QByteArray& name,
                              std::uint32_t* type = nullptr) {
  reg::HKEY h = 0;
  if (const long r = store.RegOpenKeyA(root, key, &h)) return "<" + QByteArray::number(qint64(r)) + ">";
  QByteArray data;
  const long r = store.RegQueryValueExA(h, name, type, &data);
  store.RegCloseKey(h);
  return r ? "<" + QByteArray::number(qint64(r)) + ">" : data;
}

}  // namespace testing_support

// Base of the tests that drive windows: fails a test on any message box or
// modal window that its script did not expect.
class ProgramTest : public ::testing::Test {
 protected:
  testing_support::ProgramHarness h;
  Program& p() { return *h.program; }
  forms::TestWindowSystem& ws() { return h.ws; }
  void TearDown() override {
    EXPECT_TRUE(h.ws.unexpected.isEmpty()) << h.ws.unexpected.join(QStringLiteral("\n")).toStdString();
  }
};
