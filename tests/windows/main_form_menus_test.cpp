/*
 * Checks the main window's menus: their structure and captions, and what choosing an item does.
 * The fixture starts the program as a returning user's run, so the main window loads without a
 * dialog, and the tests then click items and read what the window system recorded, such as opened
 * pages, help calls, modal windows, popups and messages. Handlers for modal windows and answers
 * for message boxes are registered before the click, since they are needed while the click is
 * still running.
 */
#include "windows/saiten_form.h"
#include "windows/do_you_form.h"
#include "windows/main_form.h"
#include "support/program_fixture.h"

#include <set>

using testing_support::drawLine;

class MenuTest : public ProgramTest {
 protected:
  void SetUp() override {
    QStringList lines;
    for (int i = 1; i <= 10; ++i) lines << drawLine(i, QStringLiteral("1234"), QStringLiteral("567"));
    h.writeDataFile(lines);
    // Both settings keep the start quiet. The stored acceptance makes the disclaimer unnecessary,
    // and a non-empty AppearanceForm.Top marks the run as not the first, so the windows are not
    // arranged for the screen size.
    p().saveSetting(QStringLiteral("Ok"), QStringLiteral("了解しました｡"));
    p().saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    main().load();
    ASSERT_TRUE(main().isLoaded());
  }
  MainForm& main() { return p().mainForm(); }
  // Looks a menu array up by its own name property, which lets the tables below refer to arrays as
  // text. An unknown name throws, so a typing error in a table fails the test instead of checking
  // the wrong menu.
  forms::ControlArray<forms::Menu>& array(const QString& name) {
    MainForm& m = main();
    for (auto* a : {&m.TopMenu, &m.SMF, &m.IMF, &m.HFS, &m.SubMenuOp, &m.SMW, &m.SMH})
      if (a->name() == name) return *a;
    throw std::out_of_range(name.toStdString());
  }
};

