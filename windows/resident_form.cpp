/*
 * Vetoes an unload while WindowsLocked is exactly 1; otherwise Cancel keeps the value the caller
 * passed in.
 */
#include "windows/resident_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"

ResidentForm::ResidentForm(Program& program, QString name)
    : forms::Form(program.ws, std::move(name), forms::FormKind::MdiChild), p(program) {}

void ResidentForm::Form_Unload(int& Cancel) {
  if (p.WindowsLocked == 1) {
    p.ws.msgBox(CloseRefusedMessage, forms::vbExclamation);
    Cancel = 1;
  }
}
