// The Qt face of the form kit on the offscreen platform: every control kind
// as its widget at its pixel geometry, user input into the models and their
// handlers, model changes into the widgets, the MDI frame, its close boxes,
// window states and the window list.
#include "platform/forms/form.h"
#include "platform/qt/qt_window_system.h"
#include "qt/qt_test_app.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

using forms::Property;

// A window with one or more controls of every kind, at twips that are whole
// pixels at 96 dpi (15 twips a pixel).
class SampleForm : public forms::Form {
 public:
  // The constructor only names the form and its kind. The controls come into being in design(), so
  // indexing an array such as Text(0) is possible only after that has run.
  explicit SampleForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("SampleForm"), forms::FormKind::Dialog) {}

  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlArray<forms::TextBox> Text{this, QStringLiteral("Text")};
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  forms::ControlArray<forms::OptionButton> Option{this, QStringLiteral("Option")};
  forms::ControlArray<forms::CheckBox> Check{this, QStringLiteral("Check")};
  forms::ControlArray<forms::CommandButton> Command{this, QStringLiteral("Command")};
  forms::ControlArray<forms::PictureBox> Picture{this, QStringLiteral("Picture")};
  forms::ControlArray<forms::Shape> Shape{this, QStringLiteral("Shape")};
  forms::ControlArray<forms::Line> Line{this, QStringLiteral("Line")};
  forms::ControlRef<forms::ScrollBar> Scroll{this, QStringLiteral("Scroll")};
  forms::ControlArray<forms::ComboBox> Combo{this, QStringLiteral("Combo")};
  forms::ControlRef<forms::Timer> Timer1{this, QStringLiteral("Timer1")};

  QStringList calls;  // the handlers that ran, in order
  // Key codes and characters as they arrive, recorded before a handler swallows or replaces them,
  // so the lists show what the renderer delivered.
  std::vector<int> keyDowns, keyPresses, keyUps;
  int swallowAtKeyDown = 0;   // a key code that key-down swallows
  int swallowAtKeyPress = 0;  // a character that key-press swallows
  // The first character is exchanged for the second. The default pair turns 0 into 0 and so
  // changes nothing.
  std::pair<int, int> replaceAtKeyPress{0, 0};

 protected:
  void design() override {
    setCaption(QStringLiteral("見本"));
    // The order is left, top, width, height. Divided by 15 this is a window at (100, 100) of 500 x
    // 300 pixels.
    move(1500, 1500, 7500, 4500);
    auto& heading = add(Label, 0, nullptr);
    heading.move(150, 300, 1500, 240);
    heading.setCaption(QStringLiteral("見出し"));
    heading.setFont({QStringLiteral("ＭＳ ゴシック"), 9});
    heading.onClick = [this] { calls << QStringLiteral("Label_Click"); };
    designText();
    designOptions();
    auto& check = add(Check, 0, nullptr);
    check.move(150, 2100, 1800, 300);
    check.onClick = [this] { calls << QStringLiteral("Check_Click"); };
    auto& command = add(Command, 0, nullptr);
    command.move(150, 2550, 1200, 450);
    command.setCaption(QStringLiteral("実行"));
    command.onClick = [this] { calls << QStringLiteral("Command_Click"); };
    auto& picture = add(Picture, 0, nullptr);
    picture.move(5100, 150, 1500, 1500);
    // The border takes room inside the picture box, so the label placed in it at 150 twips, 10
    // pixels, shows at pixel 12 of the outer widget.
    picture.setBorderStyle(1);
    add(Label, 1, &picture).move(150, 150, 900, 300);
    auto& shape = add(Shape, 0, nullptr);
    shape.move(5100, 1800, 750, 450);
    shape.setFillStyle(0);
    shape.setFillColor(forms::colors::Blue);
    auto& line = add(Line, 0, nullptr);
    // Takes two end points, unlike move: from pixel (10, 210) to (110, 250).
    line.setPoints(150, 3150, 1650, 3750);
    line.setBorderColor(forms::colors::Red);
    auto& scroll = add(Scroll, nullptr, forms::ScrollBar::Orientation::Horizontal);
    scroll.move(2400, 3000, 2400, 255);
    scroll.setMax(10);
    scroll.onChange = [this] { calls << QStringLiteral("Scroll_Change %1").arg(Scroll->value()); };
    for (int i = 0; i < 2; ++i) {
      auto& combo = add(Combo, i, nullptr);
      combo.move(5100, 2400 + 450 * i, 1500, 300);
      // Style 0 has an edit field and style 2 only the list; the geometry test checks this
      // difference.
      combo.setStyle(i == 0 ? 0 : 2);
      combo.addItem(QStringLiteral("一"));
      combo.addItem(QStringLiteral("二"));
    }
    add(Timer1, nullptr);
  }

 private:
  void designText() {
    auto& one = add(Text, 0, nullptr);
    one.move(150, 600, 1200, 300);
    one.onChange = [this] { calls << QStringLiteral("Text_Change ") + Text(0).text(); };
    one.onKeyDown = [this](int& code, int) {
      keyDowns.push_back(code);
      if (code == swallowAtKeyDown) code = 0;
    };
    one.onKeyPress = [this](int& ascii) {
      keyPresses.push_back(ascii);
      if (ascii == swallowAtKeyPress) ascii = 0;
      if (ascii == replaceAtKeyPress.first) ascii = replaceAtKeyPress.second;
    };
    one.onKeyUp = [this](int& code, int) { keyUps.push_back(code); };
    auto& code = add(Text, 2, nullptr);
    code.move(1500, 600, 600, 300);
    code.setMaxLength(3);
    auto& memo = add(Text, 1, nullptr);
    memo.setMultiLine(true);
    memo.setScrollBars(2);
    memo.move(150, 1050, 1800, 900);
  }
  void designOptions() {
    for (int f = 0; f < 2; ++f) {
      auto& frame = add(Frame, f, nullptr);
      frame.move(2400, 150 + 1350 * f, 2400, 1200);
      for (int k = 0; k < 2; ++k) {
        const int i = 2 * f + k;
        auto& o = add(Option, i, &frame);
        o.move(150, 300 + 450 * k, 1800, 300);
        o.onClick = [this, i] { calls << QStringLiteral("Option_Click %1").arg(i); };
      }
    }
    // A label of the default colours, without a caption, right of the options.
    add(Label, 2, &Frame(0)).move(2010, 300, 300, 600);
  }
};

// The main window: a Window menu with the window list under its first item,
// and a File menu.
class SampleMain : public forms::Form {
 public:
  explicit SampleMain(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("SampleMain"), forms::FormKind::MdiParent) {
    // Set in the constructor, not in design(), so it is in place before the window is built.
    onMouseDown = [this](int b, int s, double x, double y) { mouseDowns.push_back({b, s, x, y}); };
  }
  forms::ControlArray<forms::Menu> TopMenu{this, QStringLiteral("TopMenu")};
  forms::ControlArray<forms::Menu> SMF{this, QStringLiteral("SMF")};
  forms::ControlArray<forms::Menu> SMW{this, QStringLiteral("SMW")};
  QStringList calls;
  struct MouseDown {
    int button, shift;
    double x, y;
  };
  std::vector<MouseDown> mouseDowns;

