/*
 * Sends help commands to the viewer for a small book written to a temporary folder, then reads the
 * resulting window through Qt's widget tree. The window is found by object name and its parts by
 * child name, so a command that opens it has to come before a look at a page, list or tab. User
 * actions are played by setting text or emitting widget signals, and a property on the page tells
 * which page resulted. The later tests read books directly and check that the shipped help file
 * has working links, keywords and a text for the menu items.
 */
#include "platform/forms/window_system.h"
#include "platform/qt/help_book.h"
#include "platform/qt/help_viewer.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

// QApplication keeps references to argc and argv, so they are statics that live as long as the
// application. The first call builds the instance and later calls return the same one, since a
// process can have only one.
QApplication& app() {
  static int argc = 1;
  static char name[] = "help_viewer_test";
  static char* argv[] = {name, nullptr};
  static QApplication instance(argc, argv);
  return instance;
}

// The assertion leaves only this helper when the file can't be opened; the calling test goes on.
// The text is written without newline translation, so "\r\n" reaches the disk as given, and the
// file is closed when the QFile goes out of scope.
void writeUtf8(const QString& path, const QString& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.toUtf8());
}

// Hidden windows are among the top-level widgets too, so this finds the viewer's window after it
// was closed by HELP_QUIT. Null means that no such window exists at all.
QWidget* viewerWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("HelpViewer")) return w;
  return nullptr;
}

// Rows the search filters out are hidden, not removed, so list->count() still includes them and
// the hidden flag has to be asked for each row.
QStringList visibleKeywords(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i)
    if (!list->item(i)->isHidden()) out << list->item(i)->text();
  return out;
}

}  // namespace

// A new folder and a new viewer are made for each test. The viewer is declared last and so
// destroyed first, while the files it read are still there.
class HelpViewerTest : public ::testing::Test {
 protected:
  // The viewer member is constructed before this runs, so for the first test it exists before the
  // application does. Its constructor therefore must not create widgets; the window can come only
  // with a command.
  void SetUp() override {
    app();
    helpFile = dir.path() + QStringLiteral("/Pb32.hlp");
    // Three topics, start, menu and box, with seven keyword entries between them. 終了 belongs to
    // both start and menu, which leaves six different keywords; the counts in the index tests rest
    // on this.
    writeUtf8(helpFile, QStringLiteral(
                            "PB32HELP 1\n"
                            "# a comment\n"
                            "@topic start\n"
                            "@title 起動と終了\n"
                            "@keywords 起動; 終了\n"
                            "<p>起動の説明。<a href=\"topic:menu\">ﾒﾆｭｰ</a></p>\n"
                            "@topic menu\n"
                            "@title ﾒﾆｭｰ\n"
                            "@keywords ﾒﾆｭｰ; 終了; ﾎﾞｯｸｽ\n"
                            "<p>ﾒﾆｭｰの説明。</p>\n"
                            "@topic box\n"
                            "@title ﾎﾞｯｸｽ予想\n"
                            "@keywords ﾎﾞｯｸｽ予想; Box\n"
                            "<p>予想の説明。</p>\n"));
    // The contents file differs from the help file in the case of its name, so on a case-sensitive
    // file system it is found only if the lookup ignores case. The leading number is the tree
    // level, and the part after "=" is the topic an entry opens.
    writeUtf8(dir.path() + QStringLiteral("/PB32.CNT"), QStringLiteral(
                                                            ":Base Pb32.hlp\n"
                                                            ":Title 試験のﾍﾙﾌﾟ\n"
                                                            "1 はじめに\n"
                                                            "2 起動と終了=start\n"
                                                            "1 ﾒﾆｭｰ=menu\n"
                                                            "2 ﾎﾞｯｸｽ予想=box\n"));
  }
  template <class T>
  T* child(const char* name) {
    // Null comes back both when there is no window and when no child has this name and type. Most
    // callers use the result unchecked, so the window must be open first.
    QWidget* w = viewerWindow();
    return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  // The id is a topic's own id for a page from the book, or a name beginning with "::" for a page
  // the viewer makes itself, such as "::contents" or "::error".
  QString pageId() { return child<QTextBrowser>("page")->property("pageId").toString(); }

  QTemporaryDir dir;
  QString helpFile;
  qtface::HelpViewer viewer;
};

TEST_F(HelpViewerTest, FinderOpensTheContents) {
  viewer.command(helpFile, forms::HELP_FINDER, QString());
  QWidget* w = viewerWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("試験のﾍﾙﾌﾟ"));
  EXPECT_EQ(child<QTabWidget>("tabs")->currentIndex(), 0);
  // With no topic asked for, the viewer shows its own contents page, which lists headings and
  // entries of both levels.
  EXPECT_EQ(pageId(), QStringLiteral("::contents"));
  const QString page = child<QTextBrowser>("page")->toPlainText();
  for (const char16_t* t : {u"はじめに", u"起動と終了", u"ﾒﾆｭｰ", u"ﾎﾞｯｸｽ予想"})
    EXPECT_TRUE(page.contains(QString::fromUtf16(t))) << page.toStdString();

