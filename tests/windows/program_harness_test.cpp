#include "support/program_fixture.h"

#include <QDir>
#include <gtest/gtest-spi.h>

namespace {

// A test whose files could not be laid out fails where they were asked for,
// not at a later assertion about the program.
TEST(ProgramHarnessTest, FailedWriteOrCopyFailsTheTestAtOnce) {
  testing_support::ProgramHarness h;
  ASSERT_TRUE(QDir(h.dir()).removeRecursively());
  EXPECT_NONFATAL_FAILURE(h.writeDataFile({}), "data file not written");
  EXPECT_NONFATAL_FAILURE(h.copyShippedDataFile(), "cannot copy");
  EXPECT_NONFATAL_FAILURE(h.copyNumberLibrary(), "cannot copy");
}

TEST(ProgramHarnessTest, WritesAndCopiesLandInTheProgramFolder) {
  testing_support::ProgramHarness h;
  h.writeDataFile({testing_support::drawLine(1, "1234", "567")});
  h.loadHistory();
  EXPECT_EQ(h.program->history.DrawCount(), 1);
  h.copyNumberLibrary();
  EXPECT_TRUE(QFile::exists(h.dir() + QStringLiteral("Number.dll")));
}

}  // namespace