 protected:
  void design() override {
    setCaption(QStringLiteral("Pelbrook32"));
    move(0, 0, 12000, 9000);
    add(TopMenu, 0, nullptr).setCaption(QStringLiteral("ﾌｧｲﾙ(&F)"));
    add(SMF, 0, &TopMenu(0)).setCaption(QStringLiteral("ﾃﾞｰﾀの追加(&A)"));
    // Indexes may have gaps: the second top menu is number 10, and its items name it as their
    // parent.
    add(TopMenu, 10, nullptr).setCaption(QStringLiteral("ｳｨﾝﾄﾞｳ(&W)"));
    // A caption of a single "-" makes the item a separator.
    const char16_t* items[] = {u"ｱｸﾃｨﾌﾞｳｨﾝﾄﾞｳ(&A)", u"-", u"全ｳｨﾝﾄﾞｳを標準化(&C)"};
    for (int i = 0; i < 3; ++i) {
      auto& m = add(SMW, i, &TopMenu(10));
      m.setCaption(QString::fromUtf16(items[i]));
      m.onClick = [this, i] { calls << QStringLiteral("SMW_Click %1").arg(i); };
    }
    SMF(0).onClick = [this] { calls << QStringLiteral("SMF_Click 0"); };
    // Marks the item under which the renderer lists the open child windows.
    SMW(0).setWindowList(true);
  }
  // The cancel argument is left alone, so the window agrees to close. The mode tells who asked;
  // the user's close box gives 0.
  void Form_QueryUnload(int&, int mode) override { calls << QStringLiteral("QueryUnload %1").arg(mode); }
  void Form_Unload(int&) override { calls << QStringLiteral("Unload"); }
};

class SampleChild : public forms::Form {
 public:
  SampleChild(forms::WindowSystem& ws, const QString& name, double left)
      : forms::Form(ws, name, forms::FormKind::MdiChild), left_(left) {}
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  int cancelClose = 0;
  int unloadCalls = 0;

 protected:
  void design() override {
    // The tests create this class under several names; "One" gets the first caption and the others
    // share the second.
    setCaption(name() == QStringLiteral("One") ? QStringLiteral("出現率") : QStringLiteral("過去の予想"));
    // left_ is set by this class's constructor, so design() must not run until construction is
    // complete.
    move(left_, 450, 3000, 2250);
    add(Label, 0, nullptr).move(150, 150, 1500, 300);
  }
  // A value other than 0 refuses the unload and keeps the window open. The call is counted either
  // way.
  void Form_Unload(int& Cancel) override {
    ++unloadCalls;
    Cancel = cancelClose;
  }

 private:
  double left_;
};

