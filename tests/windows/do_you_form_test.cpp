/*
 * Checks the tip window, which shows one of eight tips with a matching panel and keeps its place
 * in the setting DoYouKnow. Showing a tip reads the stored number, puts up that text and panel,
 * and stores the number increased by one, with 7 going back to 0. This happens when the window is
 * loaded and at each click on Command1, so the tests steer it by saving a number first. Closing
 * with Command2 only hides the window, while the title bar unloads it, and that decides whether
 * the next opening steps on. The settings outlive a program, so a second run can be played on the
 * same store.
 */
#include "windows/do_you_form.h"

#include "windows/main_form.h"
#include "support/program_fixture.h"

namespace {

class DoYouFormTest : public ProgramTest {
 protected:
  DoYouForm& form() { return p().doYouForm(); }
  QString setting(const char* key) { return p().setting(QString::fromLatin1(key)); }
  void save(const char* key, const QString& v) { p().saveSetting(QString::fromLatin1(key), v); }
  // Opens the window as the menu does; the player closes it with "閉じる".
  void open() {
    // The script has to be in place before showModal, since runModal looks the action up by the
    // window's name and notes a missing one as unexpected.
    ws().onModal(QStringLiteral("DoYouForm"), [](forms::Form& f) { static_cast<DoYouForm&>(f).Command2->click(); });
    form().showModal();
  }
  // The only visible panel, or -1.
  int visiblePanel() {
    int shown = -1;
    for (int i = 0; i < 6; ++i)
      if (form().KnowPic(i).visible()) {
        // shown is still -1 at the first visible panel, so this fails only from the second one on.
        EXPECT_EQ(shown, -1) << "two panels visible";
        shown = i;
      }
    return shown;
  }
  // A new run on the same settings store.
  void restart() {
    // The old program is destroyed first; a plain assignment would build the new one while the old
    // one still lived on the same window system and registry. Both of those belong to the harness
    // and carry over, and with them the saved settings.
    h.program.reset();
    h.program = std::make_unique<Pb32Program>(h.ws, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
    h.program->AppDir = h.dir();
  }
};

// Line feed first, then carriage return: the reverse of the usual Windows order. The tip texts are
// compared character by character, so the order matters.
const QString kBreak = QStringLiteral("\n\r");

// The tips as the player reads them, line by line.
QString tip0() {
  return QStringList{QStringLiteral("  Pelbrook専用のﾎｰﾑﾍﾟｰｼﾞを作成しました。ﾊﾞｸﾞ情報やPelbrookの最新版などﾀﾞｳﾝﾛｰﾄﾞする事が出来ます。"),
                     QStringLiteral("  ｱﾄﾞﾚｽは、"),
                     QStringLiteral("           ") + kMakerHomePage,
                     QString(55, QLatin1Char(' ')) + QStringLiteral("です。"),
                     QStringLiteral("  ｶﾞﾝｶﾞﾝ、ｱｸｾｽしてください。")}
      .join(kBreak);
}

TEST_F(DoYouFormTest, FirstOpeningShowsTipZeroWithTheButton) {
  open();
  EXPECT_EQ(form().KnowLa->caption(), tip0());
  EXPECT_EQ(visiblePanel(), 3);
  EXPECT_EQ(form().KnowPic(3).left(), 360);
  EXPECT_EQ(form().KnowPic(3).top(), 840);
  EXPECT_TRUE(form().comHPA->visible());
  // With nothing stored the window starts at tip 0, and showing it already stores the number of
  // the next tip.
  EXPECT_EQ(setting("DoYouKnow"), QStringLiteral("1"));
  EXPECT_EQ(form().height(), 3855);
}

TEST_F(DoYouFormTest, HeadingAndButtonsCarryTheirCaptions) {
  auto& f = form();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("Do you know ..."));
  EXPECT_EQ(f.height(), 3855);
  // The table holds base class pointers, so that labels, buttons and the check box go through one
  // loop; &* turns a control's handle into a plain pointer.
  const struct {
    forms::Control* control;
    const char* caption;
  } captions[] = {{&f.Label(0), "Do you know ..."},      {&*f.Command1, "次を表示"},
                  {&*f.Command2, "閉じる"},               {&*f.comHPA, "HPにｱｸｾｽ"},
                  {&*f.OneMoreCheck, "次の起動時も表示する"}};
  for (const auto& c : captions) EXPECT_EQ(c.control->caption(), QString::fromUtf8(c.caption)) << c.caption;
}

TEST_F(DoYouFormTest, EachTipShowsItsPanelAndStepsOn) {
  struct Case {
    int tip;
    int panel;
    // Tips 3, 4 and 5 share panel 2, and tip 7 stores 0 to begin the round again.
    const char* next;
  } cases[] = {{0, 3, "1"}, {1, 0, "2"}, {2, 1, "3"}, {3, 2, "4"}, {4, 2, "5"}, {5, 2, "6"}, {6, 4, "7"}, {7, 5, "0"}};
  // Loading shows a tip and steps the stored number on, so it is done once before the cases save
  // their own numbers.
  form().load();
  for (auto& c : cases) {
    SCOPED_TRACE(c.tip);
    // The click shows the tip whose number is stored, not the one after the tip on screen, so
    // saving 4 here makes it show tip 4 and store 5.
    save("DoYouKnow", QString::number(c.tip));
    form().Command1->click();
    EXPECT_EQ(visiblePanel(), c.panel);
    EXPECT_EQ(form().KnowPic(c.panel).left(), 360);
    EXPECT_EQ(form().KnowPic(c.panel).top(), 840);
    EXPECT_EQ(form().comHPA->visible(), c.tip == 0);
    EXPECT_EQ(form().KnowLa->caption(), DoYouForm::TipText(c.tip));
    EXPECT_EQ(setting("DoYouKnow"), QString::fromLatin1(c.next));
  }
}

TEST_F(DoYouFormTest, TipTextsKeepTheirBlanksAndLineBreaks) {
  // TipText needs no window, so the texts are checked without loading one.
  EXPECT_EQ(DoYouForm::TipText(0), tip0());
  EXPECT_EQ(DoYouForm::TipText(1),
            QStringLiteral(" 「過去の予想」ｳｨﾝﾄﾞｳのｸﾞﾗﾌ一番左の四角の中をｸﾘｯｸすると星を表示することが出来ます。") + kBreak +
                QStringLiteral("  当選した予想などに星を付けておいて下さい。"));
  EXPECT_EQ(DoYouForm::TipText(2),
            QStringLiteral(" 「使用するﾃﾞｰﾀの限定」ｳｨﾝﾄﾞｳの「□回から□回までのﾃﾞｰﾀを使用」の右の四角に始めの回数を左の四角に終わりの回数を入力した後、ﾘﾀｰﾝｷｰを押して見てください。") +
                kBreak + QStringLiteral("  任意の回数で使用することが出来ます。"));
  EXPECT_EQ(DoYouForm::TipText(3),
            QStringLiteral(" 「新しいﾃﾞｰﾀの追加」ｳｨﾝﾄﾞｳの当選金額を入力する所は、12,000の用に3桁ごと｢,｣を入れて入力しても入力が可能です。") +
                kBreak + QStringLiteral("  新聞の当選金額などを入力する際に利用して下さい。"));
  EXPECT_EQ(DoYouForm::TipText(4),
            QStringLiteral(" 「新しいﾃﾞｰﾀの追加」ｳｨﾝﾄﾞｳの当選数字や当選金額を入力するところは、入力後ﾘﾀｰﾝｷｰを押すと次の入力場所に移ります。"));
  EXPECT_EQ(DoYouForm::TipText(5),
            QStringLiteral(" 「新しいﾃﾞｰﾀの追加」ｳｨﾝﾄﾞｳの当選金額を入力するところには、必要なければ入力しなくてもＯＫです。"));
  EXPECT_EQ(DoYouForm::TipText(6), QStringLiteral("  印刷機能に次回の予想数字を印刷する機能が付きました。"));
  EXPECT_EQ(DoYouForm::TipText(7), QStringLiteral("  どの買い方をしたら、どのくらい当たるかをｼｭﾐﾚｰﾄする機能です。") + kBreak +
                                       QStringLiteral("  Pelbrookの予想機能の実力がどの程度かを見てください。"));
}

TEST_F(DoYouFormTest, ClickingNextRunsRoundTheEightTips) {
  open();
  for (int i = 0; i < 8; ++i) form().Command1->click();
  // Nine steps from a fresh store: tips 0..7, then 0 again.
  EXPECT_EQ(form().KnowLa->caption(), tip0());
  // The opening and eight clicks make nine steps: the ninth shows tip 0 and stores 1, just as the
  // first did.
  EXPECT_EQ(setting("DoYouKnow"), QStringLiteral("1"));
}

TEST_F(DoYouFormTest, HiddenAndOpenedAgainInOneRunShowsTheSameTip) {
  save("DoYouKnow", QStringLiteral("4"));
  open();
  EXPECT_EQ(form().KnowLa->caption(), DoYouForm::TipText(4));
  EXPECT_FALSE(form().isVisible());
  // The window is hidden but still loaded, which is why the next opening shows tip 4 again and
  // leaves the stored 5 alone.
  EXPECT_TRUE(form().isLoaded());
  open();
  EXPECT_EQ(form().KnowLa->caption(), DoYouForm::TipText(4));
  EXPECT_EQ(setting("DoYouKnow"), QStringLiteral("5"));

  // A new program has to load the window afresh, so it reads the stored 5, shows that tip and
  // stores 6.
  restart();
  open();
  EXPECT_EQ(form().KnowLa->caption(), DoYouForm::TipText(5));
  EXPECT_EQ(setting("DoYouKnow"), QStringLiteral("6"));
}

TEST_F(DoYouFormTest, ClosedFromTheTitleBarItStepsOnAtTheNextOpening) {
  save("DoYouKnow", QStringLiteral("2"));
  // requestClose unloads the window, unlike the button in open(). Tip 2 was shown and 3 stored, so
  // the next opening loads again and shows tip 3.
  ws().onModal(QStringLiteral("DoYouForm"), [](forms::Form& f) { EXPECT_TRUE(f.requestClose()); });
  form().showModal();
  EXPECT_FALSE(form().isLoaded());
  open();
  EXPECT_EQ(form().KnowLa->caption(), DoYouForm::TipText(3));
}

TEST_F(DoYouFormTest, StoredValueOutsideTheTipsChangesNothingAndIsStoredIncreased) {
  struct Case {
    const char* stored;
    const char* next;
  } cases[] = {{"8", "9"}, {"12", "13"}, {"-1", "0"}, {"2147483647", "2147483648"}, {"abc", "1"}};
  // The number is increased even when no tip belongs to it: "-1" becomes "0", and "2147483647"
  // becomes "2147483648", which no longer fits a signed 32-bit integer.
  for (auto& c : cases) {
    SCOPED_TRACE(c.stored);
    form().load();
    // Tip 6 is put up first as a known state: panel 4 and no home page button. A stored number
    // without a tip must leave that state as it is.
    save("DoYouKnow", QStringLiteral("6"));
    form().Command1->click();
    const QString text = form().KnowLa->caption();
    save("DoYouKnow", QString::fromLatin1(c.stored));
    form().Command1->click();
    EXPECT_EQ(setting("DoYouKnow"), QString::fromLatin1(c.next));
    if (QByteArray(c.stored) == "abc") continue;  // not a number: counts as 0, tip 0 shows
    EXPECT_EQ(form().KnowLa->caption(), text);
    EXPECT_EQ(visiblePanel(), 4);
    EXPECT_FALSE(form().comHPA->visible());
  }
}

TEST_F(DoYouFormTest, CheckBoxFollowsAndWritesOneMore) {
  save("OneMore", QStringLiteral("1"));
  open();
  EXPECT_EQ(form().OneMoreCheck->value(), 1);
  // The box starts ticked from the stored "1", so the first click clears it and stores "0", and
  // the second ticks it and stores "1" again.
  form().OneMoreCheck->click();
  EXPECT_EQ(setting("OneMore"), QStringLiteral("0"));
  form().OneMoreCheck->click();
  EXPECT_EQ(setting("OneMore"), QStringLiteral("1"));
}

TEST_F(DoYouFormTest, MissingOneMoreLeavesTheBoxUnticked) {
  open();
  EXPECT_EQ(form().OneMoreCheck->value(), 0);
  // The setting still reads as empty, so opening the window has not written a default.
  EXPECT_EQ(setting("OneMore"), QString());
  EXPECT_EQ(form().OneMoreCheck->caption(), QStringLiteral("次の起動時も表示する"));
}

TEST_F(DoYouFormTest, HomePageButtonOpensTheMakersPage) {
  open();
  EXPECT_EQ(form().comHPA->caption(), QStringLiteral("HPにｱｸｾｽ"));
  form().comHPA->click();
  EXPECT_EQ(ws().urls, QStringList{kMakerHomePage});
  EXPECT_TRUE(ws().messages.empty());

  ws().urlsOpen = false;
  // An answer is needed, because a message box without one lands in unexpected and fails the test
  // in TearDown.
  ws().answerMsgBox(forms::vbOK);
  form().comHPA->click();
  // The first click left messages empty, so the single box comes from the address that found no
  // opener.
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_TRUE(ws().messages[0].prompt.endsWith("\n" + kMakerHomePage));
  EXPECT_EQ(ws().messages[0].style, 48);
}

TEST_F(DoYouFormTest, CentredOnTheMainWindow) {
  // The main window stands in its designed corner; a work area reaching left
  // of and above it (a screen beside the primary one) leaves the centred
  // window where centring puts it.
  ws().setWorkArea(QRect(-400, -300, 2048, 1536));
  open();
  const auto& main = p().mainForm();
  // Centres are compared instead of corners because the two windows have their own sizes.
  EXPECT_DOUBLE_EQ(form().left() + form().width() / 2, main.left() + main.width() / 2);
  EXPECT_DOUBLE_EQ(form().top() + form().height() / 2, main.top() + main.height() / 2);
}

TEST_F(DoYouFormTest, PanelsShowWhatTheirTipsTalkAbout) {
  form().load();
  auto captionsOf = [&](int panel) {
    QStringList out;
    for (int i : form().PicLabel.indexes())
      if (form().PicLabel(i).container() == &form().KnowPic(panel)) out << form().PicLabel(i).caption();
    return out;
  };
  auto has = [&](int panel, const QStringList& texts) {
    const QStringList shown = captionsOf(panel);
    // The listed texts need only be among the panel's captions, so further labels do not fail the
    // test.
    for (const QString& t : texts) EXPECT_TRUE(shown.contains(t)) << panel << " " << t.toStdString();
  };
  has(0, {"回数", "予想", "★", "第 123 回", "111", "第 234 回", "222"});
  has(1, {"ﾅﾝﾊﾞｰｽﾞ3", "最近100回のﾃﾞｰﾀを", "回から", "回ま"});
  has(2, {"ﾅﾝﾊﾞｰｽﾞ3", "当選番号 :", "ｽﾄﾚｰﾄ :", "ﾎﾞｯｸｽ :", "ｾｯﾄのｽﾄﾚｰﾄ :"});
  has(4, {" 印刷(&P)", " 終了", "次回の予想を", "出現率表を印", "過去のﾃﾞｰﾀを"});
  has(5, {"採点の仕方", "ﾅﾝﾊﾞｰｽﾞ3", "ﾅﾝﾊﾞ"});
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(form().KnowPic(i).width(), 2175) << i;
    EXPECT_EQ(form().KnowPic(i).height(), 1815) << i;
    // Until a tip shows it, a panel lies outside the visible part of the window.
    if (i != 3) {
      EXPECT_GE(form().KnowPic(i).left(), form().width()) << i;
    }
  }
}

TEST_F(DoYouFormTest, ProductNameHasAGreyShadowSixtyTwipsLowerRight) {
  form().load();
  std::vector<forms::Label*> names;
  // Collects both the words and their shadows on panel 3; the colour tells them apart below.
  for (int i : form().PicLabel.indexes())
    if (form().PicLabel(i).container() == &form().KnowPic(3)) names.push_back(&form().PicLabel(i));
  int shadows = 0;
  for (forms::Label* word : names) {
    // A grey label is itself a shadow and needs none of its own.
    if (word->foreColor() == forms::rgb(128, 128, 128)) continue;
    EXPECT_TRUE(word->font().bold);
    bool found = false;
    // Caption, colour and both offsets must match on one label: a word at left 100, top 200 needs
    // its grey copy at 160, 260.
    for (forms::Label* copy : names)
      found = found || (copy->caption() == word->caption() && copy->foreColor() == forms::rgb(128, 128, 128) &&
                        copy->left() == word->left() + 60 && copy->top() == word->top() + 60);
    EXPECT_TRUE(found) << word->caption().toStdString();
    shadows += found;
  }
  // The exact count also guards against an empty panel, for which the loop would check nothing and
  // pass.
  EXPECT_EQ(shadows, 2);
}

}  // namespace
