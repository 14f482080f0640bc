// Held updates of the Qt face: inside a long handler the models change as
// always, the widgets follow only at each refresh and at the release; a text
// box that only grows gets its new end appended.
#include "platform/forms/form.h"
#include "platform/qt/qt_window_system.h"
#include "qt/qt_test_app.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// One single-line box, one multi-line box, a label and a bar, enough to see how each kind of
// widget lags behind its model.
class HeldForm : public forms::Form {
 public:
  explicit HeldForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("HeldForm"), forms::FormKind::Dialog) {}
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlArray<forms::TextBox> Text{this, QStringLiteral("Text")};
  forms::ControlArray<forms::Shape> Shape{this, QStringLiteral("Shape")};

 protected:
  void design() override {
    move(1500, 1500, 6000, 4500);
    add(Label, 0, nullptr).move(150, 150, 1500, 300);
    add(Text, 0, nullptr).move(150, 600, 1500, 300);
    auto& results = add(Text, 1, nullptr);
    // Multi-line makes this box a QPlainTextEdit, while Text(0) stays a QLineEdit; the widget
    // casts below depend on it.
    results.setMultiLine(true);
    results.setScrollBars(2);
    results.move(150, 1050, 3000, 1500);
    // The bar starts with no width, so any width seen during the hold would be a change that came
    // through too early.
    add(Shape, 0, nullptr).move(150, 2700, 0, 300);
  }
};

// Every change of a document: where, how much went and how much came.
struct Edits : QObject {
  struct Edit {
    int at, removed, added;
    bool operator==(const Edit&) const = default;
  };
  std::vector<Edit> edits;
  explicit Edits(QTextDocument* d) {
    // Passing this as the context ends the connection when the recorder is destroyed, so the
    // document cannot call into a dead object.
    connect(d, &QTextDocument::contentsChange, this, [this](int at, int removed, int added) {
      edits.push_back({at, removed, added});
    });
  }
};

class HeldUpdatesTest : public ::testing::Test {
 protected:
  qtface::QtWindowSystem ws;
  HeldForm form{ws};
  template <class W>
  W* widget(forms::Control& c) {
    // Null when the control is shown by a widget of another class.
    return qobject_cast<W*>(ws.renderer().widgetOf(c));
  }
  void SetUp() override { form.show(); }
  void TearDown() override { form.unload(); }
};

TEST_F(HeldUpdatesTest, WidgetsFollowAtEachRefreshAndAtTheRelease) {
  auto* label = widget<QLabel>(form.Label(0));
  auto* line = widget<QLineEdit>(form.Text(0));
  QWidget* bar = ws.renderer().widgetOf(form.Shape(0));
  {
    // The hold lasts as long as this object, so the closing brace of the block is the release.
    forms::HeldUpdates held(ws);
    // Three rounds of changes are made, but the widgets should only ever see the last: "段階3", "3"
    // and 450 twips, which is 30 pixels.
    for (int step = 1; step <= 3; ++step) {
      form.Label(0).setCaption(QStringLiteral("段階%1").arg(step));
      form.Text(0).setText(QString::number(step));
      form.Shape(0).setWidth(150 * step);
    }
    // The models moved on; the widgets wait.
    EXPECT_EQ(form.Label(0).caption(), QStringLiteral("段階3"));
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(line->text(), QString());
    EXPECT_EQ(bar->width(), 0);
    // A refresh brings the widgets up to date without ending the hold; the caption set after it
    // has to wait again.
    ws.refresh();
    EXPECT_EQ(label->text(), QStringLiteral("段階3"));
    EXPECT_EQ(line->text(), QStringLiteral("3"));
    EXPECT_EQ(bar->width(), 30);
    {
      // A nested hold ends with the outer one.
      forms::HeldUpdates inner(ws);
      form.Label(0).setCaption(QStringLiteral("終わり"));
    }
    EXPECT_EQ(label->text(), QStringLiteral("段階3"));
  }
  // The end of the outer hold delivers what changed since the last refresh.
  EXPECT_EQ(label->text(), QStringLiteral("終わり"));
  // Released: changes show at once again.
  form.Text(0).setText(QStringLiteral("7"));
  EXPECT_EQ(line->text(), QStringLiteral("7"));
}

// Both forms have a change waiting when one of them is unloaded. The release must pass over the
// form that is gone and still bring the other up to date.
TEST_F(HeldUpdatesTest, AFormUnloadedWhileHeldIsLeftAlone) {
  HeldForm other(ws);
  other.show();
  {
    forms::HeldUpdates held(ws);
    other.Label(0).setCaption(QStringLiteral("消える"));
    form.Label(0).setCaption(QStringLiteral("残る"));
    other.unload();
  }
  EXPECT_EQ(widget<QLabel>(form.Label(0))->text(), QStringLiteral("残る"));
  EXPECT_FALSE(other.isLoaded());
}

TEST_F(HeldUpdatesTest, AGrowingTextIsAppendedNotSetAgain) {
  auto* memo = widget<QPlainTextEdit>(form.Text(1));
  form.Text(1).setText(QStringLiteral("第4回 ｽﾄﾚｰﾄ : 123:123\r\n"));
  // Attached after the first text is set, so only the edits made by the steps are recorded.
  Edits edits(memo->document());
  const struct {
    const char* added;
    int at, removed, length;  // the edit, in the widget's LF text
  } steps[] = {
      {"第5回 ﾐﾆ : 123:*23\r\n", 20, 0, 17},
      {"\r\n当選結果の統計\r\n", 37, 0, 9},
  };
  QString expected = QStringLiteral("第4回 ｽﾄﾚｰﾄ : 123:123\n");
  for (const auto& s : steps) {
    form.Text(1).appendText(QString::fromUtf8(s.added));
    expected += QString::fromUtf8(s.added).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // back() on an empty vector is undefined, so the test has to stop here if no edit came.
    ASSERT_FALSE(edits.edits.empty()) << s.added;
    // Nothing removed and a start at the old end show that the text was extended and not replaced.
    EXPECT_EQ(edits.edits.back(), (Edits::Edit{s.at, s.removed, s.length})) << s.added;
    EXPECT_EQ(memo->toPlainText(), expected);
  }
  // Set from code to another text, the box is laid out anew.
  form.Text(1).setText(QStringLiteral("別"));
  // The new text does not continue the old one, so the edit begins at the start of the document.
  EXPECT_EQ(edits.edits.back().at, 0);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("別"));
}

TEST_F(HeldUpdatesTest, TypedTextIsNotAppendedTwice) {
  auto* memo = widget<QPlainTextEdit>(form.Text(1));
  memo->setFocus();
  for (const char* key : {"a", "b"}) {
    // Both rounds send the key code of A; the character typed comes from the event's text, so the
    // second still types "b".
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromLatin1(key));
    QApplication::sendEvent(memo, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString::fromLatin1(key));
    QApplication::sendEvent(memo, &release);
  }
  EXPECT_EQ(form.Text(1).text(), QStringLiteral("ab"));
  // The model already holds "ab" from the typing. Only the new end may go to the widget, or the
  // typed part would show twice.
  form.Text(1).appendText(QStringLiteral("\r\nc"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\nc"));
  EXPECT_EQ(form.Text(1).text(), QStringLiteral("ab\r\nc"));
}

}  // namespace