// Sends a full stroke, press and release, directly to the widget. Both are handled before this
// returns, so the models can be checked straight away.
void sendKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  // The second button argument is the set still held down. Qt reports it as it stands after the
  // event, so it is empty for a release.
  QMouseEvent e(type, at, w->mapToGlobal(at), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class RendererTest : public ::testing::Test {
 protected:
  // The window system is declared before the form that refers to it, so it is built first and
  // destroyed last.
  qtface::QtWindowSystem ws;
  SampleForm form{ws};
  qtface::FormRenderer& r() { return ws.renderer(); }
  template <class W>
  W* widget(forms::Control& c) {
    // Gives null when the control's widget is of another class than the one asked for.
    return qobject_cast<W*>(r().widgetOf(c));
  }
  void SetUp() override {
    // All pixel numbers in these tests come from 15 twips to the pixel, so at another screen
    // resolution the test stops here.
    ASSERT_EQ(ws.twipsPerPixelX(), 15);
    form.show();
  }
  void TearDown() override { form.unload(); }
};

TEST_F(RendererTest, EveryControlKindIsItsWidgetAtItsPixelGeometry) {
  struct Case {
    forms::Control* control;
    const char* widgetClass;
    QRect geometry;  // in its container
    forms::Control* container;
  };
  const Case cases[] = {
      {&form.Label(0), "QLabel", {10, 20, 100, 16}, nullptr},
      {&form.Text(0), "QLineEdit", {10, 40, 80, 20}, nullptr},
      {&form.Text(1), "QPlainTextEdit", {10, 70, 120, 60}, nullptr},
      {&form.Frame(0), "QGroupBox", {160, 10, 160, 80}, nullptr},
      {&form.Option(1), "QRadioButton", {10, 50, 120, 20}, &form.Frame(0)},
      {&form.Option(2), "QRadioButton", {10, 20, 120, 20}, &form.Frame(1)},
      {&form.Check(0), "QCheckBox", {10, 140, 120, 20}, nullptr},
      {&form.Command(0), "QPushButton", {10, 170, 80, 30}, nullptr},
      {&form.Picture(0), "QFrame", {340, 10, 100, 100}, nullptr},
      // Inside the picture box's two-pixel border.
      {&form.Label(1), "QLabel", {12, 12, 60, 20}, &form.Picture(0)},
      {&form.Shape(0), "QWidget", {340, 120, 50, 30}, nullptr},
      {&*form.Scroll, "QScrollBar", {160, 200, 160, 17}, nullptr},
      {&form.Combo(0), "QComboBox", {340, 160, 100, 20}, nullptr},
      {&form.Combo(1), "QComboBox", {340, 190, 100, 20}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->name().toStdString() + " " + std::to_string(c.control->index()));
    QWidget* w = r().widgetOf(*c.control);
    ASSERT_NE(w, nullptr);
    // A class derived from the named one passes too, so the renderer is free to use its own
    // subclasses.
    EXPECT_TRUE(w->inherits(c.widgetClass)) << w->metaObject()->className();
    EXPECT_EQ(w->geometry(), c.geometry);
    // A control without a container sits in the form's client widget, and one in a frame or
    // picture box sits in that container's widget.
    QWidget* parent = c.container ? r().widgetOf(*c.container) : r().clientOf(form);
    EXPECT_EQ(w->parentWidget(), parent);
  }
  EXPECT_TRUE(widget<QComboBox>(form.Combo(0))->isEditable());
  EXPECT_FALSE(widget<QComboBox>(form.Combo(1))->isEditable());
  EXPECT_EQ(widget<QLabel>(form.Label(0))->font().family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(widget<QLabel>(form.Label(0))->text(), QStringLiteral("見出し"));
  EXPECT_EQ(widget<QPushButton>(form.Command(0))->text(), QStringLiteral("実行"));

  // The window: a dialog at (100, 100) on the screen, 500 x 300 with its frame.
  auto* dialog = qobject_cast<QDialog*>(r().windowOf(form));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("見本"));
  EXPECT_EQ(dialog->frameGeometry().topLeft(), QPoint(100, 100));
  EXPECT_EQ(dialog->frameGeometry().size(), QSize(500, 300));
}

TEST_F(RendererTest, ShapesAndLinesPaintWhereTheModelPutsThem) {
  // Grabbing paints the widget and its children into an image, so the check doesn't depend on what
  // the screen shows.
  const QImage image = r().clientOf(form)->grab().toImage();
  // The line runs from (10, 210) to (110, 250): its middle is red.
  EXPECT_EQ(QColor(image.pixel(60, 230)), QColor(Qt::red));
  // The same column 15 pixels higher: the line is slanted and doesn't fill its bounding box.
  EXPECT_NE(QColor(image.pixel(60, 215)), QColor(Qt::red));
  // The shape fills (340, 120)-(390, 150) in blue inside its black border.
  EXPECT_EQ(QColor(image.pixel(365, 135)), QColor(Qt::blue));
  // The left edge belongs to the border, whose colour design() didn't set.
  EXPECT_EQ(QColor(image.pixel(340, 135)), QColor(Qt::black));
  EXPECT_NE(QColor(image.pixel(395, 135)), QColor(Qt::blue));
}

TEST_F(RendererTest, ClicksRunTheModelsHandlers) {
  widget<QPushButton>(form.Command(0))->click();
  widget<QCheckBox>(form.Check(0))->click();
  QLabel* label = widget<QLabel>(form.Label(0));
  // A label has no click() of its own, so the click is made of a press and a release at the same
  // point.
  sendMouse(label, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
  sendMouse(label, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
  widget<QRadioButton>(form.Option(1))->click();
  // An option already selected runs nothing when clicked again.
  widget<QRadioButton>(form.Option(1))->click();
  EXPECT_EQ(form.calls, (QStringList{"Command_Click", "Check_Click", "Label_Click", "Option_Click 1"}));
  EXPECT_EQ(form.Check(0).value(), 1);
  EXPECT_TRUE(form.Option(1).value());

  // A disabled control's widget is disabled and runs nothing.
  form.Command(0).setEnabled(false);
  EXPECT_FALSE(r().widgetOf(form.Command(0))->isEnabled());
  // A programmatic click on a disabled button does nothing, so the number of calls stays at 4.
  widget<QPushButton>(form.Command(0))->click();
  EXPECT_EQ(form.calls.size(), 4);
}

TEST_F(RendererTest, ModelChangesShowInTheWidgets) {
  form.Label(0).setCaption(QStringLiteral("新しい見出し"));
  form.Command(0).setCaption(QStringLiteral("中止"));
  form.Frame(0).setCaption(QStringLiteral("ゲーム"));
  form.Text(0).setText(QStringLiteral("123"));
  // The model's text breaks lines with "\r\n", while the Qt editor holds "\n"; the check below
  // shows the conversion.
  form.Text(1).setText(QStringLiteral("一行目\r\n二行目"));
  form.Label(0).move(300, 450, 1500, 240);
  form.Option(2).move(150, 150, 1800, 300);
  form.Check(0).setVisible(false);
  form.setCaption(QStringLiteral("別の見本"));
  form.move(3000, 1500, 6000, 4500);

  EXPECT_EQ(widget<QLabel>(form.Label(0))->text(), QStringLiteral("新しい見出し"));
  EXPECT_EQ(widget<QPushButton>(form.Command(0))->text(), QStringLiteral("中止"));
  EXPECT_EQ(widget<QGroupBox>(form.Frame(0))->title(), QStringLiteral("ゲーム"));
  EXPECT_EQ(widget<QLineEdit>(form.Text(0))->text(), QStringLiteral("123"));
  EXPECT_EQ(widget<QPlainTextEdit>(form.Text(1))->toPlainText(), QStringLiteral("一行目\n二行目"));
  EXPECT_EQ(r().widgetOf(form.Label(0))->geometry(), QRect(20, 30, 100, 16));
  // Relative to its frame, not to the window: 150 / 15 is 10 in both directions.
  EXPECT_EQ(r().widgetOf(form.Option(2))->geometry(), QRect(10, 10, 120, 20));
  EXPECT_FALSE(r().widgetOf(form.Check(0))->isVisible());
  EXPECT_EQ(r().windowOf(form)->windowTitle(), QStringLiteral("別の見本"));
  // 3000, 1500, 6000 and 4500 twips divided by 15. The size is that of the window with its frame.
  EXPECT_EQ(r().windowOf(form)->frameGeometry(), QRect(200, 100, 400, 300));
  // A text set from code runs its change handler once; the widget's echo adds none.
  EXPECT_EQ(form.calls, (QStringList{"Text_Change 123"}));
}

TEST_F(RendererTest, ScrollBarsGoBothWays) {
  auto* bar = widget<QScrollBar>(*form.Scroll);
  EXPECT_EQ(bar->maximum(), 10);
  // Acts as a user's click on the arrow, so the value goes from the widget to the model and runs
  // the change handler.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.Scroll->value(), 1);
  EXPECT_EQ(form.calls, (QStringList{"Scroll_Change 1"}));
  // Now the other way, from the model to the widget.
  form.Scroll->setValue(7);
  EXPECT_EQ(bar->value(), 7);
  // A Max below Min leaves the bar nowhere to go.
  form.Scroll->setMin(5);
  // With Min 5 and Max 3 there is no range, and the bar is disabled until a later Max lies above
  // Min again.
  form.Scroll->setMax(3);
  EXPECT_FALSE(bar->isEnabled());
  form.Scroll->setMax(20);
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_EQ(bar->minimum(), 5);
  EXPECT_EQ(bar->maximum(), 20);
}

TEST_F(RendererTest, TypingRunsTheKeyHandlers) {
  QLineEdit* edit = widget<QLineEdit>(form.Text(0));
  // 'Y' is 89, the key code of the key whichever letter case is typed, while 'x' below is the
  // character 120. The two handlers get different numbers for the same key.
  form.swallowAtKeyDown = 'Y';
  form.swallowAtKeyPress = 'x';
  form.replaceAtKeyPress = {'b', 'B'};
  struct Key {
    int key;
    const char* text;
  };
  const Key keys[] = {{Qt::Key_1, "1"}, {Qt::Key_A, "a"}, {Qt::Key_X, "x"}, {Qt::Key_Y, "y"},
                      {Qt::Key_B, "b"}, {Qt::Key_Return, "\r"}, {Qt::Key_Backspace, "\b"}};
  for (const Key& k : keys) sendKey(edit, k.key, QString::fromLatin1(k.text));

  // Key-down gets the key codes; Y is swallowed there and never typed.
  EXPECT_EQ(form.keyDowns, (std::vector<int>{49, 65, 88, 89, 66, 13, 8}));
  // Six entries for seven keys: 89 swallowed at key-down leaves no character for Y.
  EXPECT_EQ(form.keyPresses, (std::vector<int>{49, 97, 120, 98, 13, 8}));
  EXPECT_EQ(form.keyUps, (std::vector<int>{49, 65, 88, 89, 66, 13, 8}));
  // "x" was swallowed at key-press, "b" typed as "B", Enter typed nothing,
  // Backspace took the "B" again.
  EXPECT_EQ(form.Text(0).text(), QStringLiteral("1a"));
  EXPECT_EQ(edit->text(), QStringLiteral("1a"));
  // Three letters change the text and Backspace changes it once more, so the last call repeats
  // "1a". Swallowed keys and Enter leave no entry.
  EXPECT_EQ(form.calls,
            (QStringList{"Text_Change 1", "Text_Change 1a", "Text_Change 1aB", "Text_Change 1a"}));
  // The caret is carried back into the model: after the two characters left.
  EXPECT_EQ(form.Text(0).selStart(), 2);
}

TEST_F(RendererTest, TheMaximumLengthStopsTypingButNotTheHandlers) {
  QLineEdit* edit = widget<QLineEdit>(form.Text(2));
  int presses = 0;
  form.Text(2).onKeyPress = [&](int&) { ++presses; };
  // The key is computed from the digit, so "3" gives Key_1 + 2, which is Key_3.
  for (const char* c : {"1", "2", "3", "4"}) sendKey(edit, Qt::Key_1 + (c[0] - '1'), QString::fromLatin1(c));
  EXPECT_EQ(form.Text(2).text(), QStringLiteral("123"));
  // The fourth key reached the handler although the box was full, so the limit is applied after
  // key-press.
  EXPECT_EQ(presses, 4);
  // The limit is the player's: code may set a longer text, and it shows whole.
  form.Text(2).setText(QStringLiteral("12345"));
  EXPECT_EQ(edit->text(), QStringLiteral("12345"));
  // A locked box takes no typing.
  form.Text(2).setLocked(true);
  EXPECT_TRUE(edit->isReadOnly());
  sendKey(edit, Qt::Key_9, QStringLiteral("9"));
  EXPECT_EQ(form.Text(2).text(), QStringLiteral("12345"));
}

TEST_F(RendererTest, LabelsShowAlignmentBorderBackAndColours) {
  forms::Label& l = form.Label(0);
  QLabel* label = widget<QLabel>(l);
  const std::pair<int, Qt::Alignment> alignments[] = {
      {0, Qt::AlignLeft}, {1, Qt::AlignRight}, {2, Qt::AlignHCenter}};
  for (const auto& [model, qt] : alignments) {
    l.setAlignment(model);
    // The label's alignment also holds a vertical part, which the mask removes before the
    // comparison.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, qt) << model;
  }
  l.setBorderStyle(1);
  EXPECT_EQ(label->frameShape(), QFrame::Panel);
  l.setBorderStyle(0);
  EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
  // Back style 1 paints the background colour and 0 leaves it transparent; autoFillBackground is
  // the Qt side of that switch.
  l.setBackStyle(1);
  l.setBackColor(forms::colors::White);
  l.setForeColor(forms::colors::Red);
  EXPECT_TRUE(label->autoFillBackground());
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
  l.setBackStyle(0);
  EXPECT_FALSE(label->autoFillBackground());
  // Family, size in points and bold. The family name is mapped to a font of the IPA set, so the
  // widget reports another name than the model was given.
  l.setFont({QStringLiteral("ＭＳ Ｐ明朝"), 12, true});
  EXPECT_EQ(label->font().family(), QStringLiteral("IPAPMincho"));
  EXPECT_EQ(label->font().pointSizeF(), 12);
  EXPECT_TRUE(label->font().bold());
}

// A label that keeps to a room draws a caption too wide for it, with a
// blank's gap, in the largest half-point size of its font that fits; other
// captions, and labels without a room, keep the designed size. IPAGothic
// gives a half-width character half an em: at 96 dpi a point is 4/3 pixel.
TEST_F(RendererTest, ACaptionWiderThanItsRoomShrinksToFitWithAGap) {
  forms::Label& l = form.Label(0);
  QLabel* label = widget<QLabel>(l);
  l.setAlignment(2);
  struct Case {
    double size;
    QString caption;
    double room;  // twips
    double drawn;  // points
  };
  const Case cases[] = {
      // "21" and a blank: 1.5 em of 12 px = 18 px, within 360 twips = 24 px.
      {9, QStringLiteral("21"), 360, 9},
      // "1234" and a blank: 2.5 em <= 24 px at 7.2 points or less.
      {9, QStringLiteral("1234"), 360, 7},
      // "12345" and a blank: 3 em <= 24 px at 6 points or less.
      {9, QStringLiteral("12345"), 360, 6},
      {7, QStringLiteral("12345"), 360, 6},
      // Twice the room, twice the size: 3 em <= 48 px at 12 points.
      {14, QStringLiteral("12345"), 720, 12},
      // Without a room the caption keeps its size whatever its width.
      {9, QStringLiteral("12345"), 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    SCOPED_TRACE(c.room);
    l.move(150, 300, 495, 240);
    l.setFont({QStringLiteral("ＭＳ ゴシック"), c.size});
    l.setFitWidth(c.room);
    l.setCaption(c.caption);
    EXPECT_EQ(label->font().pointSizeF(), c.drawn);
    EXPECT_EQ(label->font().family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(label->text(), c.caption);
  }
  // A shorter caption afterwards takes the designed size back.
  l.setFitWidth(360);
  l.setCaption(QStringLiteral("12345"));
  l.setCaption(QStringLiteral("7"));
  EXPECT_EQ(label->font().pointSizeF(), 9);
  // So does a label whose room is taken away.
  l.setCaption(QStringLiteral("12345"));
  l.setFitWidth(0);
  EXPECT_EQ(label->font().pointSizeF(), 9);
}

TEST_F(RendererTest, ALineLongerThanItsLabelShowsItsBeginning) {
  // Label 0 is 1500 x 240 twips, 100 pixels wide.
  forms::Label& l = form.Label(0);
  QLabel* label = widget<QLabel>(l);
  const QString longLine = QStringLiteral("0123456789").repeated(21);  // far wider than 100 pixels
  struct Case {
    int alignment;
    QString caption;
    Qt::Alignment shown;
  };
  const Case cases[] = {
      {2, longLine, Qt::AlignLeft},  {1, longLine, Qt::AlignLeft}, {0, longLine, Qt::AlignLeft},
      {2, QStringLiteral("12"), Qt::AlignHCenter}, {1, QStringLiteral("12"), Qt::AlignRight},
  };
  for (const Case& c : cases) {
    l.setAlignment(c.alignment);
    l.setCaption(c.caption);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.shown) << c.alignment << " " << c.caption.size();
    // The whole text stays the label's.
    EXPECT_EQ(label->text(), c.caption);
  }
  // A wider label that now holds the text goes back to its own alignment.
  l.setAlignment(2);
  l.setCaption(QStringLiteral("0123456789"));
  EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  l.setWidth(15.0 * 10);  // 10 pixels: too narrow now
  EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  l.setWidth(1500);
  EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(RendererTest, ADisabledControlShowsTheGreyedTextOfTheStyle) {
  struct Case {
    forms::Control* control;
    QPalette::ColorRole role;
  };
  const Case cases[] = {{&form.Label(0), QPalette::WindowText}, {&form.Command(0), QPalette::ButtonText},
                        {&form.Option(0), QPalette::WindowText}, {&form.Check(0), QPalette::WindowText},
                        {&form.Frame(0), QPalette::WindowText},  {&form.Text(0), QPalette::Text},
                        {&form.Combo(0), QPalette::Text}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->name().toStdString());
    c.control->setForeColor(forms::colors::Red);
    c.control->setEnabled(false);
    QWidget* w = r().widgetOf(*c.control);
    EXPECT_EQ(w->palette().color(QPalette::Active, c.role), QColor(Qt::red));
    EXPECT_EQ(w->palette().color(QPalette::Inactive, c.role), QColor(Qt::red));
    EXPECT_EQ(w->palette().color(QPalette::Disabled, c.role),
              QApplication::palette(w).color(QPalette::Disabled, c.role));
  }
  // On the screen: a black caption turns grey when its button is disabled.
  auto darkest = [&](forms::Control& c) {
    const QImage image = r().widgetOf(c)->grab().toImage();
    int least = 255;
    for (int y = 4; y < image.height() - 4; ++y)
      for (int x = 4; x < image.width() - 4; ++x) least = std::min(least, qGray(image.pixel(x, y)));
    return least;
  };
  form.Command(0).setForeColor(forms::colors::Black);
  form.Command(0).setEnabled(true);
  const int enabled = darkest(form.Command(0));
  form.Command(0).setEnabled(false);
  const int disabled = darkest(form.Command(0));
  EXPECT_LT(enabled, 40);
  EXPECT_GT(disabled, enabled + 64);
}

TEST_F(RendererTest, ALabelOfTheDefaultColoursShowsItsFramesFace) {
  QWidget* frame = r().widgetOf(form.Frame(0));
  QWidget* label = r().widgetOf(form.Label(2));
  ASSERT_EQ(label->parentWidget(), frame);
  const QImage image = frame->grab().toImage();
  // The label spans (134, 20)-(154, 60) of the frame; the frame's own face
  // lies just below it.
  EXPECT_EQ(QColor(image.pixel(144, 40)), QColor(image.pixel(144, 65)));
  // A back colour of its own still fills it.
  form.Label(2).setBackColor(forms::colors::White);
  EXPECT_EQ(QColor(frame->grab().toImage().pixel(144, 40)), QColor(Qt::white));
}

TEST_F(RendererTest, AnOpaqueLabelOutsideAFrameCoversWhatLiesBelowIt) {
  // A caption drawn over a line, as a frame made of a rectangle and a label
  // in a picture is, hides the line in the face colour; inside a real frame
  // the frame's face shows through instead (the test above).
  struct Case {
    forms::Label* label;
    int backStyle;
    bool fills;
  };
  const Case cases[] = {{&form.Label(0), 1, true},   // on the window
                        {&form.Label(1), 1, true},   // in a picture
                        {&form.Label(0), 0, false},  // transparent
                        {&form.Label(1), 0, false},
                        {&form.Label(2), 1, false}};  // in a frame
  for (const Case& c : cases) {
    c.label->setBackStyle(c.backStyle);
    QLabel* label = widget<QLabel>(*c.label);
    EXPECT_EQ(label->autoFillBackground(), c.fills) << c.label->index() << " " << c.backStyle;
    const QImage image = label->grab().toImage();
    if (c.fills) {
      EXPECT_EQ(QColor(image.pixel(label->width() - 2, label->height() - 2)), QApplication::palette(label->parentWidget()).color(QPalette::Window))
          << c.label->index();
    }
  }
}

TEST_F(RendererTest, AnAmpersandInALabelUnderlinesTheAccessKey) {
  struct Case {
    const char16_t* caption;
    const char16_t* shown;
    const char16_t* underlined;
  };
  const Case cases[] = {{u" 印刷(&P)", u" 印刷(P)", u"P"}, {u"A&&B", u"A&B", u""}, {u"終了", u"終了", u""},
                        {u"&x < 1", u"x < 1", u"x"}};
  QLabel* label = widget<QLabel>(form.Label(0));
  for (const Case& c : cases) {
    const QString caption = QString::fromUtf16(c.caption);
    SCOPED_TRACE(caption.toStdString());
    form.Label(0).setCaption(caption);
    QTextDocument doc;
    if (label->textFormat() == Qt::RichText)
      doc.setHtml(label->text());
    else
      doc.setPlainText(label->text());
    EXPECT_EQ(doc.toPlainText().replace(QChar::Nbsp, u' '), QString::fromUtf16(c.shown));
    QString underlined;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().fontUnderline()) underlined += it.fragment().text();
    EXPECT_EQ(underlined, QString::fromUtf16(c.underlined));
  }
}

TEST_F(RendererTest, TheArrowKeysStepThroughADropDownList) {
  // Outlives the loop: the boxes' handlers still count the clicks of the last part.
  int clicks = 0;
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    forms::ComboBox& combo = form.Combo(i);
    combo.onClick = [&] { ++clicks; };
    combo.setListIndex(0);
    clicks = 0;
    QWidget* w = r().widgetOf(combo);
    w->setFocus();
    sendKey(w, Qt::Key_Down, QString());
    EXPECT_EQ(combo.listIndex(), 1);
    EXPECT_EQ(combo.text(), QStringLiteral("二"));
    // Past the last item the box stays there.
    sendKey(w, Qt::Key_Down, QString());
    EXPECT_EQ(combo.listIndex(), 1);
    sendKey(w, Qt::Key_Up, QString());
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(clicks, 2);
  }
  // A text set before the items that names one of them: the arrows go on
  // from that item.
  forms::ComboBox& combo = form.Combo(0);
  combo.clear();
  combo.setText(QStringLiteral("三"));
  combo.setText(QStringLiteral("一"));
  combo.addItem(QStringLiteral("一"));
  combo.addItem(QStringLiteral("二"));
  ASSERT_EQ(combo.listIndex(), -1);
  sendKey(r().widgetOf(combo), Qt::Key_Down, QString());
  EXPECT_EQ(combo.listIndex(), 1);
  EXPECT_EQ(combo.text(), QStringLiteral("二"));
}

TEST_F(RendererTest, ABorderedLabelHasAllFourEdges) {
  forms::Label& l = form.Label(0);
  l.setCaption(QString());
  l.setBackColor(forms::colors::White);
  l.setBorderStyle(1);
  // The label is 100 x 16 pixels: every edge is darker than its white inside.
  const QImage image = r().widgetOf(l)->grab().toImage();
  ASSERT_EQ(image.size(), QSize(100, 16));
  EXPECT_EQ(QColor(image.pixel(50, 8)), QColor(Qt::white));
  const QPoint edges[] = {{50, 0}, {50, 15}, {0, 8}, {99, 8}};
  for (QPoint e : edges) EXPECT_LT(qGray(image.pixel(e)), 200) << e.x() << "," << e.y();
}

TEST_F(RendererTest, EnterInAMultiLineBoxBreaksTheLine) {
  QPlainTextEdit* memo = widget<QPlainTextEdit>(form.Text(1));
  sendKey(memo, Qt::Key_A, QStringLiteral("a"));
  sendKey(memo, Qt::Key_Return, QStringLiteral("\r"));
  sendKey(memo, Qt::Key_B, QStringLiteral("b"));
  // The model stores the break as two characters, so the caret after "b" is at 4, not at 3 as the
  // Qt editor would count.
  EXPECT_EQ(form.Text(1).text(), QStringLiteral("a\r\nb"));
  EXPECT_EQ(form.Text(1).selStart(), 4);
}

TEST_F(RendererTest, OptionGroupsAreExclusivePerContainer) {
  auto radio = [&](int i) { return widget<QRadioButton>(form.Option(i)); };
  // Options 0 and 1 share the first frame, 2 and 3 the second. Choosing one clears only its
  // neighbour in the same frame.
  radio(0)->click();
  radio(2)->click();
  EXPECT_TRUE(radio(0)->isChecked());
  EXPECT_TRUE(radio(2)->isChecked());
  radio(1)->click();
  EXPECT_FALSE(radio(0)->isChecked());
  EXPECT_TRUE(radio(1)->isChecked());
  EXPECT_TRUE(radio(2)->isChecked());
  // From code: another of the second frame, then none of the first.
  form.Option(3).setValue(true);
  // Clearing an option from code leaves its frame with none chosen, a state that clicks can't
  // produce.
  form.Option(1).setValue(false);
  EXPECT_FALSE(radio(2)->isChecked());
  EXPECT_TRUE(radio(3)->isChecked());
  EXPECT_FALSE(radio(1)->isChecked());
  // Setting option 3 from code runs its click handler just as a click does; clearing option 1 runs
  // nothing.
  EXPECT_EQ(form.calls, (QStringList{"Option_Click 0", "Option_Click 2", "Option_Click 1", "Option_Click 3"}));
}

TEST_F(RendererTest, TimersFireInsideAModalMessageBox) {
  int ticks = 0;
  form.Timer1->setInterval(10);
  // msgBox blocks below, so this handler can run only if the box's own event loop lets the form's
  // timer fire. It is also what closes the box.
  form.Timer1->onTimer = [&] {
    ++ticks;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Ok)->click();
  };
  // Should the timer never fire, the box still closes and the count shows it.
  QTimer::singleShot(10000, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
  });
  EXPECT_EQ(ws.msgBox(QStringLiteral("待っています"), forms::vbOKOnly, forms::kAppTitle), forms::vbOK);
  EXPECT_GE(ticks, 1);
  // The handler refers to the local count, so the timer is stopped before the test returns and the
  // local goes away.
  form.Timer1->setEnabled(false);
}

