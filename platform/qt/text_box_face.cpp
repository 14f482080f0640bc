// Text boxes: a QLineEdit, or a QPlainTextEdit when multi-line. A keystroke
// runs the model's key handlers before the widget sees it: key-down (a code
// of 0 swallows the key), then key-press for a key that types a character (0
// swallows it, another code types that character instead), then the widget
// edits its text and the model takes it (which runs the change handler), and
// key-up at the release.
//
// The model keeps multi-line text with CR LF line ends; the widget with LF.
#include "platform/qt/form_face.h"
#include "platform/qt/key_codes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace qtface {

namespace {

QString toWidgetText(const QString& model) {
  QString t = model;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

QString toModelText(const QString& widget) {
  QString t = widget;
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

// A caret position in the model's text (CR LF counting two) from one in the
// widget's text (LF counting one), and back.
int toModelCaret(const QString& widgetText, int pos) {
  return pos + int(widgetText.left(pos).count(QLatin1Char('\n')));
}

int toWidgetCaret(const QString& modelText, int pos) {
  pos = std::clamp(pos, 0, int(modelText.size()));
  return pos - int(modelText.left(pos).count(QStringLiteral("\r\n")));
}

class TextBoxFace : public ControlFace {
 public:
  TextBoxFace(FormFace& o, forms::TextBox& t) : ControlFace(o, t) {
    QWidget* parent = o.containerWidget(t.container());
    if (t.multiLine()) {
      plain_ = new QPlainTextEdit(parent);
      const int bars = t.scrollBars();
      plain_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      plain_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      // A horizontal scroll bar means long lines scroll instead of wrapping.
      plain_->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      setWidget(plain_, false);
      onSignal(plain_, &QPlainTextEdit::textChanged, [this] { takeText(); });
      onSignal(plain_, &QPlainTextEdit::cursorPositionChanged, [this] { takeCaret(); });
    } else {
      line_ = new QLineEdit(parent);
      setWidget(line_, false);
      onSignal(line_, &QLineEdit::textEdited, [this](const QString&) { takeText(); });
      onSignal(line_, &QLineEdit::cursorPositionChanged, [this](int, int) { takeCaret(); });
    }
    new EventHook(ctx(), widget(), [this](QObject*, QEvent* e) {
      if (e->type() == QEvent::KeyPress) return onKeyPress(static_cast<QKeyEvent*>(e));
      if (e->type() == QEvent::KeyRelease) onKeyRelease(static_cast<QKeyEvent*>(e));
      return false;
    });
  }

 private:
  forms::TextBox& box() const { return static_cast<forms::TextBox&>(control_); }

  QString rawWidgetText() const { return line_ ? line_->text() : plain_->toPlainText(); }
  QString widgetText() const { return line_ ? line_->text() : toModelText(plain_->toPlainText()); }
  int rawCaret() const { return line_ ? line_->cursorPosition() : plain_->textCursor().position(); }
  int widgetCaret() const { return line_ ? rawCaret() : toModelCaret(rawWidgetText(), rawCaret()); }
  bool inStep() const { return widgetText() == box().text(); }

  void setWidgetCaret(int modelPos) {
    QSignalBlocker block(widget());
    if (line_) {
      line_->setCursorPosition(modelPos);
      return;
    }
    QTextCursor cur = plain_->textCursor();
    cur.setPosition(std::min(toWidgetCaret(box().text(), modelPos), int(rawWidgetText().size())));
    plain_->setTextCursor(cur);
  }

  void applyValue() override {
    const QString& model = box().text();
    // A text that only grew at its end (a results box filling up) gets its
    // new end, not the whole text laid out again.
    if (plain_ && model.size() > shown_.size() && !shown_.endsWith(u'\r') && model.startsWith(shown_)) {
      {
        QSignalBlocker block(widget());
        QTextCursor end(plain_->document());
        end.movePosition(QTextCursor::End);
        end.insertText(toWidgetText(model.mid(shown_.size())));
      }
      shown_ = model;
      setWidgetCaret(box().selStart());
      return;
    }
    shown_ = model;
    const QString shown = toWidgetText(model);
    if (rawWidgetText() == shown) return;
    {
      QSignalBlocker block(widget());
      if (line_)
        line_->setText(shown);
      else
        plain_->setPlainText(shown);
    }
    setWidgetCaret(box().selStart());
  }

  void applyStyle() override {
    if (line_)
      line_->setReadOnly(box().locked());
    else
      plain_->setReadOnly(box().locked());
  }

  void applyColors() override {
    QPalette pal = QApplication::palette(widget());
    setTextColor(pal, QPalette::Text, toQColor(control_.foreColor()));
    if (!isSystemColor(control_.backColor())) pal.setColor(QPalette::Base, toQColor(control_.backColor()));
    widget()->setPalette(pal);
  }

  void applyFocus() override {
    ControlFace::applyFocus();
    if (inStep() && widgetCaret() != box().selStart()) setWidgetCaret(box().selStart());
  }

  // The player edited the text: the model takes it and runs its change handler.
  void takeText() {
    QString t = widgetText();
    const int limit = box().maxLength();
    if (limit > 0 && t.size() > limit && t.size() > box().text().size()) {
      // A paste past the maximum length keeps only what fits.
      t = t.left(std::max(limit, int(box().text().size())));
      QSignalBlocker block(widget());
      if (line_)
        line_->setText(t);
      else
        plain_->setPlainText(toWidgetText(t));
    }
    // The widget shows t already: the model's echo must not add it again.
    shown_ = t;
    box().setText(t);
    if (ctx()->alive && inStep()) box().setSelStart(widgetCaret());
  }

  void takeCaret() {
    if (widget()->hasFocus() && inStep()) box().setSelStart(widgetCaret());
  }

  bool full() const { return box().maxLength() > 0 && box().text().size() >= box().maxLength(); }

  // Types a character that the key-press handler put in place of the key's own.
  void typeInstead(int keyAscii) {
    if (keyAscii == 8) {
      if (line_)
        line_->backspace();
      else
        plain_->textCursor().deletePreviousChar();
    } else if (keyAscii == 13) {
      if (plain_ && !full()) plain_->insertPlainText(QStringLiteral("\n"));
    } else if (!full()) {
      if (line_)
        line_->insert(QString(QChar(keyAscii)));
      else
        plain_->insertPlainText(QString(QChar(keyAscii)));
    }
    if (ctx()->alive) takeText();
  }

  bool onKeyPress(QKeyEvent* e) {
    // Tab moves the focus between controls; the handlers never see it.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    const int code = vbKeyCode(*e);
    if (code == 0) return false;
    FaceContext* c = ctx();
    if (!box().keyDown(code, vbShift(e->modifiers()))) return true;
    if (!c->alive) return true;
    const int ascii = vbKeyAscii(*e);
    if (ascii == 0) return false;
    int key = ascii;
    if (box().onKeyPress) box().onKeyPress(key);
    if (!c->alive || key == 0) return true;
    if (key != ascii) {
      if (!box().locked()) typeInstead(key);
      return true;
    }
    const bool selection = line_ ? line_->hasSelectedText() : plain_->textCursor().hasSelection();
    return ascii >= 32 && full() && !selection;
  }

  void onKeyRelease(QKeyEvent* e) {
    if (e->isAutoRepeat() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return;
    const int code = vbKeyCode(*e);
    if (code != 0) box().keyUp(code, vbShift(e->modifiers()));
  }

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  // The model's text as the widget last showed it.
  QString shown_;
};

}  // namespace

std::unique_ptr<ControlFace> makeTextBoxFace(FormFace& owner, forms::TextBox& c) {
  return std::make_unique<TextBoxFace>(owner, c);
}

}  // namespace qtface
