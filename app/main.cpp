// pb32.exe: wires the program object to the Qt window system and runs it.
//
// With the environment variable PB32_REPORT_SHOWN set, the program prints
// "shown <milliseconds since the epoch>" on its standard output the moment
// its main window is first on the screen (bench/startup_time.sh reads it).
#include "windows/main_form.h"
#include "app/pb32_program.h"
#include "platform/qt/qt_window_system.h"
#include "platform/registry.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <cstdio>

namespace {

// The program file: argv[0] made absolute, or the running file when the
// shell found it on the PATH.
QString programPath(const char* argv0) {
  const QString given = QString::fromLocal8Bit(argv0);
  if (given.contains(QLatin1Char('/'))) return QFileInfo(given).absoluteFilePath();
  return QCoreApplication::applicationFilePath();
}

// The command line after the program, as one text: a path named by a file
// manager arrives whole, and a path in quotes keeps its quotes.
QString arguments(int argc, char** argv) {
  QStringList parts;
  for (int i = 1; i < argc; ++i) parts << QString::fromLocal8Bit(argv[i]);
  return parts.join(QLatin1Char(' '));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pb32/icon/pelbrook32.png")));
  reg::RegistryStore registry;
  qtface::QtWindowSystem ws;
  if (qEnvironmentVariableIsSet("PB32_REPORT_SHOWN"))
    ws.setOnMainWindowShown([] {
      std::printf("shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
      std::fflush(stdout);
    });

  Pb32Program program(ws, registry, programPath(argv[0]), arguments(argc, argv));
  MainForm& main = program.mainForm();
  // Its load handler runs the whole start-up; an early exit unloads it.
  main.load();
  if (!main.isLoaded()) return 0;
  main.show();
  return app.exec();
}
