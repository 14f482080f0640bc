#pragma once
// The backdrop: fills the screen behind the installer's screens for the
// whole run, with the product name and its shadow. Unloading it ends the
// installer.

#include "setup/setup_program.h"
#include "platform/forms/form.h"

namespace setup {

class MainForm : public forms::Form {
 public:
  explicit MainForm(SetupProgram& program)
      : forms::Form(program.ws, QStringLiteral("MainForm"), forms::FormKind::Dialog), p(program) {}

  // 0 the name in white, 2 its grey shadow.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  // The bands of the background, dark blue at the top fading to black.
  forms::ControlArray<forms::Shape> BackBand{this, QStringLiteral("BackBand")};
  static constexpr int kBands = 24;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 protected:
  void design() override;

 private:
  SetupProgram& p;
};

}  // namespace setup
