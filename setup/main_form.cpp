#include "setup/main_form.h"

#include "setup/change_f_form.h"
#include "setup/set_up_form.h"
#include "setup/welcome_form.h"

namespace setup {

void MainForm::design() {
  setSizable(false);
  const QSize screen = p.ws.screenSize();
  const double width = screen.width() * p.ws.twipsPerPixelX();
  const double height = screen.height() * p.ws.twipsPerPixelY();
  move(0, 0, width, height);

  // Drawn first, so that they lie below the name.
  for (int i = 0; i < kBands; ++i) {
    auto& band = add(BackBand, i, nullptr);
    const int blue = 160 - 160 * i / kBands;
    band.setFillStyle(0);
    band.setFillColor(forms::rgb(0, 0, blue));
    band.setBorderColor(forms::rgb(0, 0, blue));
    // Each band overlaps the next by a twip or two, so no seam shows between them.
    band.move(0, height * i / kBands, width, height / kBands + 30);
  }

  const forms::Font nameFont{QStringLiteral("ＭＳ Ｐ明朝"), 36, true};
  auto& shadow = add(Label, 2, nullptr);
  auto& name = add(Label, 0, nullptr);
  for (forms::Label* l : {&shadow, &name}) {
    l->setBackStyle(0);
    l->setFont(nameFont);
  }
  shadow.setForeColor(forms::rgb(128, 128, 128));
  shadow.move(300, 300, 18555, 1395);
  name.setForeColor(forms::colors::White);
  name.move(240, 240, 17415, 975);
}

void MainForm::Form_Load() {
  Label(0).setCaption(kSoftName);
  Label(2).setCaption(kSoftName);
}

void MainForm::Form_Unload(int& Cancel) {
  p.changeFForm().unload();
  p.setUpForm().unload();
  p.welcomeForm().unload();
}

}  // namespace setup
