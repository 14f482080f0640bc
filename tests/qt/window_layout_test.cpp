// Every window of pb32.exe on the Qt renderer at 96 dpi, as the player first
// sees it: no control's text is cut off by its own box, and no two visible
// controls of one container overlap. Frames hold their controls and picture
// boxes their drawings, so those never count as overlaps; shapes and lines
// are drawings that texts lie over by design, a label may lie on a picture
// box and a text on its own shadow.
#include "app/pb32_program.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_window_system.h"
#include "platform/registry.h"
#include "qt/qt_test_app.h"
#include "qt/tab_chain.h"
#include "support/program_fixture.h"
#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/do_re_number_form.h"
#include "windows/do_you_form.h"
#include "windows/expectation_form.h"
#include "windows/main_form.h"
#include "windows/option_form.h"
#include "windows/past_form.h"
#include "windows/saiten_form.h"
#include "windows/tuika_form.h"
#include "windows/use_data_form.h"
#include "windows/version_form.h"
#include "windows/yosou_k_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString where(const forms::Control& c) {
  QString s = c.form().name() + u'.' + c.name();
  if (c.index() >= 0) s += QStringLiteral("(%1)").arg(c.index());
  return s;
}

QString withoutMnemonics(QString t) {
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(u'&');
  t.replace(u'\x01', u'&');
  return t;
}

QString sizeText(QSize need, QRect room) {
  return QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
}

// The text a label shows: its caption less the access-key marks.
QString shownText(const forms::Control& c, const QLabel* label) {
  return label->textFormat() == Qt::RichText ? withoutMnemonics(c.caption()) : label->text();
}

// The part of the font's descent below the lowest ink of a text: a box may
// end there without cutting anything off.
int blankDescent(const QFontMetrics& fm, const QString& text) {
  const QRect ink = fm.tightBoundingRect(text);
  return std::max(0, fm.descent() - std::max(0, ink.y() + ink.height()));
}

// Why a control's text does not fit its box; empty when it does.
QString cutText(const forms::Control& c, QWidget* w) {
  const QFontMetrics fm(w->font());
  auto tooSmall = [](QSize need, QRect room) { return need.width() > room.width() || need.height() > room.height(); };
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString text = shownText(c, label);
    if (text.trimmed().isEmpty()) return {};
    // QLabel's own inner space: its margin, and an indent on the side it
    // aligns to (half an "x" inside a frame when none is set).
    int indent = label->indent();
    if (indent < 0) indent = label->frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2 : 0;
    const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin())).adjusted(0, 0, -indent, 0);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QSize need = fm.boundingRect(QRect(0, 0, room.width(), 10000), flags, text).size() - QSize(0, blankDescent(fm, text));
    if (tooSmall(need, room)) return QStringLiteral("\"%1\" ").arg(text) + sizeText(need, room);
    return {};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    const QString text = withoutMnemonics(button->text());
    if (text.isEmpty()) return {};
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const QStyle::SubElement e = qobject_cast<QPushButton*>(w)                 ? QStyle::SE_PushButtonContents
                                 : w->inherits("QRadioButton")                 ? QStyle::SE_RadioButtonContents
                                                                               : QStyle::SE_CheckBoxContents;
    const QRect room = w->style()->subElementRect(e, &opt, w);
    const QSize need(fm.horizontalAdvance(text), fm.height() - blankDescent(fm, text));
    if (tooSmall(need, room)) return QStringLiteral("\"%1\" ").arg(text) + sizeText(need, room);
    return {};
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    const QString text = withoutMnemonics(box->title());
    if (text.isEmpty()) return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.lineWidth = 1;
    const QRect label = w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w);
    if (!w->rect().contains(label)) return QStringLiteral("\"%1\" title at %2 x %3 px in a box of %4 px").arg(text).arg(label.width()).arg(label.height()).arg(w->width());
    return {};
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.subControls = QStyle::SC_All;
    const QRect room = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w);
    for (int i = 0; i < combo->count(); ++i) {
      const QSize need(fm.horizontalAdvance(combo->itemText(i)), fm.height());
      if (tooSmall(need, room)) return QStringLiteral("item \"%1\" ").arg(combo->itemText(i)) + sizeText(need, room);
    }
    if (fm.height() > room.height()) return QStringLiteral("one line ") + sizeText({0, fm.height()}, room);
    return {};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    const QRect room = w->rect().adjusted(frame, frame, -frame, -frame);
    const QSize need(fm.horizontalAdvance(edit->text()), fm.height());
    if (tooSmall(need, room)) return QStringLiteral("\"%1\" ").arg(edit->text()) + sizeText(need, room);
    return {};
  }
  return {};
}