// A modal window that its own timer closes.
class WaitForm : public forms::Form {
 public:
  explicit WaitForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("WaitForm"), forms::FormKind::Dialog) {}
  forms::ControlRef<forms::Timer> Timer1{this, QStringLiteral("Timer1")};
  int ticks = 0;
  bool modalAtTick = false;

 protected:
  void design() override {
    move(1500, 1500, 3000, 1500);
    auto& t = add(Timer1, nullptr);
    t.setInterval(10);
    t.onTimer = [this] {
      ++ticks;
      // Recorded before hide(), which ends the modal state.
      modalAtTick = isModal() && QApplication::activeModalWidget() != nullptr;
      hide();
    };
  }
};

TEST_F(RendererTest, AModalWindowRunsUntilItIsHidden) {
  WaitForm wait(ws);
  // Returns only after the timer has hidden the window. The timer starts with the window, so no
  // one else needs to close it.
  wait.showModal();
  EXPECT_GE(wait.ticks, 1);
  EXPECT_TRUE(wait.modalAtTick);
  EXPECT_FALSE(wait.isVisible());
  EXPECT_FALSE(wait.isModal());
  EXPECT_FALSE(r().windowOf(wait)->isVisible());
  // Hiding doesn't unload: the form still has its window, as the line above shows, and is unloaded
  // here.
  wait.unload();
}

