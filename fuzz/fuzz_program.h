#pragma once
// One pb32.exe program for a fuzz run: its own temporary program folder and
// registry file, the recording window system (which answers every message box
// with its default), made at the first input and kept for the run.

#include "app/pb32_program.h"
#include "model/draw_history.h"
#include "platform/registry.h"
#include "support/test_window_system.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzing {

struct FuzzProgram {
  QTemporaryDir temp;
  forms::TestWindowSystem ws;
  reg::RegistryStore registry{temp.path() + QStringLiteral("/registry.sqlite")};
  Pb32Program program{ws, registry, temp.path() + QStringLiteral("/pb32.exe"), QString()};

  FuzzProgram() {
    if (!temp.isValid()) std::abort();
    program.AppDir = temp.path() + QStringLiteral("/");
  }

  // What the window system recorded of the last input: gone, so that a long
  // run does not grow with it.
  void forget() {
    ws.messages.clear();
    ws.unexpected.clear();
    ws.modalShown.clear();
  }

  // Makes bytes the program's data file and loads it as start-up does.
  DrawHistory::LoadResult load(const QByteArray& bytes) {
    forget();
    QFile f(program.AppDir + kDataFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
    f.close();
    return program.history.LoadDrawData(program.AppDir);
  }
};

inline FuzzProgram& fuzzProgram() {
  static FuzzProgram* p = new FuzzProgram;
  return *p;
}

}  // namespace fuzzing