TEST_F(MenuTest, TreeHasEveryIndexGapAndCaption) {
  struct Item {
    const char* array;
    int index;
    const char16_t* caption;
    const char* parentArray;  // nullptr: top level
    int parentIndex;
  };
  // The indexes have gaps that must stay: TopMenu uses 0, 3, 4, 10 and 40, and SMH starts at 1.
  // The tests below pick items by these numbers, and for some items the number itself is the
  // command.
  const Item items[] = {
      {"TopMenu", 0, u"ﾌｧｲﾙ(&F)", nullptr, 0},
      {"TopMenu", 3, u"ｵﾌﾟｼｮﾝ(&O)", nullptr, 0},
      {"TopMenu", 4, u"ﾃﾞｰﾀﾌｧｲﾙを更新(&N)", nullptr, 0},
      {"TopMenu", 10, u"ｳｨﾝﾄﾞｳ(&W)", nullptr, 0},
      {"TopMenu", 40, u"ﾍﾙﾌﾟ(&H)", nullptr, 0},
      {"SMF", 0, u"ﾃﾞｰﾀの追加(&A)", "TopMenu", 0},
      {"SMF", 1, u"-", "TopMenu", 0},
      {"SMF", 2, u"印刷(&P)", "TopMenu", 0},
      {"SMF", 3, u"-", "TopMenu", 0},
      {"SMF", 4, u"ﾌｧｲﾙに出力(&F)", "TopMenu", 0},
      {"SMF", 5, u"-", "TopMenu", 0},
      {"SMF", 6, u"終了(&X)", "TopMenu", 0},
      {"IMF", 0, u"次回の予想結果を印刷(&J)", "SMF", 2},
      {"IMF", 1, u"-", "SMF", 2},
      {"IMF", 2, u"出現率表を印刷(&H)", "SMF", 2},
      {"IMF", 3, u"-", "SMF", 2},
      {"IMF", 4, u"過去のﾃﾞｰﾀを印刷(&E)", "SMF", 2},
      {"HFS", 0, u"次回の予想結果を出力(&H)", "SMF", 4},
      {"HFS", 1, u"-", "SMF", 4},
      {"HFS", 2, u"過去のﾃﾞｰﾀを出力(&E)", "SMF", 4},
      {"SubMenuOp", 0, u"自己採点(&J)", "TopMenu", 3},
      {"SubMenuOp", 1, u"-", "TopMenu", 3},
      {"SubMenuOp", 2, u"Do you know...(&D)", "TopMenu", 3},
      {"SMW", 0, u"ｱｸﾃｨﾌﾞｳｨﾝﾄﾞｳ(&A)", "TopMenu", 10},
      {"SMW", 1, u"-", "TopMenu", 10},
      {"SMW", 2, u"全ｳｨﾝﾄﾞｳを標準化(&C)", "TopMenu", 10},
      {"SMW", 3, u"全ｳｨﾝﾄﾞｳを最小化(&M)", "TopMenu", 10},
      {"SMW", 4, u"-", "TopMenu", 10},
      {"SMW", 5, u"整列 (640 x 480)(&1)", "TopMenu", 10},
      {"SMW", 6, u"整列 (800 x 600)(&2)", "TopMenu", 10},
      {"SMW", 7, u"整列 (1024 x 768)(&3)", "TopMenu", 10},
      {"SMW", 8, u"整列 (1280 x 1024 以上)(&4)", "TopMenu", 10},
      {"SMH", 1, u"目次(&C)", "TopMenu", 40},
      {"SMH", 2, u"ｷｰﾜｰﾄﾞで検索", "TopMenu", 40},
      {"SMH", 3, u"ﾍﾙﾌﾟの使い方...(&U)", "TopMenu", 40},
      {"SMH", 4, u"-", "TopMenu", 40},
      {"SMH", 5, u"ﾊﾞｰｼﾞｮﾝ情報(&A)...", "TopMenu", 40},
  };
  // Collects the listed indexes for each array. Comparing whole sets afterwards also catches an
  // item that exists in the program but not in the table, which the loop over the table cannot
  // notice.
  std::map<QString, std::set<int>> expectedIndexes;
  for (const Item& it : items) {
    const QString name = QString::fromLatin1(it.array);
    expectedIndexes[name].insert(it.index);
    forms::Menu& m = array(name)(it.index);
    EXPECT_EQ(m.caption(), QString::fromUtf16(it.caption)) << it.array << " " << it.index;
    // Parents are compared by address, so an item under the wrong menu fails even if the two menus
    // look alike. A top-level item must have no container at all.
    forms::Control* parent = it.parentArray ? &array(QString::fromLatin1(it.parentArray))(it.parentIndex) : nullptr;
    EXPECT_EQ(m.container(), parent) << it.array << " " << it.index;
  }
  for (const auto& [name, indexes] : expectedIndexes) {
    const auto actual = array(name).indexes();
    EXPECT_EQ(std::set<int>(actual.begin(), actual.end()), indexes) << name.toStdString();
  }
  EXPECT_TRUE(main().SMW(0).windowList());
}

TEST_F(MenuTest, DataFileMenuHoldsSixSingleItemsInOrder) {
  const std::pair<forms::Menu*, const char16_t*> expected[] = {
      {&*main().menNewDataMerrow, u"制作者、Drelmontのﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ"},
      {&*main().menNewDataPbA, u"Pelbrookのﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ"},
      {&*main().menNewDataBar, u"-"},
      {&*main().menNewDataHpA, u"ﾃﾞｰﾀﾌｧｲﾙを更新するﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ(&A)"},
      {&*main().menNewDataBar1, u"-"},
      {&*main().menNewDataDaiitiA, u"第一勧銀のﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ"},
  };
  const std::vector<forms::Menu*> items = main().TopMenu(4).items();
  ASSERT_EQ(items.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    // Comparing addresses position by position fixes the order as well as the contents. Index -1
    // shows that these items stand alone and belong to no control array.
    EXPECT_EQ(items[i], expected[i].first) << i;
    EXPECT_EQ(items[i]->caption(), QString::fromUtf16(expected[i].second)) << i;
    EXPECT_EQ(items[i]->index(), -1) << i;
  }
}

