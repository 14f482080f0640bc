#pragma once
// A fresh program for each test: its own temporary program folder (with
// pb32.exe's path inside it), its own registry database, and the test window
// system that records every dialog and answers from the test's script.

#include "app/pb32_program.h"
#include "support/test_files.h"
#include "support/test_window_system.h"
#include "platform/registry.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace testing_support {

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