TEST_F(RendererTest, FocusGoesBothWays) {
  QWidget* window = r().windowOf(form);
  // A widget has the keyboard focus only in an active window, and the activation may arrive as an
  // event, so events are processed before the focus is checked.
  window->activateWindow();
  QCoreApplication::processEvents();
  form.Text(0).setFocus();
  EXPECT_TRUE(r().widgetOf(form.Text(0))->hasFocus());
  // Focus taken by the widget, as by a user's click or Tab, must show as the form's active
  // control.
  r().widgetOf(form.Text(1))->setFocus();
  EXPECT_EQ(form.activeControl(), &form.Text(1));
  form.Text(0).setFocus();
  EXPECT_TRUE(r().widgetOf(form.Text(0))->hasFocus());
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the widget, so counting doesn't stop the painting.
    return false;
  }
};

TEST_F(RendererTest, RefreshPaintsButHandlesNoInputAndNoTimer) {
  // Works off paints still waiting from the form's opening, so the count belongs to the refresh
  // alone.
  QCoreApplication::processEvents();
  PaintCounter counter;
  QWidget* label = r().widgetOf(form.Label(0));
  label->installEventFilter(&counter);
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  // Posted, not sent: the key waits in the queue, which owns the event from here on.
  QCoreApplication::postEvent(r().widgetOf(form.Text(0)), new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
  form.Label(0).setCaption(QStringLiteral("途中"));
  // The new caption is painted at once, but the waiting key and the expired timer stay where they
  // are. A handler in the middle of its work can thus show progress without another handler
  // running in between.
  ws.refresh();
  EXPECT_GT(counter.paints, 0);
  EXPECT_FALSE(timerRan);
  EXPECT_EQ(form.Text(0).text(), QString());
  EXPECT_TRUE(form.keyDowns.empty());
  // The key waits for the event loop.
  QCoreApplication::processEvents();
  EXPECT_TRUE(timerRan);
  EXPECT_EQ(form.Text(0).text(), QStringLiteral("7"));
  label->removeEventFilter(&counter);
}

TEST(QtWindowSystemDeathTest, EndProgramEndsTheProcessWithItsCode) {
  // In this style the child process starts the test program afresh instead of going on from a
  // fork, which suits a process where Qt may have threads running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        qtface::QtWindowSystem ws;
        ws.endProgram(3);
      },
      ::testing::ExitedWithCode(3), "");
}

