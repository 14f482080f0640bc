// The widgets of the control kinds, except text boxes (text_box_face.cpp),
// shapes and lines (painted_controls.cpp) and menus (renderer_menus.cpp).
#include "platform/qt/font_map.h"
#include "platform/qt/form_face.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/key_codes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>

namespace qtface {

FaceContext* ControlFace::ctx() const { return owner_.ctx; }
const Twips& ControlFace::twips() const { return owner_.twips(); }

// Adopts the widget a derived constructor has just made, marks it as a control's widget and hooks
// its mouse presses. Graphical widgets (labels pass true) must lie below the other controls of
// their container, whatever the order of creation.
void ControlFace::setWidget(QWidget* w, bool graphical) {
  widget_ = w;
  w->setProperty("pb32Control", true);
  w->setProperty("pb32Graphical", graphical);
  if (graphical && w->parentWidget()) {
    // children() lists the widgets bottom first.
    for (QObject* o : w->parentWidget()->children()) {
      auto* sibling = qobject_cast<QWidget*>(o);
      if (sibling && sibling != w && sibling->property("pb32Control").toBool() &&
          !sibling->property("pb32Graphical").toBool()) {
        // The first match is the lowest non-graphical sibling, so the new widget lands below all
        // of those but above the graphical ones made earlier. With Label1, Button1 and then a new
        // Label2, the order from the bottom becomes Label1, Label2, Button1.
        w->stackUnder(sibling);
        break;
      }
    }
  }
  // A mouse press reaches the control's mouse handler first, wherever it lands.
  forms::Control* c = &control_;
  const Twips* t = &twips();
  // onMouseDown is looked up at each press, so a handler assigned after the widget was made is
  // still found. Buttons that vbButton() maps to 0 are ignored, and the pixel position is turned
  // into twips before the call.
  new EventHook(ctx(), w, [c, t](QObject*, QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress || !c->onMouseDown) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    const int button = vbButton(me->button());
    if (button == 0) return false;
    const QPoint p = me->position().toPoint();
    c->onMouseDown(button, vbShift(me->modifiers()), t->fromX(p.x()), t->fromY(p.y()));
    return false;
  });
}

// Pushes the whole state of the model into the widget. Visibility comes last, so the widget does
// not appear before its geometry, font, colours and value are in place. A face without a widget is
// skipped here; TimerFace overrides this for that reason.
void ControlFace::applyAll() {
  if (!widget_) return;
  applyGeometry();
  widget_->setFont(toQFont(control_.font()));
  applyStyle();
  applyColors();
  applyCaption();
  applyValue();
  applyEnabled();
  widget_->setVisible(control_.visible());
}

void ControlFace::apply(forms::Property p) {
  if (!widget_) return;
  switch (p) {
    case forms::Property::Geometry: applyGeometry(); break;
    case forms::Property::Visible: widget_->setVisible(control_.visible()); break;
    case forms::Property::Enabled: applyEnabled(); break;
    case forms::Property::Font: widget_->setFont(toQFont(control_.font())); break;
    case forms::Property::Colors: applyColors(); break;
    case forms::Property::Style:
      // The colours follow the style because they can depend on it: LabelFace fills its background
      // only when backStyle() is 1.
      applyStyle();
      applyColors();
      break;
    case forms::Property::Caption: applyCaption(); break;
    // These three share one step because they depend on each other in a combo box, where the list,
    // the selected index and the edit text have to be set in a fixed order.
    case forms::Property::Text:
    case forms::Property::Value:
    case forms::Property::Items: applyValue(); break;
    case forms::Property::Focus: applyFocus(); break;
  }
}

