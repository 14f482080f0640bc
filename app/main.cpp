// pb32.exe: wires the program object to the Qt window system and runs it.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