// The main window is loaded before the children because their windows live in its area, and it is
// unloaded after them.
class MdiTest : public ::testing::Test {
 protected:
  qtface::QtWindowSystem ws;
  SampleMain main{ws};
  SampleChild one{ws, QStringLiteral("One"), 300};
  SampleChild two{ws, QStringLiteral("Two"), 3600};
  qtface::FormRenderer& r() { return ws.renderer(); }
  // Gives null for a form whose window isn't an MDI child window.
  QMdiSubWindow* sub(forms::Form& f) { return qobject_cast<QMdiSubWindow*>(r().windowOf(f)); }
  void SetUp() override {
    main.load();
    one.load();
    two.load();
  }
  void TearDown() override {
    for (forms::Form* f : {&one, &two}) {
      // A test may have left the form refusing to close; without this the unload would be
      // cancelled and the window would remain.
      static_cast<SampleChild*>(f)->cancelClose = 0;
      // A form that a test has already unloaded is unloaded again here, so a second call must do
      // no harm.
      f->unload();
    }
    main.unload();
  }
};

TEST_F(MdiTest, ChildWindowsLiveInTheMainWindowsArea) {
  QMainWindow* mw = r().mainWindow();
  ASSERT_NE(mw, nullptr);
  EXPECT_EQ(mw->centralWidget(), r().mdiArea());
  // The first child shown shows the main window.
  EXPECT_TRUE(mw->isVisible());
  ASSERT_NE(sub(one), nullptr);
  EXPECT_EQ(sub(one)->mdiArea(), r().mdiArea());
  EXPECT_EQ(sub(one)->windowTitle(), QStringLiteral("出現率"));
  // From twips: 300, 450, 3000 and 2250 divided by 15.
  EXPECT_EQ(sub(one)->geometry(), QRect(20, 30, 200, 150));
  EXPECT_EQ(r().widgetOf(one.Label(0))->geometry(), QRect(10, 10, 100, 20));

  const QList<QAction*> bar = mw->menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
  EXPECT_EQ(bar[1]->text(), QStringLiteral("ｳｨﾝﾄﾞｳ(&W)"));
  r().actionOf(main.SMF(0))->trigger();
  EXPECT_EQ(main.calls, (QStringList{"SMF_Click 0"}));
  EXPECT_TRUE(r().actionOf(main.SMW(1))->isSeparator());
}

