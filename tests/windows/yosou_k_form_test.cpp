/*
 * Drives the window of past predictions through its controls and checks most steps twice, in the
 * label captions and in the settings section "Kako". The fixture's helpers give both views as the
 * same four-field row, so that a test can compare them whole. The count under "All" decides which
 * of the rows 0 to 5 an addition fills. A test that expects a message box queues its answer first
 * and reads the prompt afterwards. The last test loads the window while its store is locked, and
 * checks that the rows it could not read survive.
 */
#include "windows/yosou_k_form.h"

#include "support/peer_store_lock.h"
#include "support/program_fixture.h"

namespace {

// Both prompts are compared whole, so the line break and the half-width letters count as well.
const QString kMissing =
    QStringLiteral("すべての数字が入力されていません。\n数字を入力してから「追加」ﾎﾞﾀﾝを押してください。");
const QString kFull = QStringLiteral("これ以上追加できません。\n過去の予想を消去してから再度追加してください。");

struct Row {
  QString star, draw, yosou, type;
  // Compares all four fields. QString holds a null string equal to an empty one, so Row{} matches
  // a row of blank captions or of settings without a value.
  bool operator==(const Row&) const = default;
};
// GoogleTest finds this by its name and argument type, and a failed comparison then prints the
// four fields instead of raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "[" << r.star.toStdString() << "|" << r.draw.toStdString() << "|" << r.yosou.toStdString() << "|"
      << r.type.toStdString() << "]";
}

