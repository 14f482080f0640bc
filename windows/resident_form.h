#pragma once
// The nine always-open child windows share one close rule: while
// WindowsLocked is set they refuse to close, with CloseRefusedMessage, and the
// player can minimise them instead.

#include "platform/forms/form.h"

#include <QString>

class Program;

inline const QString CloseRefusedMessage =
    QStringLiteral("このｳｨﾝﾄﾞｳは、消すことが出来ません。\n邪魔でしたら、ｱｲｺﾝ化しておいてください｡");

class ResidentForm : public forms::Form {
 public:
  ResidentForm(Program& program, QString name);

  void Form_Unload(int& Cancel) override;

 protected:
  Program& p;
};
