#pragma once
// The help viewer: a window of our own on the program's help file, with the
// commands the program sends (contents, keyword index, how to use help, quit).

#include <QString>
#include <memory>

class QWidget;

namespace qtface {

class HelpViewer {
 public:
  HelpViewer();
  ~HelpViewer();
  // command: HELP_FINDER, HELP_PARTIALKEY, HELP_HELPONHELP or HELP_QUIT.
  void command(const QString& helpFile, int command, const QString& data);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace qtface