TEST_F(MenuTest, WebItemsOpenTheirFixedPages) {
  main().menNewDataMerrow->click();
  main().menNewDataPbA->click();
  main().menNewDataBar->click();  // a separator is never chosen
  main().menNewDataHpA->click();
  main().menNewDataDaiitiA->click();
  // Five clicks must give four addresses, in click order. The size of the set below then shows
  // that no two of the page constants hold the same address.
  EXPECT_EQ(ws().urls, (QStringList{kMakerHomePage, kProductPage, kDataFileUpdatePage, kBankNumbersPage}));
  EXPECT_EQ(QSet<QString>(ws().urls.begin(), ws().urls.end()).size(), 4);
  for (const QString& url : ws().urls) EXPECT_TRUE(url.startsWith(QStringLiteral("http"))) << url.toStdString();
  EXPECT_TRUE(ws().messages.empty());
}

// With nothing to open a web page, each item tells the player its address.
TEST_F(MenuTest, WebItemThatCannotBeOpenedGivesTheAddress) {
  const std::pair<forms::Menu*, QString> cases[] = {{&*main().menNewDataMerrow, kMakerHomePage},
                                                    {&*main().menNewDataPbA, kProductPage},
                                                    {&*main().menNewDataHpA, kDataFileUpdatePage},
                                                    {&*main().menNewDataDaiitiA, kBankNumbersPage}};
  // Makes each attempt to open a page fail, which leads to the message branch.
  ws().urlsOpen = false;
  for (const auto& [item, url] : cases) {
    SCOPED_TRACE(url.toStdString());
    // Emptying the list for each item lets messages[0] and the size check refer to this click
    // alone.
    ws().messages.clear();
    ws().answerMsgBox(forms::vbOK);
    item->click();
    ASSERT_EQ(ws().messages.size(), 1u);
    EXPECT_EQ(ws().messages[0].prompt,
              "ﾍﾟｰｼﾞを開くことが出来ませんでした。\nﾌﾞﾗｳｻﾞに次のｱﾄﾞﾚｽを入力してください。\n" + url);
    EXPECT_EQ(ws().messages[0].style, 48);
    EXPECT_EQ(ws().messages[0].title, QStringLiteral("Pelbrook32"));
  }
}

TEST_F(MenuTest, HelpItemsSendTheirCommands) {
  const std::pair<int, int> cases[] = {
      {1, forms::HELP_FINDER}, {2, forms::HELP_PARTIALKEY}, {3, forms::HELP_HELPONHELP}};
  for (auto [index, command] : cases) {
    ws().helpCalls.clear();
    main().SMH(index).click();
    ASSERT_EQ(ws().helpCalls.size(), 1u) << index;
    EXPECT_EQ(ws().helpCalls[0].command, command) << index;
    // The name is appended straight to h.dir(), so that path has to end with its separator.
    EXPECT_EQ(ws().helpCalls[0].file, h.dir() + QStringLiteral("Pb32.hlp")) << index;
    // The keyword index opens with no keyword filled in.
    EXPECT_EQ(ws().helpCalls[0].data, QString()) << index;
  }
}

TEST_F(MenuTest, ItemsShowTheirModalWindows) {
  const std::tuple<QString, int, const char*> cases[] = {
      {QStringLiteral("SMF"), 0, "TuikaForm"},
      {QStringLiteral("SubMenuOp"), 2, "DoYouForm"},
      {QStringLiteral("SMH"), 5, "VersionForm"},
  };
  for (const auto& [name, index, form] : cases) {
    // The empty handler lets the modal window return at once, so click() comes back and the
    // recorded name can be read.
    ws().onModal(QString::fromLatin1(form), [](forms::Form&) {});
    ws().modalShown.clear();
    array(name)(index).click();
    EXPECT_EQ(ws().modalShown, QStringList{QString::fromLatin1(form)}) << name.toStdString() << index;
  }
  EXPECT_TRUE(main().isLoaded());
}