  QTreeWidget* tree = child<QTreeWidget>("contents");
  // The four contents lines have levels 1, 2, 1, 2, so each level 2 line hangs under the level 1
  // line before it: two top items with one child each.
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("はじめに"));
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("起動と終了"));
  EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("ﾎﾞｯｸｽ予想"));
}

TEST_F(HelpViewerTest, PartialKeyOpensTheWholeIndexWithNoKeyword) {
  viewer.command(helpFile, forms::HELP_PARTIALKEY, QString());
  EXPECT_TRUE(viewerWindow()->isVisible());
  // Tab 0 holds the contents and tab 1 the keyword index.
  EXPECT_EQ(child<QTabWidget>("tabs")->currentIndex(), 1);
  EXPECT_EQ(child<QLineEdit>("keywordSearch")->text(), QString());
  // Seven keywords, "終了" carried by two topics but listed once.
  EXPECT_EQ(visibleKeywords(child<QListWidget>("keywordList")).size(), 6);
  EXPECT_TRUE(visibleKeywords(child<QListWidget>("keywordList")).contains(QStringLiteral("終了")));
}

TEST_F(HelpViewerTest, SearchNarrowsTheIndexAndShowsTheTopic) {
  viewer.command(helpFile, forms::HELP_PARTIALKEY, QString());
  auto* search = child<QLineEdit>("keywordSearch");
  auto* list = child<QListWidget>("keywordList");
  struct Case {
    const char16_t* typed;
    QStringList visible;
  };
  const Case cases[] = {
      {u"ﾎﾞｯｸｽ", {QStringLiteral("ﾎﾞｯｸｽ"), QStringLiteral("ﾎﾞｯｸｽ予想")}},
      {u"ボックス予", {QStringLiteral("ﾎﾞｯｸｽ予想")}},  // full-width finds half-width
      {u"box", {QStringLiteral("Box")}},
      {u"存在しない", {}},
  };
  for (const Case& c : cases) {
    // Setting the text emits textChanged at once, so the list is already filtered on the next line
    // without running the event loop.
    search->setText(QString::fromUtf16(c.typed));
    QStringList visible = visibleKeywords(list);
    QStringList expected = c.visible;
    // Both sides are sorted because this test is about which keywords match, not about their order
    // in the list.
    visible.sort();
    expected.sort();
    EXPECT_EQ(visible, expected) << QString::fromUtf16(c.typed).toStdString();
  }
  search->setText(QStringLiteral("ﾎﾞｯｸｽ予"));
  // Emitting the signal stands in for the Enter key. "ﾎﾞｯｸｽ予" leaves a single keyword, and that
  // keyword has a single topic, so the topic opens directly.
  emit search->returnPressed();
  EXPECT_EQ(pageId(), QStringLiteral("box"));
  EXPECT_TRUE(child<QTextBrowser>("page")->toPlainText().contains(QStringLiteral("予想の説明。")));
}

TEST_F(HelpViewerTest, KeywordOfSeveralTopicsListsThem) {
  viewer.command(helpFile, forms::HELP_PARTIALKEY, QString());
  child<QLineEdit>("keywordSearch")->setText(QStringLiteral("終了"));
  auto* list = child<QListWidget>("keywordList");
  // Typing the keyword must also make a row current, as the next line hands that row to the
  // activation signal.
  ASSERT_NE(list->currentItem(), nullptr);
  emit list->itemActivated(list->currentItem());
  // A keyword carried by start and menu can't lead to one page, so the viewer makes a page that
  // lists the titles of both. The box topic doesn't carry 終了 and must stay out.
  EXPECT_EQ(pageId(), QStringLiteral("::keyword"));
  const QString page = child<QTextBrowser>("page")->toPlainText();
  EXPECT_TRUE(page.contains(QStringLiteral("起動と終了")));
  EXPECT_TRUE(page.contains(QStringLiteral("ﾒﾆｭｰ")));
  EXPECT_FALSE(page.contains(QStringLiteral("ﾎﾞｯｸｽ予想")));
}

