#include "support/program_fixture.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "windows/use_data_form.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace testing_support {

QString drawLine(int drawNo, const QString& n4, const QString& n3, std::int64_t n4Straight, std::int64_t n4Box,
                 std::int64_t n4SetStraight, std::int64_t n4SetBox, std::int64_t n3Straight, std::int64_t n3Box,
                 std::int64_t n3SetStraight, std::int64_t n3SetBox, std::int64_t n3Mini) {
  auto pad = [](std::int64_t v, int w) { return QStringLiteral("%1").arg(v, w, 10, QLatin1Char('0')); };
  QStringList f{pad(drawNo, 4),        n4,
                pad(n4Straight, 7),    pad(n4Box, 6),
                pad(n4SetStraight, 7), pad(n4SetBox, 6),
                n3,                    pad(n3Straight, 7),
                pad(n3Box, 6),         pad(n3SetStraight, 6),
                pad(n3SetBox, 6),      pad(n3Mini, 6)};
  return f.join(QLatin1Char(','));
}

QString shippedDataFile() { return QStringLiteral(PB32_SOURCE_DIR "/data/pb32.pbd"); }
QString binaryDir() { return QStringLiteral(PB32_BIN_DIR "/"); }

std::vector<QStringList> resultsTable(bool numbers3) {
  const QString name = numbers3 ? QStringLiteral("numbers3_results.csv") : QStringLiteral("numbers4_results.csv");
  QStringList lines;
  std::vector<QStringList> rows;
  if (!textfile::readLines(QStringLiteral(PB32_SOURCE_DIR "/../shared/data/") + name, &lines)) return rows;
  for (qsizetype i = 1; i < lines.size(); ++i) rows.push_back(lines[i].split(QLatin1Char(',')));
  return rows;
}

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
