#include "support/program_fixture.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "windows/use_data_form.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace testing_support {

ProgramHarness::ProgramHarness(const QString& arguments) {
  if (!temp.isValid() || !QDir().mkpath(temp.path() + QStringLiteral("/pb")))
    ADD_FAILURE() << "no temporary program folder: " << temp.errorString().toStdString();
  // Start-up registers the file type on the desktop under the user's data
  // folder: a test's program writes into its own temporary one, never the home.
  qputenv("XDG_DATA_HOME", QFile::encodeName(temp.path() + QStringLiteral("/xdg-data")));
  registry = std::make_unique<reg::RegistryStore>(temp.path() + QStringLiteral("/registry.sqlite"));
  program = std::make_unique<Pb32Program>(ws, *registry, dir() + QStringLiteral("pb32.exe"), arguments);
  program->AppDir = dir();
}

ProgramHarness::~ProgramHarness() {
  // The program goes first because it was constructed with *registry; both go before temp deletes
  // the folder holding the database.
  program.reset();
  registry.reset();
}

QString ProgramHarness::dir() const { return temp.path() + QStringLiteral("/pb/"); }

void ProgramHarness::writeDataFile(const QStringList& drawLines) {
  QStringList lines{kDataFileHeader1, kDataFileHeader2};
  lines += drawLines;
  QString error;
  if (!textfile::writeLines(dir() + kDataFileName, lines, &error))
    ADD_FAILURE() << "data file not written: " << error.toStdString();
}

namespace {

// Replaces to with a copy of from; a copy that fails fails the test where it was asked for.
void copyInto(const QString& from, const QString& to) {
  QFile::remove(to);
  if (!QFile::copy(from, to))
    ADD_FAILURE() << "cannot copy " << from.toStdString() << " to " << to.toStdString();
}

}  // namespace

void ProgramHarness::copyShippedDataFile() { copyInto(shippedDataFile(), dir() + kDataFileName); }

void ProgramHarness::copyNumberLibrary() {
  copyInto(binaryDir() + QStringLiteral("Number.dll"), dir() + QStringLiteral("Number.dll"));
}

void ProgramHarness::loadHistory() { program->history.LoadDrawData(dir()); }

void chooseRange(Program& p, bool numbers3, const QString& first, const QString& last) {
  UseDataForm& u = p.useDataForm();
  u.GameOption(numbers3).setValue(true);
  u.Text(0).setText(first);
  u.Text(1).setText(last);
}

}  // namespace testing_support
