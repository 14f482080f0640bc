// SetUp_Pb.exe: wires the installer's program object to the Qt window system
// and runs its start-up.
#include "setup/main_form.h"
#include "setup/setup_program.h"
#include "platform/qt/qt_window_system.h"
#include "platform/registry.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(setup::kProgramIcon));
  reg::RegistryStore registry;
  qtface::QtWindowSystem ws;
  QStringList parts;
  for (int i = 1; i < argc; ++i) parts << QString::fromLocal8Bit(argv[i]);
  setup::SetupProgram program(ws, registry, QCoreApplication::applicationFilePath(), parts.join(QLatin1Char(' ')));
  setup::Main(program);
  // Main returns when the last screen has gone: with no screen left the
  // installer ends, the backdrop too.
  program.mainForm().unload();
  return 0;
}