class YosouKFormTest : public ProgramTest {
 protected:
  // Asked for at each call and not kept: restart() destroys the program, and a reference to its
  // form from before would dangle.
  YosouKForm& form() { return p().yosouKForm(); }
  QString kako(const QString& key) { return p().settings.GetSetting(kAppName, QStringLiteral("Kako"), key); }
  void saveKako(const QString& key, const QString& value) {
    p().settings.SaveSetting(kAppName, QStringLiteral("Kako"), key, value);
  }
  // Sets the type on each call too, because the type box keeps its text after an addition and
  // would hand it on to the next one.
  void add(const QString& kaisuu, const QString& yosou, const QString& type = QStringLiteral("ｽﾄﾚｰﾄ")) {
    form().KaisuuText->setText(kaisuu);
    form().YosouText->setText(yosou);
    form().TypeCombo->setText(type);
    form().OkCommand->click();
  }
  // The table takes labels 5 to 28, four to a row: row 0 has 5 to 8, and row 5 has 25 to 28 (4 * 5
  // + 5 = 25).
  Row shown(int r) {
    return {form().Label(4 * r + 5).caption(), form().Label(4 * r + 6).caption(), form().Label(4 * r + 7).caption(),
            form().Label(4 * r + 8).caption()};
  }
  // Each key ends in its row number, so row 2 is read from Star2, Kaisuu2, Yosou2 and Type2.
  Row stored(int r) {
    const QString n = QString::number(r);
    return {kako(QStringLiteral("Star") + n), kako(QStringLiteral("Kaisuu") + n), kako(QStringLiteral("Yosou") + n),
            kako(QStringLiteral("Type") + n)};
  }
  // A new run on the same settings store.
  void restart() {
    // The old program goes first. Assigning the new one directly would build it while the old one
    // still lived on the same window system and settings.
    h.program.reset();
    h.program = std::make_unique<Pb32Program>(h.ws, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
    h.program->AppDir = h.dir();
  }
};

TEST_F(YosouKFormTest, DesignedControls) {
  form().load();
  EXPECT_EQ(form().caption(), QStringLiteral("過去の予想"));
  EXPECT_EQ(form().Label(2).caption(), QStringLiteral("回数"));
  EXPECT_EQ(form().Label(3).caption(), QStringLiteral("予想"));
  EXPECT_EQ(form().Label(4).caption(), QStringLiteral("ﾀｲﾌﾟ"));
  EXPECT_EQ(form().Label(0).caption(), QStringLiteral("第"));
  EXPECT_EQ(form().Label(1).caption(), QStringLiteral("回"));
  EXPECT_EQ(form().Frame(0).caption(), QStringLiteral("過去の予想結果"));
  EXPECT_EQ(form().Frame(1).caption(), QStringLiteral("予想の入力"));
  EXPECT_EQ(form().comDel->caption(), QStringLiteral("予想結果の消去"));
  EXPECT_EQ(form().OkCommand->caption(), QStringLiteral("追加"));
  EXPECT_EQ(form().KaisuuText->maxLength(), 3);
  // A maximum of 0 means no limit, as in a Visual Basic text box.
  EXPECT_EQ(form().YosouText->maxLength(), 0);
  EXPECT_EQ(form().TypeCombo->items(),
            QStringList({QStringLiteral("ｽﾄﾚｰﾄ"), QStringLiteral("ﾎﾞｯｸｽ"), QStringLiteral("ｾｯﾄ"), QStringLiteral("ﾐﾆ")}));
  EXPECT_EQ(form().TypeCombo->text(), QStringLiteral("ｽﾄﾚｰﾄ"));
}

TEST_F(YosouKFormTest, NoStoredSectionGivesAnEmptyTableAndTheFirstAdditionFillsRowZero) {
  for (int r = 0; r < 6; ++r) EXPECT_EQ(shown(r), Row{}) << r;
  add(QStringLiteral("12"), QStringLiteral("345"), QStringLiteral("ﾎﾞｯｸｽ"));
  EXPECT_TRUE(ws().messages.empty());
  EXPECT_EQ(kako(QStringLiteral("All")), QStringLiteral("1"));
  // The store holds the bare draw number; 第 and 回 are added only for the label.
  EXPECT_EQ(stored(0), (Row{"", "12", "345", "ﾎﾞｯｸｽ"}));
  EXPECT_EQ(shown(0), (Row{"", "第 12 回", "345", "ﾎﾞｯｸｽ"}));
  // The two boxes are emptied; the type box keeps its text.
  EXPECT_EQ(form().KaisuuText->text(), QString());
  EXPECT_EQ(form().YosouText->text(), QString());
  EXPECT_EQ(form().TypeCombo->text(), QStringLiteral("ﾎﾞｯｸｽ"));
}

TEST_F(YosouKFormTest, RowSurvivesARestart) {
  add(QStringLiteral("12"), QStringLiteral("345"), QStringLiteral("ﾎﾞｯｸｽ"));
  // Label 5 is the star cell of row 0, so the restart has a star to bring back as well.
  form().Label(5).click();
  restart();
  EXPECT_EQ(shown(0), (Row{"★", "第 12 回", "345", "ﾎﾞｯｸｽ"}));
  for (int r = 1; r < 6; ++r) EXPECT_EQ(shown(r), Row{}) << r;
}

TEST_F(YosouKFormTest, EmptyBoxIsRefusedAndNothingChanges) {
  struct Case {
    const char* kaisuu;
    const char* yosou;
  } cases[] = {{"", ""}, {"", "345"}, {"12", ""}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.kaisuu) + "/" + c.yosou);
    // The list of messages grows over the whole test; emptied here, it holds this case's prompt
    // alone.
    ws().messages.clear();
    // Queued before the click, because the box opens and needs its answer while the click is still
    // being handled.
    ws().answerMsgBox(forms::vbOK);
    add(QString::fromUtf8(c.kaisuu), QString::fromUtf8(c.yosou));
    ASSERT_EQ(ws().prompts(), QStringList{kMissing});
    EXPECT_EQ(ws().messages[0].style, forms::vbExclamation);
    EXPECT_EQ(ws().messages[0].title, forms::kAppTitle);
    // The refusal does not even write a count of "0": the key stays without a value.
    EXPECT_EQ(kako(QStringLiteral("All")), QString());
    EXPECT_EQ(stored(0), Row{});
    EXPECT_EQ(shown(0), Row{});
    // What was typed stays, so that only the empty box has to be filled in.
    EXPECT_EQ(form().KaisuuText->text(), QString::fromUtf8(c.kaisuu));
  }
}

