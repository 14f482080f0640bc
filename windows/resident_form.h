#pragma once
// The nine always-open child windows share one close rule: while
// WindowsLocked is set they refuse to close, with CloseRefusedMessage, and the
// player can minimise them instead.

#include "windows/program.h"
#include "platform/forms/form.h"

inline const QString CloseRefusedMessage =
    QStringLiteral("このｳｨﾝﾄﾞｳは、消すことが出来ません。\n邪魔でしたら、ｱｲｺﾝ化しておいてください｡");

class ResidentForm : public forms::Form {
 public:
  ResidentForm(Program& program, QString name) : forms::Form(program.ws, std::move(name), forms::FormKind::MdiChild), p(program) {}

  void Form_Unload(int& Cancel) override {
    if (p.WindowsLocked == 1) {
      p.ws.msgBox(CloseRefusedMessage, forms::vbExclamation);
      Cancel = 1;
    }
  }

 protected:
  Program& p;
};