// Where a control's (0, 0) lies in its parent widget. Inside a picture box that is the corner
// within the border, so with a two pixel border a child at 0, 0 is placed at pixel (2, 2). The
// border is read from the frame as it is now, so the container's style has to be applied before
// its children are placed.
QPoint ControlFace::origin() const {
  const forms::Control* box = control_.container();
  if (!box || box->kind() != forms::ControlKind::PictureBox) return {0, 0};
  auto* frame = qobject_cast<QFrame*>(widget_ ? widget_->parentWidget() : nullptr);
  return frame ? frame->contentsRect().topLeft() : QPoint(0, 0);
}

void ControlFace::applyGeometry() {
  const QRect r =
      twips().rect(control_.left(), control_.top(), control_.width(), control_.height()).translated(origin());
  if (widget_->geometry() != r) widget_->setGeometry(r);
}

void ControlFace::applyEnabled() { widget_->setEnabled(control_.enabled()); }

void ControlFace::applyFocus() {
  // The model leads: the keyboard focus moves only if the model has it and the widget does not. A
  // disabled widget is passed over.
  if (control_.hasFocus() && !widget_->hasFocus() && widget_->isEnabled()) widget_->setFocus(Qt::OtherFocusReason);
}

namespace {

// The palette of a widget with the control's colours: the fore colour on the
// text role, the back colour (unless it is the system's) on the back role.
void paint(QWidget* w, const forms::Control& c, QPalette::ColorRole text, QPalette::ColorRole back, bool fill) {
  QPalette pal = QApplication::palette(w);
  setTextColor(pal, text, toQColor(c.foreColor()));
  if (!isSystemColor(c.backColor())) pal.setColor(back, toQColor(c.backColor()));
  w->setPalette(pal);
  w->setAutoFillBackground(fill);
}

// Labels, frames and picture boxes have a click of their own: a left press
// and release on them.
void hookClick(FaceContext* ctx, QWidget* w, forms::Control& c) {
  // The widget that took the press also gets the release when the pointer has left it, so the
  // position is checked: dragging off before letting go gives no click. Nothing is touched after
  // click(), whose handler may unload the window.
  new EventHook(ctx, w, [w, &c](QObject*, QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) c.click();
    return false;
  });
}

class LabelFace : public ControlFace {
 public:
  LabelFace(FormFace& o, forms::Label& l) : ControlFace(o, l), label_(new QLabel(o.containerWidget(l.container()))) {
    label_->setTextFormat(Qt::PlainText);
    // Text runs up to the border, with no indent of half an "x" inside it: a
    // bordered box holds as many characters as its width allows.
    label_->setIndent(0);
    setWidget(label_, true);
    hookClick(ctx(), label_, l);
  }