TEST_F(YosouKFormTest, EmptyTypeIsAccepted) {
  // Only the draw and the prediction are required; an empty type is stored as it is.
  add(QStringLiteral("7"), QStringLiteral("1234"), QString());
  EXPECT_EQ(stored(0), (Row{"", "7", "1234", ""}));
}

TEST_F(YosouKFormTest, SeventhAdditionIsRefusedAndTheSixRowsStay) {
  // An erase writes the count "0", so the six additions start from a stored count and not from a
  // missing one.
  form().comDel->click();
  for (int i = 0; i < 6; ++i) add(QString::number(100 + i), QString::number(111 * (i + 1)));
  EXPECT_EQ(kako(QStringLiteral("All")), QStringLiteral("6"));

  ws().answerMsgBox(forms::vbOK);
  add(QStringLiteral("999"), QStringLiteral("999"));
  // Nothing has emptied the list since the test began, so a single prompt also shows that the
  // first six additions raised none.
  ASSERT_EQ(ws().prompts(), QStringList{kFull});
  EXPECT_EQ(ws().messages[0].style, forms::vbExclamation);
  EXPECT_EQ(kako(QStringLiteral("All")), QStringLiteral("6"));
  for (int i = 0; i < 6; ++i) {
    const QString draw = QString::number(100 + i), yosou = QString::number(111 * (i + 1));
    EXPECT_EQ(shown(i), (Row{"", "第 " + draw + " 回", yosou, "ｽﾄﾚｰﾄ"})) << i;
    // Checked in the store too, since a seventh row written over an old one might not show in the
    // labels.
    EXPECT_EQ(stored(i), (Row{"", draw, yosou, "ｽﾄﾚｰﾄ"})) << i;
  }
  // The boxes keep what was typed, so nothing is lost.
  EXPECT_EQ(form().KaisuuText->text(), QStringLiteral("999"));
}

TEST_F(YosouKFormTest, EraseEmptiesEverythingAndTheNextAdditionFillsRowZero) {
  add(QStringLiteral("1"), QStringLiteral("111"));
  add(QStringLiteral("2"), QStringLiteral("222"), QStringLiteral("ﾐﾆ"));
  // Label 9 is the star of row 1 (4 * 1 + 5), which gives the erase a star to clear.
  form().Label(9).click();
  form().comDel->click();
  // The erase asks for no confirmation.
  EXPECT_TRUE(ws().messages.empty());
  // The count is set to "0" and not removed, unlike in a store that was never used.
  EXPECT_EQ(kako(QStringLiteral("All")), QStringLiteral("0"));
  for (int i = 5; i <= 28; ++i) EXPECT_EQ(form().Label(i).caption(), QString()) << i;
  for (int r = 0; r < 6; ++r) EXPECT_EQ(stored(r), Row{}) << r;

  add(QStringLiteral("3"), QStringLiteral("333"));
  EXPECT_EQ(kako(QStringLiteral("All")), QStringLiteral("1"));
  EXPECT_EQ(shown(0), (Row{"", "第 3 回", "333", "ｽﾄﾚｰﾄ"}));
  EXPECT_EQ(shown(1), Row{});
}

TEST_F(YosouKFormTest, StarToggles) {
  add(QStringLiteral("12"), QStringLiteral("345"));
  form().Label(5).click();
  EXPECT_EQ(stored(0).star, QStringLiteral("★"));
  EXPECT_EQ(shown(0).star, QStringLiteral("★"));
  form().Label(5).click();
  // An unset star is stored as an empty text, the same as a row that never had one.
  EXPECT_EQ(stored(0).star, QString());
  EXPECT_EQ(shown(0).star, QString());
}

