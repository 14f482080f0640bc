// Where the form kit puts a window that the program places: centred over
// another window as that one stands now, maximised or not, and never with its
// title bar outside the screen's work area.
#include "platform/forms/form.h"
#include "support/test_window_system.h"

#include <gtest/gtest.h>

namespace {

class PlainForm : public forms::Form {
 public:
  PlainForm(forms::WindowSystem& ws, forms::FormKind kind, QRectF designed)
      : forms::Form(ws, QStringLiteral("PlainForm"), kind), designed_(designed) {}

 protected:
  void design() override { move(designed_.left(), designed_.top(), designed_.width(), designed_.height()); }

 private:
  QRectF designed_;
};

// 1024 x 768 pixels are 15360 x 11520 twips.
TEST(WindowPlacement, ADialogCentresOverTheMainWindowAsItStandsNow) {
  struct Case {
    const char* what;
    QRect workArea;   // pixels; empty: the whole screen
    QRectF main;      // the main window's normal place, twips
    int mainState;
    double width;     // the dialog's
    double left, top;  // worked by hand
  };
  const Case cases[] = {
      // The main window shrunk to 200 x 110 pixels at (100, 100), then maximised:
      // the dialog centres on the screen, (15360 - 4800) / 2 and (11520 - 3600) / 2.
      {"maximised", {}, {1500, 1500, 3000, 1650}, forms::vbMaximized, 4800, 5280, 3960},
      // The same window in its normal state: 1500 + (3000 - 4800) / 2 and 1500 + (1650 - 3600) / 2.
      {"normal", {}, {1500, 1500, 3000, 1650}, forms::vbNormal, 4800, 600, 525},
      // A panel of 30 pixels at the top: the work area starts at 450 twips and is 11070 high.
      {"maximised below a panel", {0, 30, 1024, 738}, {1500, 1500, 3000, 1650}, forms::vbMaximized, 4800, 5280,
       450 + (11070 - 3600) / 2},
      // Centred over a small window in the corner it would stand at (-900, -975).
      {"left and above", {}, {0, 0, 3000, 1650}, forms::vbNormal, 4800, 0, 0},
      {"left and above a panel", {0, 30, 1024, 738}, {0, 0, 3000, 1650}, forms::vbNormal, 4800, 0, 450},
      // Right of the screen: its right edge comes to 15360; below it, its title bar comes to 11520 - 300.
      {"right and below", {}, {14000, 12500, 3000, 1650}, forms::vbNormal, 4800, 15360 - 4800, 11520 - 300},
      // Near the bottom, but with the whole title bar on the screen: it stays.
      {"low but inside", {}, {6000, 11000, 3000, 1650}, forms::vbNormal, 4800, 5100, 11000 - 975},
      // Wider than the screen: it starts at the screen's left edge.
      {"wider than the screen", {}, {1500, 1500, 3000, 1650}, forms::vbMaximized, 20000, 0, 3960},
  };
  for (const Case& c : cases) {
    forms::TestWindowSystem ws;
    if (!c.workArea.isNull()) ws.setWorkArea(c.workArea);
    PlainForm main(ws, forms::FormKind::MdiParent, c.main);
    main.load();
    main.setWindowState(c.mainState);
    PlainForm dialog(ws, forms::FormKind::Dialog, {0, 0, c.width, 3600});
    dialog.centerOver(main);
    EXPECT_EQ(dialog.left(), c.left) << c.what;
    EXPECT_EQ(dialog.top(), c.top) << c.what;
    EXPECT_EQ(dialog.width(), c.width) << c.what;
    // The main window keeps its normal place for when it is restored.
    EXPECT_EQ(main.left(), c.main.left()) << c.what;
    EXPECT_EQ(main.width(), c.main.width()) << c.what;
  }
}

TEST(WindowPlacement, AWindowNotYetLoadedCentresWithItsDesignedSize) {
  forms::TestWindowSystem ws;
  PlainForm main(ws, forms::FormKind::MdiParent, {0, 0, 15360, 11520});
  main.load();
  PlainForm dialog(ws, forms::FormKind::Dialog, {0, 0, 6000, 3000});
  dialog.centerOver(main);
  EXPECT_EQ(dialog.left(), (15360 - 6000) / 2);
  EXPECT_EQ(dialog.top(), (11520 - 3000) / 2);
}

TEST(WindowPlacement, OnlyWindowsOfTheirOwnAreKeptOnTheScreen) {
  forms::TestWindowSystem ws;
  PlainForm dialog(ws, forms::FormKind::Dialog, {-5000, -5000, 4800, 3600});
  dialog.keepTitleBarOnScreen();
  EXPECT_EQ(dialog.left(), 0);
  EXPECT_EQ(dialog.top(), 0);
  PlainForm main(ws, forms::FormKind::MdiParent, {-5000, 20000, 9000, 7000});
  main.keepTitleBarOnScreen();
  EXPECT_EQ(main.left(), 0);
  EXPECT_EQ(main.top(), 11520 - 300);
  // A child window lives in the main window's area, which scrolls to it.
  PlainForm child(ws, forms::FormKind::MdiChild, {-5000, -5000, 4800, 3600});
  child.load();
  child.keepTitleBarOnScreen();
  EXPECT_EQ(child.left(), -5000);
  EXPECT_EQ(child.top(), -5000);
  // A window inside is left where it is.
  PlainForm inside(ws, forms::FormKind::Dialog, {10, 20, 4800, 3600});
  inside.keepTitleBarOnScreen();
  EXPECT_EQ(inside.left(), 10);
  EXPECT_EQ(inside.top(), 20);
}

TEST(WindowPlacement, AMaximisedWindowStandsOnTheWorkArea) {
  forms::TestWindowSystem ws;
  ws.setWorkArea({0, 30, 1024, 738});
  PlainForm main(ws, forms::FormKind::MdiParent, {1500, 1500, 3000, 1650});
  main.load();
  EXPECT_EQ(main.currentGeometry(), QRectF(1500, 1500, 3000, 1650));
  main.setWindowState(forms::vbMaximized);
  EXPECT_EQ(main.currentGeometry(), QRectF(0, 450, 15360, 11070));
  main.setWindowState(forms::vbMinimized);
  EXPECT_EQ(main.currentGeometry(), QRectF(1500, 1500, 3000, 1650));
}

}  // namespace
