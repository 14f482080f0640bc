// A second program for the tests that need one: it works on the same files
// as the test, in a process of its own, so locks are held and data files
// written as another running program would.
//
//   pb32_test_peer enter-draws <program folder> <first> <count> <step>
//       enters the draws first, first + step, ... through the entry window
//       and prints the number of each draw the window stored, one a line.
//   pb32_test_peer lock-store <database> <wal|delete>
//       holds an exclusive transaction on the registry store from when it
//       prints "locked" until its standard input ends.
//   pb32_test_peer register-file-type <program file>
//       makes the desktop file-type registration and ends.

#include "app/pb32_program.h"
#include "platform/desktop_file_type.h"
#include "platform/registry.h"
#include "support/test_window_system.h"
#include "windows/tuika_form.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

int enterDraws(const QString& dir, int first, int count, int step) {
  forms::TestWindowSystem ws;
  reg::RegistryStore registry(QDir(dir).filePath(QStringLiteral("peer-%1.sqlite").arg(first)));
  Pb32Program program(ws, registry, dir + QStringLiteral("pb32.exe"), QString());
  program.AppDir = dir;
  if (!program.history.LoadDrawData(dir).ok) return 2;
  TuikaForm& form = program.tuikaForm();
  for (int k = 0; k < count; ++k) {
    const int drawNo = first + k * step;
    // The window keeps the boxes when the entry was not stored (the file had
    // changed, or it was busy): the player presses "追加" again.
    for (int attempt = 0;; ++attempt) {
      if (attempt == 1000) return 3;
      for (int i = 0; i < 12; ++i) form.Text(i).setText(QString());
      form.Text(0).setText(QString::number(drawNo));
      form.Text(1).setText(QString::number(drawNo % 1000));
      form.Text(7).setText(QString::number(drawNo % 10000));
      for (int i = 0; i < 3; ++i) ws.answerMsgBox(forms::vbOK);
      form.Command(0).click();
      const bool stored = form.Text(0).text().isEmpty();
      if (stored) {
        std::printf("%d\n", drawNo);
        std::fflush(stdout);
        break;
      }
    }
  }
  return 0;
}

int lockStore(const QString& file, const QString& mode) {
  sqlite3* db = nullptr;
  if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK) return 2;
  const QByteArray journal = "PRAGMA journal_mode = " + mode.toLatin1();
  sqlite3_exec(db, journal.constData(), nullptr, nullptr, nullptr);
  if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) return 3;
  std::printf("locked\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString command = args.value(1);
  if (command == QLatin1String("enter-draws") && args.size() == 6)
    return enterDraws(args[2], args[3].toInt(), args[4].toInt(), args[5].toInt());
  if (command == QLatin1String("lock-store") && args.size() == 4) return lockStore(args[2], args[3]);
  if (command == QLatin1String("register-file-type") && args.size() == 3)
    return desktop::registerPbdFileType(args[2]) ? 0 : 1;
  std::fprintf(stderr, "usage: pb32_test_peer enter-draws|lock-store|register-file-type ...\n");
  return 64;
}