 private:
  forms::Label& model() const { return static_cast<forms::Label&>(control_); }
  void apply(forms::Property p) override {
    ControlFace::apply(p);
    if (p == forms::Property::Geometry || p == forms::Property::Font || p == forms::Property::Style) applyCaption();
  }
  // The control's font, or where the caption and a blank's gap would not fit
  // the room the label keeps to, the largest size of it (in half points) that
  // fits.
  void fitFont(const QString& t) {
    const double room = model().fitWidth() / twips().perPixelX;
    if (room <= 0 && !shrunk_) return;
    QFont font = toQFont(control_.font());
    auto fits = [&](const QFont& f) {
      const QFontMetricsF m(f);
      double widest = 0;
      for (const QString& line : t.split(u'\n')) widest = std::max(widest, m.horizontalAdvance(line));
      return widest + m.horizontalAdvance(u' ') <= room;
    };
    if (room > 0 && !fits(font)) {
      const double asked = font.pointSizeF();
      for (int halves = int(asked * 2) - 1; halves >= 2; --halves) {
        font.setPointSizeF(halves / 2.0);
        if (fits(font)) break;
      }
    }
    shrunk_ = font != toQFont(control_.font());
    if (label_->font() != font) label_->setFont(font);
  }
  void applyCaption() override {
    QString t = control_.caption();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    fitFont(t);
    // Blanks at the end of a line that does not fit hang past the edge, as
    // the line breaking of the platform's labels lets them: a right-aligned
    // readout padded with a blank still shows all its digits.
    if (!t.contains(u'\n') && t.endsWith(u' ')) {
      const QString bare = t.trimmed().isEmpty() ? t : QString(t).remove(QRegularExpression(QStringLiteral(" +$")));
      if (label_->fontMetrics().horizontalAdvance(t) > label_->contentsRect().width()) t = bare;
    }
    applyAlignment(t);
    // "&" marks the access key, underlined as in a menu; "&&" is an ampersand.
    if (t.contains(u'&')) {
      label_->setTextFormat(Qt::RichText);
      label_->setText(mnemonicHtml(t));
    } else {
      label_->setTextFormat(Qt::PlainText);
      label_->setText(t);
    }
  }
  static QString mnemonicHtml(const QString& t) {
    QString html;
    for (qsizetype i = 0; i < t.size(); ++i) {
      QChar c = t[i];
      bool underline = false;
      if (c == u'&' && i + 1 < t.size()) {
        c = t[++i];
        underline = c != u'&';
      }
      const QString one = c == u' ' ? QStringLiteral("&nbsp;") : c == u'\n' ? QStringLiteral("<br>") : QString(c).toHtmlEscaped();
      html += underline ? QStringLiteral("<u>") + one + QStringLiteral("</u>") : one;
    }
    return html;
  }
  // A line longer than its label shows its beginning, whatever the label's
  // alignment: a centred cell would show a middle part the player never typed
  // together there.
  void applyAlignment(const QString& shown) {
    const int a = model().alignment();
    Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (!model().wordWrap() && !shown.contains(u'\n') &&
        label_->fontMetrics().horizontalAdvance(QString(shown).remove(u'&')) > label_->contentsRect().width())
      h = Qt::AlignLeft;
    label_->setAlignment(h | Qt::AlignTop);
  }
  void applyStyle() override {
    label_->setWordWrap(model().wordWrap());
    if (control_.borderStyle() == 1) {
      label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label_->setLineWidth(1);
    } else {
      label_->setFrameStyle(QFrame::NoFrame);
    }
  }
  void applyColors() override {
    // An opaque label covers what lies below it (a frame drawn with a shape
    // and a line in a picture). On the system's colour it does so in the face
    // colour, except inside a frame, whose inside a style may draw a shade off
    // that colour: there the frame's own face shows through.
    const forms::Control* box = control_.container();
    const bool inFrame = box && box->kind() == forms::ControlKind::Frame;
    paint(label_, control_, QPalette::WindowText, QPalette::Window,
          control_.backStyle() == 1 && (!isSystemColor(control_.backColor()) || !inFrame));
    if (control_.borderStyle() == 1) {
      // The sunken border's lower and right edges are drawn in a visible grey,
      // not the light colour that vanishes beside a white cell: a table of
      // bordered labels gets its bottom line.
      QPalette pal = label_->palette();
      pal.setColor(QPalette::Light, pal.color(QPalette::Mid));
      label_->setPalette(pal);
    }
  }
  QLabel* label_;
  bool shrunk_ = false;
};

class CommandButtonFace : public ControlFace {
 public:
  CommandButtonFace(FormFace& o, forms::CommandButton& b)
      : ControlFace(o, b), button_(new QPushButton(o.containerWidget(b.container()))) {
    // Enter on a focused button presses it; it never presses another one.
    button_->setAutoDefault(true);
    setWidget(button_, false);
    // The widget holds no state of its own to correct afterwards, so unlike the option and check
    // boxes nothing follows click().
    onSignal(button_, &QPushButton::clicked, [this](bool) { control_.click(); });
  }

 private:
  void applyCaption() override { button_->setText(control_.caption()); }
  void applyColors() override {
    QPalette pal = QApplication::palette(button_);
    setTextColor(pal, QPalette::ButtonText, toQColor(control_.foreColor()));
    button_->setPalette(pal);
  }
  QPushButton* button_;
};