TEST_F(YosouKFormTest, StarOnAnEmptyRowIsClearedByTheAdditionToIt) {
  // Label 25 is the star of row 5; a star can be set before its row holds a prediction.
  form().Label(25).click();
  EXPECT_EQ(stored(5).star, QStringLiteral("★"));
  EXPECT_EQ(shown(5).star, QStringLiteral("★"));

  form().Label(9).click();
  EXPECT_EQ(shown(1).star, QStringLiteral("★"));
  // The first addition fills row 0 and the second row 1, whose early star is cleared. Row 5 is not
  // reached and keeps its star.
  add(QStringLiteral("1"), QStringLiteral("1"));
  add(QStringLiteral("2"), QStringLiteral("2"));
  EXPECT_EQ(stored(1).star, QString());
  EXPECT_EQ(shown(1).star, QString());
  EXPECT_EQ(shown(5).star, QStringLiteral("★"));
}

TEST_F(YosouKFormTest, ClickOnAnyOtherLabelChangesNothing) {
  add(QStringLiteral("12"), QStringLiteral("345"), QStringLiteral("ｾｯﾄ"));
  const Row before = shown(0);
  // These are the fixed captions 0 to 4 and the other three cells of rows 0, 1 and 5. The star
  // cells 5, 9 and 25 are left out, as a click there does change something.
  for (int index : {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 26, 27, 28}) {
    SCOPED_TRACE(index);
    const QString caption = form().Label(index).caption();
    form().Label(index).click();
    EXPECT_EQ(form().Label(index).caption(), caption);
    // All six rows are looked at, so a click that set the star of some other row would show.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(stored(r).star, QString());
  }
  EXPECT_EQ(shown(0), before);
  EXPECT_EQ(stored(0), (Row{"", "12", "345", "ｾｯﾄ"}));
}

TEST_F(YosouKFormTest, EnterMovesFromBoxToBoxAndAddsNoCharacter) {
  form().KaisuuText->type(QStringLiteral("12"));
  form().KaisuuText->pressKey(forms::vbKeyReturn);
  EXPECT_TRUE(form().YosouText->hasFocus());
  EXPECT_EQ(form().KaisuuText->text(), QStringLiteral("12"));

  form().YosouText->type(QStringLiteral("345"));
  form().YosouText->pressKey(forms::vbKeyReturn);
  EXPECT_TRUE(form().TypeCombo->hasFocus());
  EXPECT_EQ(form().YosouText->text(), QStringLiteral("345"));
  // A single-line text box beeps at an Enter that reaches it, so silence shows that the key was
  // taken away in time.
  EXPECT_EQ(ws().beeps, 0);

  // Key-press and key-up swallow Enter on their own as well.
  int key = forms::vbKeyReturn;
  // The handler gets the key code by reference, and setting it to 0 cancels the key.
  form().KaisuuText_KeyPress(key);
  EXPECT_EQ(key, 0);
  key = forms::vbKeyReturn;
  form().YosouText_KeyUp(key, 0);
  EXPECT_EQ(key, 0);
}

TEST_F(YosouKFormTest, AnyTextIsKeptAsTyped) {
  // Neither box insists on digits. The leading spaces, the star sign, both kinds of quote and the
  // semicolon must all come back unchanged.
  add(QStringLiteral("abc"), QStringLiteral("  ★ 'x\"; DROP"), QStringLiteral("何でも"));
  EXPECT_EQ(stored(0), (Row{"", "abc", "  ★ 'x\"; DROP", "何でも"}));
  EXPECT_EQ(shown(0), (Row{"", "第 abc 回", "  ★ 'x\"; DROP", "何でも"}));
}

TEST_F(YosouKFormTest, ALongPredictionIsKeptWhole) {
  // 206 characters pasted into the prediction box: the cell and the store
  // hold all of them (the cell shows their beginning).
  const QString pasted = QStringLiteral("0123456789").repeated(20) + QStringLiteral("012345");
  ASSERT_EQ(pasted.size(), 206);
  add(QStringLiteral("12"), pasted);
  EXPECT_EQ(stored(0), (Row{"", "12", pasted, "ｽﾄﾚｰﾄ"}));
  EXPECT_EQ(shown(0), (Row{"", "第 12 回", pasted, "ｽﾄﾚｰﾄ"}));
}