TEST_F(MenuTest, BackTestWindowIsResetEveryTime) {
  SaitenForm& s = p().saitenForm();
  // The second round matters because the window object is reused: values set only when it is first
  // loaded would pass round 0 and fail round 1.
  for (int round = 0; round < 2; ++round) {
    // What a finished run leaves behind.
    s.SaitenCommand->setEnabled(false);
    s.SaitenText(0).setText(QStringLiteral("第 1 回 当たり"));
    s.SaitenText(1).setText(QStringLiteral("合計 3"));
    s.Shape(1).setWidth(2950);
    s.Option3->setValue(false);
    // Starts as false, so the test also fails if the window never opens. The state is read inside
    // the handler, at the moment the player would see the window.
    bool reset = false;
    ws().onModal(QStringLiteral("SaitenForm"), [&](forms::Form&) {
      reset = s.SaitenCommand->enabled() && s.SaitenText(0).text().isEmpty() && s.SaitenText(1).text().isEmpty() &&
              s.Shape(1).width() == 0 && s.Option3->value();
    });
    main().SubMenuOp(0).click();
    EXPECT_TRUE(reset) << round;
  }
}

TEST_F(MenuTest, ExitRunsTheShutDown) {
  ws().onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
  // DoYouForm is not checked through residentWindows(), so it is loaded here on purpose and looked
  // at separately after the exit, which must unload it too.
  main().SubMenuOp(2).click();  // a modal window loaded before the end
  main().SMF(6).click();
  EXPECT_FALSE(main().isLoaded());
  EXPECT_EQ(p().WindowsLocked, 0);
  EXPECT_TRUE(ws().messages.empty());
  for (forms::Form* f : p().residentWindows()) EXPECT_FALSE(f->isLoaded()) << f->name().toStdString();
  EXPECT_FALSE(p().doYouForm().isLoaded());
  // No earlier step of this test asks for help, so the single recorded call has to come from the
  // shutdown.
  ASSERT_EQ(ws().helpCalls.size(), 1u);
  EXPECT_EQ(ws().helpCalls[0].command, forms::HELP_QUIT);
}

TEST_F(MenuTest, ActiveWindowItemItselfChangesNothing) {
  auto windows = p().residentWindows();
  // One window is minimised and another moved to an odd place, so that a command which normalises,
  // minimises or arranges the windows would show up as a difference between the snapshots.
  windows[2]->setWindowState(forms::vbMinimized);
  windows[5]->move(1234, 567);
  auto snapshot = [&] {
    std::vector<std::tuple<int, double, double, bool>> v;
    for (forms::Form* f : windows) v.emplace_back(f->windowState(), f->left(), f->top(), f->isVisible());
    return v;
  };
  const auto before = snapshot();
  main().SMW(0).click();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MenuTest, WindowItemsPassTheirIndex) {
  auto windows = p().residentWindows();
  // Minimising comes first so that item 2 has something to undo, and the normal state that item 2
  // leaves gives item 6 a known start. Window 2 then has to go from normal back to minimised,
  // which shows that the arrangement sets states as well as positions.
  main().SMW(3).click();
  for (forms::Form* f : windows) EXPECT_EQ(f->windowState(), forms::vbMinimized) << f->name().toStdString();
  main().SMW(2).click();
  for (forms::Form* f : windows) EXPECT_EQ(f->windowState(), forms::vbNormal) << f->name().toStdString();
  main().SMW(6).click();
  EXPECT_EQ(windows[0]->left(), 3780);  // AppearanceForm in the 800 x 600 arrangement
  EXPECT_EQ(windows[2]->windowState(), forms::vbMinimized);
}

TEST_F(MenuTest, RightButtonPopsUpTheWindowMenu) {
  // Mouse buttons are bit values: 1 is left, 2 is right and 4 is middle. Only 2 may open the menu,
  // and the popup is recognised by the caption of TopMenu(10).
  for (int button : {1, 4}) main().onMouseDown(button, 0, 3000, 2000);
  EXPECT_TRUE(ws().popups.isEmpty());
  main().onMouseDown(2, 0, 3000, 2000);
  EXPECT_EQ(ws().popups, QStringList{QStringLiteral("ｳｨﾝﾄﾞｳ(&W)")});
  EXPECT_TRUE(main().isLoaded());
}