// The part of a control that the player sees. A transparent label shows only
// its text and an option or check box on the window's colour only its mark
// and caption; everything else fills its box.
QRect seenRect(const forms::Control& c, QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w); label && !label->autoFillBackground() && label->frameShape() == QFrame::NoFrame) {
    const QFontMetrics fm(w->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QString t = shownText(c, label);
    const QRect text = fm.boundingRect(label->contentsRect(), flags, t).adjusted(0, 0, 0, -blankDescent(fm, t));
    return text.translated(w->pos()) & w->geometry();
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w); button && !qobject_cast<QPushButton*>(w) && !w->autoFillBackground()) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const bool radio = w->inherits("QRadioButton");
    const QRect mark = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, w);
    const QRect room = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, w);
    const QFontMetrics fm(w->font());
    const QString t = withoutMnemonics(button->text());
    const QRect text = w->style()->itemTextRect(fm, room, Qt::AlignLeft | Qt::AlignVCenter, true, t).adjusted(0, 0, 0, -blankDescent(fm, t));
    return (mark | text).translated(w->pos()) & w->geometry();
  }
  return w->geometry();
}

bool isDrawing(const forms::Control& c) {
  return c.kind() == forms::ControlKind::Shape || c.kind() == forms::ControlKind::Line;
}

// Overlaps the layout means: a label on a picture box, and a text over its
// own shadow (two labels of one caption).
bool meantOverlap(const forms::Control& a, const forms::Control& b) {
  auto labelOnPicture = [](const forms::Control& x, const forms::Control& y) {
    return x.kind() == forms::ControlKind::Label && y.kind() == forms::ControlKind::PictureBox;
  };
  const bool shadow = a.kind() == forms::ControlKind::Label && b.kind() == forms::ControlKind::Label &&
                      !a.caption().isEmpty() && a.caption() == b.caption();
  return labelOnPicture(a, b) || labelOnPicture(b, a) || shadow;
}

class WindowLayoutTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  qtface::QtWindowSystem ws;
  std::unique_ptr<reg::RegistryStore> registry;
  std::unique_ptr<Pb32Program> program;
  qtface::FormRenderer& r() { return ws.renderer(); }

  QString dir() const { return temp.path() + QStringLiteral("/pb/"); }

  void SetUp() override {
    ASSERT_EQ(ws.twipsPerPixelX(), 15);
    ASSERT_EQ(ws.twipsPerPixelY(), 15);
    ASSERT_TRUE(QDir().mkpath(dir()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp.path() + QStringLiteral("/xdg-data")));
    ASSERT_TRUE(QFile::copy(testing_support::shippedDataFile(), dir() + QStringLiteral("pb32.pbd")));
    ASSERT_TRUE(QFile::copy(testing_support::binaryDir() + QStringLiteral("Number.dll"), dir() + QStringLiteral("Number.dll")));
    registry = std::make_unique<reg::RegistryStore>(temp.path() + QStringLiteral("/registry.sqlite"));
    program = std::make_unique<Pb32Program>(ws, *registry, dir() + QStringLiteral("pb32.exe"), QString());
    // A second start: the disclaimer accepted, the windows placed, no tips.
    program->saveSetting(QStringLiteral("Ok"), QStringLiteral("了解しました｡"));
    program->saveSetting(QStringLiteral("OneMore"), QStringLiteral("0"));
    program->saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("30"));
    // A message box would wait for a player: close it and fail.
    watchdog_.setInterval(200);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      if (QWidget* box = QApplication::activeModalWidget(); box && box->inherits("QMessageBox")) {
        boxes_ << box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        box->close();
      }
    });
    watchdog_.start();
    MainForm& main = program->mainForm();
    main.load();
    ASSERT_TRUE(main.isLoaded());
    main.show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    watchdog_.stop();
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'\n').toStdString();
    program.reset();
    registry.reset();
  }

  // What is wrong with the controls of a shown window, one line each.
  QStringList faults(forms::Form& form) {
    QStringList found;
    QWidget* window = r().windowOf(form);
    if (!window) return {QStringLiteral("%1 has no window").arg(form.name())};
    std::vector<std::pair<forms::Control*, QWidget*>> shown;
    for (auto& c : form.controls()) {
      QWidget* w = r().widgetOf(*c);
      if (!w || !w->isVisibleTo(window) || !c->visible()) continue;
      // A control wholly outside its container is never seen.
      if (!w->parentWidget() || !w->parentWidget()->rect().intersects(w->geometry())) continue;
      shown.emplace_back(c.get(), w);
      const QString cut = cutText(*c, w);
      if (!cut.isEmpty()) found << QStringLiteral("cut: %1 %2").arg(where(*c), cut);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        auto [a, wa] = shown[i];
        auto [b, wb] = shown[j];
        if (wa->parentWidget() != wb->parentWidget() || isDrawing(*a) || isDrawing(*b) || meantOverlap(*a, *b)) continue;
        const QRect both = seenRect(*a, wa) & seenRect(*b, wb) & wa->parentWidget()->rect();
        if (!both.isEmpty())
          found << QStringLiteral("overlap: %1 and %2 by %3 x %4 px").arg(where(*a), where(*b)).arg(both.width()).arg(both.height());
      }
    }
    return found;
  }

  QTimer watchdog_;
  QStringList boxes_;
};