// The model decides which option of a group is selected; the widgets only
// show it, one exclusive group per container.
class OptionButtonFace : public ControlFace {
 public:
  OptionButtonFace(FormFace& o, forms::OptionButton& b)
      : ControlFace(o, b), radio_(new QRadioButton(o.containerWidget(b.container()))), group_(o.groupFor(b.container())) {
    // Qt would otherwise group radio buttons by parent widget on its own; here group_ alone
    // decides which buttons belong together.
    radio_->setAutoExclusive(false);
    group_->addButton(radio_);
    setWidget(radio_, false);
    // Qt has already checked the button when this runs. click() lets the model and its handler
    // decide, and applyValue() then puts the widget back to the model's value. The handler may
    // have unloaded the window, hence the test of alive in between.
    onSignal(radio_, &QRadioButton::clicked, [this](bool) {
      control_.click();
      if (ctx()->alive) applyValue();
    });
  }

 private:
  void applyCaption() override { radio_->setText(control_.caption()); }
  void applyColors() override {
    paint(radio_, control_, QPalette::WindowText, QPalette::Window, !isSystemColor(control_.backColor()));
  }
  void applyValue() override {
    const bool on = static_cast<forms::OptionButton&>(control_).value();
    if (radio_->isChecked() != on) {
      // An exclusive group never unchecks its checked button by itself.
      group_->setExclusive(false);
      radio_->setChecked(on);
      group_->setExclusive(true);
    }
    // Tab enters a group of options at the chosen one (Qt would keep it at
    // the one last focused).
    if (on)
      for (QAbstractButton* b : group_->buttons())
        b->setFocusPolicy(b == radio_ ? Qt::StrongFocus : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
  }
  QRadioButton* radio_;
  QButtonGroup* group_;
};

class CheckBoxFace : public ControlFace {
 public:
  CheckBoxFace(FormFace& o, forms::CheckBox& b) : ControlFace(o, b), box_(new QCheckBox(o.containerWidget(b.container()))) {
    setWidget(box_, false);
    // The box has already toggled itself by now. The model's value after click() is what counts,
    // so applyValue() overwrites the toggle if the two differ.
    onSignal(box_, &QCheckBox::clicked, [this](bool) {
      control_.click();
      if (ctx()->alive) applyValue();
    });
  }

 private:
  void applyCaption() override { box_->setText(control_.caption()); }
  void applyColors() override {
    paint(box_, control_, QPalette::WindowText, QPalette::Window, !isSystemColor(control_.backColor()));
  }
  void applyValue() override {
    const int v = static_cast<forms::CheckBox&>(control_).value();
    const Qt::CheckState s = v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
    QSignalBlocker block(box_);
    // The third state is offered only while the value is 2, so clicks on an ordinary box alternate
    // between checked and unchecked.
    box_->setTristate(v == 2);
    box_->setCheckState(s);
  }
  QCheckBox* box_;
};

class FrameFace : public ControlFace {
 public:
  FrameFace(FormFace& o, forms::Frame& f) : ControlFace(o, f), box_(new QGroupBox(o.containerWidget(f.container()))) {
    // Not graphical, so labels that share the frame's container are stacked below it.
    setWidget(box_, false);
    hookClick(ctx(), box_, f);
  }

 private:
  void applyCaption() override { box_->setTitle(control_.caption()); }
  void applyColors() override {
    paint(box_, control_, QPalette::WindowText, QPalette::Window, !isSystemColor(control_.backColor()));
  }
  QGroupBox* box_;
};

class PictureBoxFace : public ControlFace {
 public:
  PictureBoxFace(FormFace& o, forms::PictureBox& p)
      : ControlFace(o, p), frame_(new QFrame(o.containerWidget(p.container()))) {
    setWidget(frame_, false);
    hookClick(ctx(), frame_, p);
  }