TEST_F(MdiTest, AWindowThatShowsKeepsItsTwipsExactly) {
  // 3940 twips is no whole pixel: the window shows at 263 pixels, and the
  // model keeps what the program gave it.
  SampleChild odd(ws, QStringLiteral("Odd"), 3940);
  odd.load();
  // 3940 / 15 is 262.67, shown as 263. Taken back from the window it would be 3945, so the
  // renderer must not write its own rounding into the model.
  EXPECT_EQ(sub(odd)->x(), 263);
  EXPECT_EQ(odd.left(), 3940);
  odd.unload();
}

TEST_F(MdiTest, GeometryAndWindowStateGoBothWays) {
  // Moving the window itself plays the user dragging it; 40 and 60 pixels become 600 and 900 twips
  // in the model.
  sub(one)->move(40, 60);
  EXPECT_EQ(one.left(), 600);
  EXPECT_EQ(one.top(), 900);
  sub(one)->showMinimized();
  EXPECT_EQ(one.windowState(), forms::vbMinimized);
  // Minimised, the window keeps its place in the model.
  EXPECT_EQ(one.left(), 600);
  sub(one)->showNormal();
  EXPECT_EQ(one.windowState(), forms::vbNormal);
  // The position from before the minimising comes back, with the size unchanged.
  EXPECT_EQ(sub(one)->geometry(), QRect(40, 60, 200, 150));

  two.setWindowState(forms::vbMaximized);
  EXPECT_TRUE(sub(two)->isMaximized());
  two.setWindowState(forms::vbNormal);
  // Only left and top are given, so the width and height stay as they were.
  two.move(1500, 1500);
  EXPECT_EQ(sub(two)->geometry(), QRect(100, 100, 200, 150));
  main.setWindowState(forms::vbMaximized);
  EXPECT_TRUE(r().mainWindow()->isMaximized());
}

TEST_F(MdiTest, AWindowPlacedPastTheAreasEdgeBringsScrollBars) {
  QMdiArea* area = r().mdiArea();
  main.setWindowState(forms::vbMaximized);
  QCoreApplication::processEvents();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  // From code, as an arrangement places it: the 200 x 150 pixel window with
  // its corner 50 pixels short of the area's corner.
  const QSize area0 = area->viewport()->size();
  one.setWindowState(forms::vbMinimized);
  QCoreApplication::processEvents();
  one.setWindowState(forms::vbNormal);
  two.move(15.0 * (area0.width() - 50), 15.0 * (area0.height() - 50));
  QCoreApplication::processEvents();
  const QSize view = area->viewport()->size();  // less the bars
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), area0.width() + 150 - view.width());
  EXPECT_EQ(area->verticalScrollBar()->maximum(), area0.height() + 100 - view.height());
  // Back inside, the bars go.
  two.move(3600, 450);
  QCoreApplication::processEvents();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

TEST_F(MdiTest, ACloseThatTheWindowCancelsKeepsItOpen) {
  one.cancelClose = 1;
  sub(one)->close();
  // The close box asks the form once, and the refusal holds for both the model and the window.
  EXPECT_EQ(one.unloadCalls, 1);
  EXPECT_TRUE(one.isLoaded());
  EXPECT_TRUE(sub(one)->isVisible());
  one.cancelClose = 0;
  // The pointer turns null if the window is deleted while closing, so the check below works
  // whether it was deleted or only hidden.
  QPointer<QMdiSubWindow> closed = sub(one);
  closed->close();
  EXPECT_FALSE(one.isLoaded());
  EXPECT_TRUE(closed.isNull() || !closed->isVisible());
  EXPECT_FALSE(r().mdiArea()->subWindowList().contains(closed.data()));
}

TEST_F(MdiTest, TheMdiKeysCloseAndStepThroughTheChildWindows) {
  QWidget* inOne = r().widgetOf(one.Label(0));
  ASSERT_NE(inOne, nullptr);
  // Ctrl+F4 asks the child window as its close box does: refused, it stays.
  one.cancelClose = 1;
  sendKey(inOne, Qt::Key_F4, QString(), Qt::ControlModifier);
  EXPECT_EQ(one.unloadCalls, 1);
  EXPECT_TRUE(one.isLoaded());
  EXPECT_TRUE(sub(one)->isVisible());
  // F4 alone, or with Alt or Shift, is the control's own key.
  sendKey(inOne, Qt::Key_F4, QString(), Qt::ShiftModifier);
  sendKey(inOne, Qt::Key_F4, QString());
  EXPECT_EQ(one.unloadCalls, 1);

  // Ctrl+F6 and Ctrl+Shift+F6 go to the next and the previous child window.
  r().mdiArea()->setActiveSubWindow(sub(one));
  sendKey(inOne, Qt::Key_F6, QString(), Qt::ControlModifier);
  EXPECT_EQ(r().mdiArea()->activeSubWindow(), sub(two));
  sendKey(r().widgetOf(two.Label(0)), Qt::Key_F6, QString(), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(r().mdiArea()->activeSubWindow(), sub(one));

  // Not refused, Ctrl+F4 closes it.
  one.cancelClose = 0;
  sendKey(inOne, Qt::Key_F4, QString(), Qt::ControlModifier);
  EXPECT_EQ(one.unloadCalls, 2);
  EXPECT_FALSE(one.isLoaded());
}

class FixedForm : public forms::Form {
 public:
  explicit FixedForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("FixedForm"), forms::FormKind::Dialog) {}

 protected:
  void design() override {
    setSizable(false);
    setCaption(QStringLiteral("固定"));
    move(1500, 1500, 4500, 3000);
  }
};

TEST_F(MdiTest, FixedAndModalWindowsOfferNeitherMinimiseNorMaximise) {
  const Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  // A resizable child window keeps both buttons.
  EXPECT_EQ(sub(one)->windowFlags() & minMax, minMax);

  FixedForm fixed(ws);
  fixed.show();
  QWidget* w = r().windowOf(fixed);
  EXPECT_EQ(w->windowFlags() & minMax, Qt::WindowFlags());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  // A window manager that draws the buttons anyway does not get to use them.
  w->showMinimized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->isMinimized());
  EXPECT_EQ(fixed.windowState(), forms::vbNormal);
  w->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->isMaximized());
  EXPECT_EQ(fixed.windowState(), forms::vbNormal);
  fixed.unload();

  // A message box: neither button; and while it is up, neither it nor the
  // main window behind it is minimised.
  main.setWindowState(forms::vbMaximized);
  bool checked = false;
  whenShown<QMessageBox>([&](QMessageBox& box) {
    EXPECT_EQ(box.windowFlags() & minMax, Qt::WindowFlags());
    box.showMinimized();
    r().mainWindow()->showMinimized();
    QTimer::singleShot(0, [&] {
      EXPECT_FALSE(box.isMinimized());
      EXPECT_FALSE(r().mainWindow()->isMinimized());
      EXPECT_TRUE(r().mainWindow()->isMaximized());
      EXPECT_EQ(main.windowState(), forms::vbMaximized);
      checked = true;
      box.button(QMessageBox::Ok)->click();
    });
  });
  EXPECT_EQ(ws.msgBox(QStringLiteral("確認"), forms::vbOKOnly, forms::kAppTitle), forms::vbOK);
  EXPECT_TRUE(checked);
  // With no modal window up, the main window minimises as the player asks.
  r().mainWindow()->showMinimized();
  QCoreApplication::processEvents();
  EXPECT_EQ(main.windowState(), forms::vbMinimized);
}