TEST_F(WindowLayoutTest, TheResidentWindowsShowEveryTextWholeAndNothingOverlaps) {
  QStringList found = faults(program->mainForm());
  for (int game : {3, 4}) {
    // The game switch lays some windows out anew.
    if (game == 4) program->useDataForm().GameOption(false).setValue(true);
    QCoreApplication::processEvents();
    for (forms::Form* f : program->residentWindows()) {
      ASSERT_TRUE(f->isVisible()) << f->name().toStdString();
      for (const QString& fault : faults(*f)) found << QStringLiteral("Numbers %1: ").arg(game) + fault;
    }
  }
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST_F(WindowLayoutTest, TheOtherWindowsShowEveryTextWholeAndNothingOverlaps) {
  QStringList found;
  forms::Form* windows[] = {&program->tuikaForm(), &program->saitenForm(), &program->versionForm()};
  for (forms::Form* f : windows) {
    f->show();
    QCoreApplication::processEvents();
    found += faults(*f);
    f->unload();
  }
  // Every tip, each with its own picture.
  DoYouForm& tips = program->doYouForm();
  tips.show();
  for (int n = 0; n < 8; ++n) {
    QCoreApplication::processEvents();
    for (const QString& fault : faults(tips)) found << QStringLiteral("tip %1: ").arg(n) + fault;
    tips.Command1_Click();
  }
  tips.unload();
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// Tab goes through each window as it is laid out: top to bottom, then left
// to right, a frame's controls together in the frame's place. Within a group
// of options Tab stops at the chosen one; the arrow keys go on from there.
TEST_F(WindowLayoutTest, TabFollowsTheLayoutOfEveryWindow) {
  struct Case {
    forms::Form* form;
    int game;  // the layouts of the statistics options differ by game
    QStringList chain;
  };
  auto list = [](const char* names) { return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts); };
  const Case cases[] = {
      {&program->mainForm(), 3, {}},
      // The game, then the range boxes, then the presets.
      {&program->useDataForm(), 3, list("Option(0) Option(1) Text(0) Text(1) Option(2) Option(3) Option(4) Option(5)")},
      // Numbers 3: すべて and 一 in the first row, 百 and 十 below.
      {&program->appearanceForm(), 3, list("Option(0) Option(4) Option(2) Option(3)")},
      // Numbers 4: すべて and 十, 千 and 一, then 百.
      {&program->appearanceForm(), 4, list("Option(0) Option(3) Option(1) Option(4) Option(2)")},
      {&program->averageForm(), 3, {}},
      {&program->pastForm(), 3, {}},
      {&program->doReForm(), 3, {}},
      {&program->doReNumberForm(), 3, {}},
      // The keys row by row as they stand (the tall "=" in the row of 1 2 3),
      // then the memo pad and its two buttons.
      {&program->optionForm(), 3,
       list("Cancel Percent Operator(0) Operator(2) Number(7) Number(8) Number(9) Operator(3) Number(4) Number(5) "
            "Number(6) Operator(1) Number(1) Number(2) Number(3) Operator(4) Number(0) Decimal Text PutText PrintText")},
      // The number and its calculate button, the bet kinds, the three predictions.
      {&program->expectationForm(), 3,
       list("Text Command1 Option(0) Option(1) Option(2) Option(3) Command2(0) Command2(1) Command2(2)")},
      {&program->yosouKForm(), 3, list("KaisuuText YosouText TypeCombo OkCommand comDel")},
      // The draw number, the Numbers 3 frame, the Numbers 4 frame, the buttons.
      {&program->tuikaForm(), 3,
       list("Text(0) Text(1) Text(2) Text(3) Text(4) Text(5) Text(6) Text(7) Text(8) Text(9) Text(10) Text(11) "
            "Command(0) Command(1)")},
      // The two frames of choices side by side, the buttons right of them,
      // then the two result boxes.
      {&program->saitenForm(), 3,
       list("Option1 Option2 Option3 StrCheck BoxCheck MinCheck SaitenCommand CanCommand SaitenText(0) SaitenText(1)")},
      {&program->versionForm(), 3, list("comHPA comOk")},
      {&program->doYouForm(), 3, list("OneMoreCheck comHPA Command1 Command2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    SCOPED_TRACE(c.form->name().toStdString());
    program->useDataForm().Option(c.game == 3 ? 0 : 1).setValue(true);
    c.form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabChain(r(), *c.form), c.chain);
  }
}

// The keys themselves: Tab and Shift+Tab walk the range window in that order.
TEST_F(WindowLayoutTest, TabAndShiftTabMoveTheFocusInThatOrder) {
  UseDataForm& use = program->useDataForm();
  use.WholeHistoryOption().setValue(true);
  QWidget* window = r().windowOf(use);
  ASSERT_NE(window, nullptr);
  r().widgetOf(use.Option(0))->setFocus();
  auto focused = [&] {
    for (auto& c : use.controls())
      if (r().widgetOf(*c) == QApplication::focusWidget()) return c->name() + QStringLiteral("(%1)").arg(c->index());
    return QStringLiteral("?");
  };
  QStringList walked{focused()};
  for (int i = 0; i < 4; ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &tab);
    walked << focused();
  }
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  QCoreApplication::sendEvent(QApplication::focusWidget(), &back);
  walked << focused();
  // Tab stops once in each group of options, at the chosen one, and comes
  // round to the first control again.
  EXPECT_EQ(walked, (QStringList{"Option(0)", "Text(0)", "Text(1)", "Option(5)", "Option(0)", "Option(5)"}));
}

TEST_F(WindowLayoutTest, TheCalculatorsDisplayHoldsSixteenHalfWidthCharacters) {
  OptionForm& calc = program->optionForm();
  // 1000000 / 7 = 142857.142857142857..., shown to fifteen figures and
  // padded with a blank.
  calc.Number(1).click();
  for (int i = 0; i < 6; ++i) calc.Number(0).click();
  calc.Operator(0).click();
  calc.Number(7).click();
  calc.Operator(4).click();
  EXPECT_EQ(calc.Label(0).caption(), QStringLiteral("142857.142857143 "));
  const QString shown[] = {calc.Label(0).caption(), QStringLiteral("-123456789012345 "),
                           QStringLiteral("8888888888888888 ")};
  for (const QString& text : shown) {
    SCOPED_TRACE(text.toStdString());
    calc.Label(0).setCaption(text);
    QWidget* display = r().widgetOf(calc.Label(0));
    EXPECT_EQ(cutText(calc.Label(0), display), QString());
    // Each of the sixteen characters is one run of dark columns on the screen.
    const QImage image = display->grab().toImage();
    int runs = 0;
    bool inInk = false;
    for (int x = 0; x < image.width(); ++x) {
      bool ink = false;
      for (int y = 3; y < image.height() - 3; ++y) ink = ink || qGray(image.pixel(x, y)) < 128;
      if (ink && !inInk) ++runs;
      inInk = ink;
    }
    EXPECT_EQ(runs, 16);
  }
}

}  // namespace