TEST_F(HelpViewerTest, LinksLeadToTopics) {
  viewer.command(helpFile, forms::HELP_FINDER, QString());
  auto* page = child<QTextBrowser>("page");
  // The signal is emitted directly, so the link need not stand on the page that is showing.
  emit page->anchorClicked(QUrl(QStringLiteral("topic:start")));
  EXPECT_EQ(pageId(), QStringLiteral("start"));
  emit page->anchorClicked(QUrl(QStringLiteral("topic:menu")));
  EXPECT_EQ(pageId(), QStringLiteral("menu"));
  // A link to an unknown topic leaves the current page as it was.
  emit page->anchorClicked(QUrl(QStringLiteral("topic:nowhere")));
  EXPECT_EQ(pageId(), QStringLiteral("menu"));
}

TEST_F(HelpViewerTest, HelpOnHelpAndQuit) {
  viewer.command(helpFile, forms::HELP_HELPONHELP, QString());
  EXPECT_TRUE(viewerWindow()->isVisible());
  EXPECT_EQ(pageId(), QStringLiteral("::usage"));
  EXPECT_TRUE(child<QTextBrowser>("page")->toPlainText().contains(QStringLiteral("ｷｰﾜｰﾄﾞ")));
  // Quitting hides the window but keeps it, which is why the next line can still look it up and
  // the following command can show it again.
  viewer.command(helpFile, forms::HELP_QUIT, QString());
  EXPECT_FALSE(viewerWindow()->isVisible());
  viewer.command(helpFile, forms::HELP_FINDER, QString());
  EXPECT_TRUE(viewerWindow()->isVisible());
}

// With no window open, the quit command must not create one just to close it.
TEST_F(HelpViewerTest, QuitBeforeAnythingOpensNothing) {
  viewer.command(helpFile, forms::HELP_QUIT, QString());
  EXPECT_EQ(viewerWindow(), nullptr);
}

TEST_F(HelpViewerTest, MissingOrForeignFileShowsWhyOnThePage) {
  // This file exists but doesn't begin with the PB32HELP line, so it fails on its content, while
  // none.hlp fails because it isn't there.
  writeUtf8(dir.path() + QStringLiteral("/other.hlp"), QStringLiteral("?_\x01 not a help file"));
  for (const QString& file : {dir.path() + QStringLiteral("/none.hlp"), dir.path() + QStringLiteral("/other.hlp")}) {
    // The same viewer is used for both bad files and then for the good one, so a failed load must
    // not stick.
    viewer.command(file, forms::HELP_FINDER, QString());
    EXPECT_TRUE(viewerWindow()->isVisible()) << file.toStdString();
    EXPECT_EQ(pageId(), QStringLiteral("::error")) << file.toStdString();
    EXPECT_TRUE(child<QTextBrowser>("page")->toPlainText().contains(file)) << file.toStdString();
  }
  // Once the file is there, it is read.
  viewer.command(helpFile, forms::HELP_FINDER, QString());
  EXPECT_EQ(pageId(), QStringLiteral("::contents"));
}

// There is no contents file beside this book, so the entries come from the topics in file order: b
// stays before a. The text also starts with a byte order mark and has "\r\n" line ends, and the
// body comes back with a plain "\n".
TEST(HelpBookTest, ContentsFallBackToTheTopicsInFileOrder) {
  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/a.hlp");
  writeUtf8(file, QStringLiteral("\xFEFFPB32HELP 1\r\n@topic b\r\n@title B\r\nbody\r\n@topic a\r\n@title A\r\n"));
  const qtface::HelpBook book = qtface::readHelpBook(file);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  ASSERT_EQ(book.contents.size(), 2u);
  EXPECT_EQ(book.contents[0].topic, QStringLiteral("b"));
  EXPECT_EQ(book.contents[1].title, QStringLiteral("A"));
  EXPECT_EQ(book.topic(QStringLiteral("b"))->body, QStringLiteral("body\n"));
}

// The help file that ships with the program.
class ShippedHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    book = qtface::readHelpBook(QStringLiteral(PB32_SOURCE_DIR "/data/Pb32.hlp"));
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests below can
    // rely on a book that was read.
    ASSERT_TRUE(book.ok) << book.error.toStdString();
  }
  // Everything the book says, folded as the search folds it.
  QString allText() const {
    QString text = book.title;
    for (const auto& t : book.topics) text += t.title + t.keywords.join(u' ') + t.body;
    // Since the text is folded, whatever is looked up in it has to be folded in the same way
    // first.
    return qtface::foldForSearch(text);
  }
  qtface::HelpBook book;
};

