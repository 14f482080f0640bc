/*
 * Holds the load, close-box and layout code that a derived screen such as the welcome screen
 * inherits, calling the layout helpers from its design().
 */
#include "setup/setup_screen.h"

#include "setup/main_form.h"

namespace setup {

void SetupScreen::Form_Load() { centerOver(p.mainForm()); }

void SetupScreen::Form_QueryUnload(int& Cancel, int UnloadMode) {
  if (UnloadMode != forms::vbFormControlMenu) return;
  // Set before cancel() runs, so the quit question decides what happens, not the close box.
  Cancel = 1;
  cancel();
}

void SetupScreen::fixClientArea(double width, double height) {
  setSizable(false);
  setClientSize(width, height);
  // A 7560 x 4620 client area gives 7650 x 4980 here.
  move(0, 0, width + kFrameWidth, height + kFrameHeight);
}

void SetupScreen::addRule(forms::ControlArray<forms::Line>& line, double right, double y) {
  auto& grey = add(line, 0, nullptr);
  grey.setBorderColor(forms::rgb(128, 128, 128));
  grey.setPoints(120, y, right, y);
  auto& white = add(line, 1, nullptr);
  white.setBorderColor(forms::colors::White);
  white.setPoints(120, y + 15, right, y + 15);
}

}  // namespace setup