 private:
  void applyStyle() override {
    // The platform's sunken border is two pixels wide.
    frame_->setFrameStyle(control_.borderStyle() == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    // origin() sees this width through contentsRect() and shifts the children by it. Without a
    // frame style it takes no room, and the shift is zero.
    frame_->setLineWidth(2);
  }
  void applyColors() override { paint(frame_, control_, QPalette::WindowText, QPalette::Window, true); }
  QFrame* frame_;
};

class ScrollBarFace : public ControlFace {
 public:
  ScrollBarFace(FormFace& o, forms::ScrollBar& s)
      : ControlFace(o, s),
        bar_(new QScrollBar(s.orientation() == forms::ScrollBar::Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                            o.containerWidget(s.container()))) {
    setWidget(bar_, false);
    // valueChanged covers dragging, arrows and paging alike. The value goes to the model first,
    // then the bar is set to whatever the model holds afterwards. applyValue() blocks the bar's
    // signals, so this does not call itself.
    onSignal(bar_, &QScrollBar::valueChanged, [this](int v) {
      model().setValue(v);
      if (ctx()->alive) applyValue();
    });
  }

 private:
  forms::ScrollBar& model() const { return static_cast<forms::ScrollBar&>(control_); }
  // A Max below Min leaves the bar nowhere to move: it shows disabled.
  bool reversed() const { return model().max() < model().min(); }
  // Replaces the plain version so that enabling the control cannot switch on a bar whose range is
  // reversed.
  void applyEnabled() override { bar_->setEnabled(control_.enabled() && !reversed()); }
  void applyValue() override {
    const forms::ScrollBar& s = model();
    QSignalBlocker block(bar_);
    // The range has to come before the value, because the bar clamps to the range it has: going
    // from 0..10 to 0..100 with value 50, setting the value first would leave it at 10. A reversed
    // range such as Min 10, Max 0 collapses to 10..10.
    bar_->setRange(s.min(), reversed() ? s.min() : s.max());
    bar_->setSingleStep(s.smallChange());
    bar_->setPageStep(s.largeChange());
    bar_->setValue(s.value());
    // Whether the range is reversed may have changed with Min or Max, so the enabled state is
    // worked out again.
    applyEnabled();
  }
  QScrollBar* bar_;
};

class ComboBoxFace : public ControlFace {
 public:
  ComboBoxFace(FormFace& o, forms::ComboBox& c) : ControlFace(o, c), combo_(new QComboBox(o.containerWidget(c.container()))) {
    // Style 0 has an edit field, other styles only the list. This is read once, when the widget is
    // made.
    combo_->setEditable(c.style() == 0);
    // Stops Enter in the edit field from adding the typed text to the list, which has to match the
    // model's items.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    setWidget(combo_, false);
    // activated comes only from the user's choice, also when the same entry is picked again, and
    // not from setCurrentIndex().
    onSignal(combo_, &QComboBox::activated, [this](int i) {
      model().setListIndex(i);
      if (ctx()->alive) applyValue();
    });
    // There is a line edit only in the editable style. textEdited reports typing but not
    // setEditText(), so text coming from the model is not sent back to it.
    if (combo_->lineEdit())
      onSignal(combo_->lineEdit(), &QLineEdit::textEdited, [this](const QString& t) { model().setText(t); });
  }