// The count is also the row to fill, so only 0 to 5 can be used. Taken as a row, -1 would lead to
// Label(1), the 回 of the input frame (4 * -1 + 5 = 1).
TEST_F(YosouKFormTest, CountTheProgramNeverWritesIsRefusedLikeAFullTable) {
  // The largest numbers the store's text can name, and the smallest: one
  // more would not fit the integer the count is read into.
  for (const char* all : {"9", "abc", "-1", "6", "2147483647", "2147483648", "-2147483648", "9223372036854775807",
                          "-9223372036854775808", "99999999999999999999"}) {
    SCOPED_TRACE(all);
    saveKako(QStringLiteral("All"), QString::fromLatin1(all));
    ws().messages.clear();
    ws().answerMsgBox(forms::vbOK);
    add(QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(ws().prompts(), QStringList{kFull});
    // The refusal leaves the odd count as it was; only the erase below puts the table back into
    // use.
    EXPECT_EQ(kako(QStringLiteral("All")), QString::fromLatin1(all));
  }
  form().comDel->click();
  add(QStringLiteral("1"), QStringLiteral("1"));
  EXPECT_EQ(kako(QStringLiteral("All")), QStringLiteral("1"));
}

// The window is loaded while another process holds the store with the
// rollback journal, so that its rows cannot be read: until they are, an
// addition or a star changes nothing (it would have taken the unread count
// for none and written over row 0); once they are read all goes on as usual.
TEST_F(YosouKFormTest, RowsThatCouldNotBeReadAreNeverWrittenOver) {
  const QString file = h.registry->path();
  {
    // This store lives only to the end of the block, so it is closed before the lock is taken.
    reg::RegistryStore seed(file);
    // Within this block the name hides the fixture's kako() helper.
    SettingsStore kako(seed);
    const std::pair<const char*, const char*> rows[] = {
        {"All", "2"}, {"Kaisuu0", "10"}, {"Yosou0", "123"}, {"Type0", "ﾎﾞｯｸｽ"}, {"Star0", ""},
        {"Kaisuu1", "11"}, {"Yosou1", "456"}, {"Type1", "ﾐﾆ"}, {"Star1", "★"}};
    for (const auto& [key, value] : rows)
      ASSERT_TRUE(kako.SaveSetting(kAppName, QStringLiteral("Kako"), QLatin1String(key), QString::fromUtf8(value)));
  }
  testing_support::PeerStoreLock lock(file, QStringLiteral("delete"));
  // Without the lock the rows would simply be read, and the rest of the test would prove nothing.
  ASSERT_TRUE(lock.locked());
  form().load();
  add(QStringLiteral("12"), QStringLiteral("789"));
  // Calls the click handler directly for the star of row 0.
  form().Label_Click(5);
  EXPECT_EQ(shown(0), Row{});
  EXPECT_EQ(form().KaisuuText->text(), QStringLiteral("12"));
  lock.release();

  form().showRowsNotYetRead();
  EXPECT_EQ(shown(0), (Row{"", "第 10 回", "123", "ﾎﾞｯｸｽ"}));
  EXPECT_EQ(shown(1), (Row{"★", "第 11 回", "456", "ﾐﾆ"}));
  // The boxes still hold 12 and 789 from the refused addition, so the button alone repeats it.
  form().OkCommand->click();
  // The count read is 2, so the addition fills row 2 and leaves 3.
  EXPECT_EQ(kako(QStringLiteral("All")), QStringLiteral("3"));
  EXPECT_EQ(stored(0), (Row{"", "10", "123", "ﾎﾞｯｸｽ"}));
  EXPECT_EQ(stored(1), (Row{"★", "11", "456", "ﾐﾆ"}));
  EXPECT_EQ(stored(2), (Row{"", "12", "789", "ｽﾄﾚｰﾄ"}));
  EXPECT_EQ(shown(2), (Row{"", "第 12 回", "789", "ｽﾄﾚｰﾄ"}));
}

}  // namespace