TEST_F(MdiTest, ADialogCentresOverTheMaximisedMainWindowOnTheScreen) {
  // The main window shrunk to 200 x 110 pixels at (100, 100) and maximised:
  // the dialog (300 x 200 pixels) opens in the middle of the work area, not
  // over the small normal place, and wholly on the screen.
  main.setWindowState(forms::vbNormal);
  main.move(1500, 1500, 3000, 1650);
  main.setWindowState(forms::vbMaximized);
  QCoreApplication::processEvents();
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_TRUE(r().mainWindow()->isMaximized());
  FixedForm dialog(ws);
  dialog.centerOver(main);
  dialog.show();
  QCoreApplication::processEvents();
  const QRect shown = r().windowOf(dialog)->frameGeometry();
  EXPECT_EQ(shown.size(), QSize(300, 200));
  EXPECT_EQ(shown.topLeft(), work.topLeft() + QPoint((work.width() - 300) / 2, (work.height() - 200) / 2));
  EXPECT_TRUE(work.contains(shown));
  // Centred over a small main window in the corner it would stand at
  // (-50, -45): its title bar is pulled in to the work area's corner.
  main.setWindowState(forms::vbNormal);
  main.move(0, 0, 3000, 1650);
  QCoreApplication::processEvents();
  dialog.centerOver(main);
  QCoreApplication::processEvents();
  EXPECT_EQ(r().windowOf(dialog)->frameGeometry().topLeft(), work.topLeft());
  dialog.unload();
}

TEST_F(MdiTest, TheWindowListNamesTheOpenChildren) {
  QMenu* windowMenu = r().actionOf(main.TopMenu(10))->menu();
  ASSERT_NE(windowMenu, nullptr);
  sub(two)->showMinimized();
  // The list is made when the menu is about to open, so the signal is sent by hand in place of
  // opening it.
  emit windowMenu->aboutToShow();
  QStringList texts;
  for (QAction* a : windowMenu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  // The two windows go in after the marked item, numbered with access keys, and before the menu's
  // own separator.
  EXPECT_EQ(texts, (QStringList{"ｱｸﾃｨﾌﾞｳｨﾝﾄﾞｳ(&A)", "&1 出現率", "&2 過去の予想", "-", "全ｳｨﾝﾄﾞｳを標準化(&C)"}));

  // Choosing a window activates it, and brings it back from the icon.
  windowMenu->actions()[2]->trigger();
  EXPECT_EQ(r().mdiArea()->activeSubWindow(), sub(two));
  EXPECT_EQ(two.windowState(), forms::vbNormal);
  // The list item itself runs its own handler.
  windowMenu->actions()[0]->trigger();
  EXPECT_EQ(main.calls, (QStringList{"SMW_Click 0"}));

  // Opened again after a window has gone, the list is rebuilt without it.
  one.unload();
  // The earlier entries must be removed before new ones are added, and the numbering starts again,
  // so the remaining window is now number 1.
  emit windowMenu->aboutToShow();
  texts.clear();
  for (QAction* a : windowMenu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(texts, (QStringList{"ｱｸﾃｨﾌﾞｳｨﾝﾄﾞｳ(&A)", "&1 過去の予想", "-", "全ｳｨﾝﾄﾞｳを標準化(&C)"}));
}

TEST_F(MdiTest, APressOnTheEmptyAreaReachesTheMainWindowsHandler) {
  QWidget* viewport = r().mdiArea()->viewport();
  // The area's viewport gets the mouse events, not the area itself. At 15 twips to the pixel the
  // point (600, 450) reaches the handler as (9000, 6750).
  sendMouse(viewport, QEvent::MouseButtonPress, {600, 450}, Qt::RightButton);
  ASSERT_EQ(main.mouseDowns.size(), 1u);
  EXPECT_EQ(main.mouseDowns[0].button, 2);
  EXPECT_EQ(main.mouseDowns[0].shift, 0);
  EXPECT_EQ(main.mouseDowns[0].x, 9000);
  EXPECT_EQ(main.mouseDowns[0].y, 6750);
}

TEST_F(MdiTest, TheMainWindowsCloseBoxUnloadsItAndEndsTheLoop) {
  bool timedOut = false;
  // The close is put off until exec() is running, because the end of the loop is what the test
  // looks for.
  QTimer::singleShot(0, [&] { r().mainWindow()->close(); });
  // If closing the window didn't end the loop, this would stop it after ten seconds with code 1,
  // so the test fails instead of hanging.
  QTimer::singleShot(10000, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(timedOut);
  // The window is asked first and unloaded after, each once. Mode 0 says that the close came from
  // the window's own close box.
  EXPECT_EQ(main.calls, (QStringList{"QueryUnload 0", "Unload"}));
  EXPECT_FALSE(main.isLoaded());
}

}  // namespace

// A fixed window given by the inside of its frame, with or without a menu bar.
class InsideForm : public forms::Form {
 public:
  InsideForm(forms::WindowSystem& ws, double width, double height, bool menuBar)
      : forms::Form(ws, QStringLiteral("InsideForm"), forms::FormKind::Dialog), w_(width), h_(height), bar_(menuBar) {}
  forms::ControlRef<forms::Menu> Item{this, QStringLiteral("Item")};

 protected:
  void design() override {
    setSizable(false);
    setClientSize(w_, h_);
    // The outer size as another system's frame would have it.
    move(1500, 1500, w_ + 90, h_ + 360);
    if (bar_) add(Item, nullptr).setCaption(QStringLiteral("ﾌｫﾙﾀﾞの作成(&F)"));
  }

 private:
  double w_, h_;
  bool bar_;
};

TEST_F(RendererTest, WindowGivenByItsInsideHasExactlyThatInside) {
  struct Case {
    double width, height;
    bool menuBar;
    QSize inside;
  } cases[] = {{7560, 4620, false, {504, 308}}, {5535, 2565, false, {369, 171}}, {3390, 4290, true, {226, 286}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inside.width());
    InsideForm f(ws, c.width, c.height, c.menuBar);
    f.show();
    QCoreApplication::processEvents();
    QWidget* window = r().windowOf(f);
    EXPECT_EQ(window->geometry().size(), c.inside);
    EXPECT_EQ(window->minimumSize(), c.inside);
    EXPECT_EQ(window->maximumSize(), c.inside);
    EXPECT_EQ(window->findChild<QMenuBar*>() != nullptr, c.menuBar);
    f.unload();
  }
}