 private:
  forms::ComboBox& model() const { return static_cast<forms::ComboBox&>(control_); }
  void applyColors() override { paint(combo_, control_, QPalette::Text, QPalette::Base, false); }
  void applyValue() override {
    const forms::ComboBox& c = model();
    QSignalBlocker block(combo_);
    QStringList shown;
    for (int i = 0; i < combo_->count(); ++i) shown << combo_->itemText(i);
    if (shown != c.items()) {
      combo_->clear();
      combo_->addItems(c.items());
    }
    // The arrow keys step on from the item that the text names, also when the
    // text was set before the items.
    const int at = c.listIndex() >= 0 || !combo_->isEditable() ? c.listIndex() : int(c.items().indexOf(c.text()));
    if (combo_->currentIndex() != at) combo_->setCurrentIndex(at);
    if (combo_->isEditable() && combo_->currentText() != c.text()) combo_->setEditText(c.text());
  }
  QComboBox* combo_;
};

// A timer runs on a QTimer, which also fires inside the nested event loops
// of message boxes and modal windows.
class TimerFace : public ControlFace {
 public:
  // No widget is set, so the base class would apply nothing; applyAll() and apply() are overridden
  // to drive the QTimer instead.
  TimerFace(FormFace& o, forms::Timer& t) : ControlFace(o, t), timer_(new QTimer(o.ctx)) {
    onSignal(timer_, &QTimer::timeout, [this] {
      // A handler still running (in a message box of its own) is not entered again.
      if (firing_) return;
      firing_ = true;
      model().fire();
      firing_ = false;
    });
  }
  void applyAll() override { update(); }
  void apply(forms::Property p) override {
    if (p == forms::Property::Value || p == forms::Property::Enabled) update();
  }

 private:
  forms::Timer& model() const { return static_cast<forms::Timer&>(control_); }
  // Brings the QTimer in line with the model without disturbing a running period: setting the
  // interval or starting again would restart the count, so both happen only on a real change. An
  // interval of 0 means stopped here, whereas a QTimer would fire on every pass of the event loop.
  void update() {
    const forms::Timer& t = model();
    if (timer_->interval() != t.interval()) timer_->setInterval(t.interval());
    const bool run = t.enabled() && t.interval() > 0;
    if (run && !timer_->isActive()) timer_->start();
    if (!run && timer_->isActive()) timer_->stop();
  }
  QTimer* timer_;
  bool firing_ = false;
};

}  // namespace

std::unique_ptr<ControlFace> makeControlFace(FormFace& owner, forms::Control& c) {
  using K = forms::ControlKind;
  switch (c.kind()) {
    case K::Label: return std::make_unique<LabelFace>(owner, static_cast<forms::Label&>(c));
    case K::TextBox: return makeTextBoxFace(owner, static_cast<forms::TextBox&>(c));
    case K::OptionButton: return std::make_unique<OptionButtonFace>(owner, static_cast<forms::OptionButton&>(c));
    case K::CheckBox: return std::make_unique<CheckBoxFace>(owner, static_cast<forms::CheckBox&>(c));
    case K::CommandButton: return std::make_unique<CommandButtonFace>(owner, static_cast<forms::CommandButton&>(c));
    case K::Frame: return std::make_unique<FrameFace>(owner, static_cast<forms::Frame&>(c));
    case K::PictureBox: return std::make_unique<PictureBoxFace>(owner, static_cast<forms::PictureBox&>(c));
    case K::Shape: return makeShapeFace(owner, static_cast<forms::Shape&>(c));
    case K::Line: return makeLineFace(owner, static_cast<forms::Line&>(c));
    case K::ScrollBar: return std::make_unique<ScrollBarFace>(owner, static_cast<forms::ScrollBar&>(c));
    case K::ComboBox: return std::make_unique<ComboBoxFace>(owner, static_cast<forms::ComboBox&>(c));
    case K::Menu: return std::make_unique<MenuFace>(owner, static_cast<forms::Menu&>(c));
    case K::Timer: return std::make_unique<TimerFace>(owner, static_cast<forms::Timer&>(c));
    case K::DriveListBox: return makeDriveListFace(owner, static_cast<forms::DriveListBox&>(c));
    case K::DirListBox: return makeDirListFace(owner, static_cast<forms::DirListBox&>(c));
    case K::Image: return makeImageFace(owner, static_cast<forms::Image&>(c));
  }
  return nullptr;
}

}  // namespace qtface
