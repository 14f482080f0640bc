// Message boxes and input boxes of the Qt window system: the icon and buttons
// of each style number, the default title, line feeds as line breaks, and the
// answers of the buttons, Escape and the close box.
#include "platform/qt/qt_window_system.h"
#include "qt/qt_test_app.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

using B = QMessageBox;

// A style number is a sum of a button set, an icon and a default button: 17 is 16 for the stop
// icon plus 1 for OK and Cancel.
TEST(MsgBoxLook, StyleNumbersGiveTheirIconAndButtons) {
  struct Case {
    int style;
    QMessageBox::Icon icon;
    // Each button with the number msgBox returns for it.
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    // Counted from 0 in the order of the buttons, so 1 means the second.
    int defaultButton;
    // What Escape or the close box gives: Cancel's number if there is a Cancel, OK's if OK stands
    // alone, and 0 for Yes and No, where neither button stands for it.
    int escapeAnswer;
  };
  const Case cases[] = {
      {0, B::NoIcon, {{B::Ok, 1}}, 0, 1},
      {1, B::NoIcon, {{B::Ok, 1}, {B::Cancel, 2}}, 0, 2},
      {16, B::Critical, {{B::Ok, 1}}, 0, 1},
      {17, B::Critical, {{B::Ok, 1}, {B::Cancel, 2}}, 0, 2},
      {48, B::Warning, {{B::Ok, 1}}, 0, 1},
      {64, B::Information, {{B::Ok, 1}}, 0, 1},
      // 4 + 32 + 256: Yes and No, the question icon, No the default.
      {292, B::Question, {{B::Yes, 6}, {B::No, 7}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const qtface::MsgBoxLook look = qtface::msgBoxLook(c.style);
    EXPECT_EQ(look.icon, c.icon);
    EXPECT_EQ(look.buttons, c.buttons);
    EXPECT_EQ(look.defaultButton, c.defaultButton);
    EXPECT_EQ(look.escapeAnswer, c.escapeAnswer);
  }
}

class MessageBoxTest : public ::testing::Test {
 protected:
  qtface::QtWindowSystem ws;
  // Static, so that the lambdas in the table of cases can call it without capturing the fixture.
  static void press(QWidget& w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }
};

TEST_F(MessageBoxTest, TheDisclaimersBoxHasTheStopIconOkAndCancel) {
  QString title, text;
  QMessageBox::Icon icon = B::NoIcon;
  QStringList buttons;
  // Has to be set up before msgBox, which does not return until the box is answered; the zero
  // timer then fires inside the box's own event loop. The values are copied out because the box is
  // not at hand after the call.
  whenShown<QMessageBox>([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    icon = box.icon();
    for (QAbstractButton* b : box.buttons()) buttons << b->text();
    // Cancel is clicked rather than OK, so the answer shows which button was used.
    box.button(B::Cancel)->click();
  });
  const int answer = ws.msgBox(QStringLiteral("一行目\n二行目\n"), 17, forms::kAppTitle);
  EXPECT_EQ(answer, forms::vbCancel);
  EXPECT_EQ(title, QStringLiteral("Pelbrook32"));
  EXPECT_EQ(text, QStringLiteral("一行目\n二行目\n"));
  EXPECT_EQ(icon, B::Critical);
  EXPECT_EQ(buttons, (QStringList{"OK", "キャンセル"}));
}

TEST_F(MessageBoxTest, AnswersOfButtonsEscapeAndTheCloseBox) {
  struct Case {
    int style;
    std::function<void(QMessageBox&)> player;
    int answer;
  };
  const Case cases[] = {
      {1, [](QMessageBox& b) { b.button(B::Ok)->click(); }, forms::vbOK},
      {1, [](QMessageBox& b) { press(b, Qt::Key_Escape); }, forms::vbCancel},
      {17, [](QMessageBox& b) { b.close(); }, forms::vbCancel},
      {48, [](QMessageBox& b) { press(b, Qt::Key_Escape); }, forms::vbOK},
      {0, [](QMessageBox& b) { b.close(); }, forms::vbOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // The timer behind whenShown fires once, so each case needs its own before its box opens.
    whenShown<QMessageBox>(c.player);
    EXPECT_EQ(ws.msgBox(QStringLiteral("確認"), c.style, forms::kAppTitle), c.answer);
  }
}

TEST_F(MessageBoxTest, AGivenTitleReplacesTheDefault) {
  QString title;
  QMessageBox::Icon icon = B::NoIcon;
  whenShown<QMessageBox>([&](QMessageBox& box) {
    title = box.windowTitle();
    icon = box.icon();
    box.button(B::Ok)->click();
  });
  // Style 48 has the warning icon and a lone OK, the button the player clicks to let this call
  // return.
  ws.msgBox(QStringLiteral("注意"), 48, QStringLiteral("電卓"));
  EXPECT_EQ(title, QStringLiteral("電卓"));
  EXPECT_EQ(icon, B::Warning);
}

TEST_F(MessageBoxTest, AnInputBoxGivesTheTypedTextOrNothingForCancel) {
  QString label, shownDefault;
  whenShown<QInputDialog>([&](QInputDialog& d) {
    label = d.labelText();
    // Read before the new value is set, since both share the same field.
    shownDefault = d.textValue();
    d.setTextValue(QStringLiteral("7055"));
    d.accept();
  });
  EXPECT_EQ(ws.inputBox(QStringLiteral("回号"), forms::kAppTitle, QStringLiteral("1")), QStringLiteral("7055"));
  EXPECT_EQ(label, QStringLiteral("回号"));
  EXPECT_EQ(shownDefault, QStringLiteral("1"));

  whenShown<QInputDialog>([](QInputDialog& d) {
    // Text is entered before the box is rejected, to show that Cancel drops it.
    d.setTextValue(QStringLiteral("typed"));
    d.reject();
  });
  EXPECT_EQ(ws.inputBox(QStringLiteral("回号"), forms::kAppTitle, QString()), QString());
}

}  // namespace