TEST_F(ShippedHelpTest, ContentsAndLinksReachRealTopics) {
  EXPECT_FALSE(book.title.isEmpty());
  std::set<QString> listed;
  // Entries without a topic are mere headings and are passed over. The others are gathered so that
  // the second loop can check the opposite direction, that each topic is listed.
  for (const auto& e : book.contents)
    if (!e.topic.isEmpty()) {
      EXPECT_NE(book.topic(e.topic), nullptr) << e.topic.toStdString();
      listed.insert(e.topic);
    }
  // Captures the topic id between "topic:" and the closing quote, so href="topic:menu" gives menu.
  static const QRegularExpression link(QStringLiteral("href=\"topic:([^\"]*)\""));
  for (const auto& t : book.topics) {
    EXPECT_TRUE(listed.count(t.id)) << "not in the contents: " << t.id.toStdString();
    EXPECT_FALSE(t.keywords.isEmpty()) << t.id.toStdString();
    for (auto m = link.globalMatch(t.body); m.hasNext();) {
      const QString target = m.next().captured(1);
      EXPECT_NE(book.topic(target), nullptr) << t.id.toStdString() << " -> " << target.toStdString();
    }
  }
}

TEST_F(ShippedHelpTest, EveryWindowCanBeFoundByItsCaption) {
  std::set<QString> keywords;
  // Keywords and captions are both folded, so differences that the search ignores don't count
  // here. The caption must equal a whole keyword; being part of one isn't enough.
  for (const auto& k : book.keywordIndex()) keywords.insert(qtface::foldForSearch(k.keyword));
  const char16_t* captions[] = {
      u"使用するﾃﾞｰﾀの限定", u"出現率",       u"平均当選金額＆期待値", u"同一性＆連続性",
      u"同一性＆連続性に出てきた数字", u"過去の当選番号＆金額の一覧", u"当選確率の計算", u"過去の予想",
      u"電卓＆ﾒﾓ帳",         u"新しいﾃﾞｰﾀの追加", u"採点",           u"Do you know ...",
      u"ﾊﾞｰｼﾞｮﾝ情報",
  };
  for (const char16_t* c : captions)
    EXPECT_TRUE(keywords.count(qtface::foldForSearch(QString::fromUtf16(c)))) << QString::fromUtf16(c).toStdString();
}

TEST_F(ShippedHelpTest, EveryMenuItemIsDescribed) {
  // The captions without their access keys and dots.
  const char16_t* items[] = {
      u"ﾌｧｲﾙ", u"ﾃﾞｰﾀの追加", u"印刷", u"次回の予想結果を印刷", u"出現率表を印刷", u"過去のﾃﾞｰﾀを印刷",
      u"ﾌｧｲﾙに出力", u"次回の予想結果を出力", u"過去のﾃﾞｰﾀを出力", u"終了", u"ｵﾌﾟｼｮﾝ", u"自己採点",
      u"Do you know...", u"ﾃﾞｰﾀﾌｧｲﾙを更新", u"制作者、Drelmontのﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ", u"Pelbrookのﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ",
      u"ﾃﾞｰﾀﾌｧｲﾙを更新するﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ", u"第一勧銀のﾎｰﾑﾍﾟｰｼﾞにｱｸｾｽ", u"ｳｨﾝﾄﾞｳ", u"ｱｸﾃｨﾌﾞｳｨﾝﾄﾞｳ",
      u"全ｳｨﾝﾄﾞｳを標準化", u"全ｳｨﾝﾄﾞｳを最小化", u"整列 (640 x 480)", u"(800 x 600)", u"(1024 x 768)",
      u"(1280 x 1024 以上)", u"ﾍﾙﾌﾟ", u"目次", u"ｷｰﾜｰﾄﾞで検索", u"ﾍﾙﾌﾟの使い方", u"ﾊﾞｰｼﾞｮﾝ情報",
  };
  const QString text = allText();
  // Here it is enough that the folded caption occurs somewhere in the title, topic titles,
  // keywords or bodies; it need not be a keyword.
  for (const char16_t* item : items)
    EXPECT_TRUE(text.contains(qtface::foldForSearch(QString::fromUtf16(item)))) << QString::fromUtf16(item).toStdString();
}
