#pragma once
// ﾊﾞｰｼﾞｮﾝ情報: placeholder window until its own work fills it in.

#include "app/program.h"
#include "platform/forms/form.h"

class VersionForm : public forms::Form {
 public:
  explicit VersionForm(Program& program)
      : forms::Form(program.ws, QStringLiteral("VersionForm"), forms::FormKind::Dialog), p(program) {}

 protected:
  void design() override;

 private:
  Program& p;
};
