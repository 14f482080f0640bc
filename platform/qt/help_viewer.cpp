/*
 * Shows a help book in one window, with the contents tree and the keyword list on the left and an
 * HTML page on the right. command is the way in: it builds the window at first need, loads the
 * book where the command uses it, chooses the tab and page, and brings the window forward.
 * Building must come before loading, because load sets the window title and fills the widgets.
 * Choices in the tree, the keyword list and the page's links are looked up by topic id in the one
 * loaded book.
 */
#include "platform/qt/help_viewer.h"

#include "platform/forms/window_system.h"
#include "platform/qt/help_book.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace qtface {

namespace {

// This page needs no loaded book, so it can be shown even when the help file can't be read.
const QString kUsagePage = QStringLiteral(
    "<h2>ﾍﾙﾌﾟの使い方</h2>"
    "<p>このｳｨﾝﾄﾞｳは、Pelbrook32 のﾍﾙﾌﾟを表示します。左側で調べたい項目を選ぶと、右側にその説明が表示されます。</p>"
    "<h3>目次</h3>"
    "<p>「目次」ﾀﾌﾞには、ﾍﾙﾌﾟの項目が章ごとに並んでいます。項目をｸﾘｯｸすると、その説明が表示されます。"
    "上の「目次」ﾎﾞﾀﾝを押すと、いつでも目次のﾍﾟｰｼﾞに戻れます。</p>"
    "<h3>ｷｰﾜｰﾄﾞで検索</h3>"
    "<p>「ｷｰﾜｰﾄﾞ」ﾀﾌﾞの入力欄に、調べたい言葉の一部を入力すると、その言葉を含むｷｰﾜｰﾄﾞだけが一覧に残ります。"
    "ｷｰﾜｰﾄﾞをﾀﾞﾌﾞﾙｸﾘｯｸするか、選んで「表示」ﾎﾞﾀﾝ (またはﾘﾀｰﾝｷｰ) を押すと、説明が表示されます。"
    "いくつかの項目に同じｷｰﾜｰﾄﾞがある場合は、項目の一覧が表示されるので、読みたい項目を選んでください。"
    "全角と半角、大文字と小文字は区別しません。</p>"
    "<h3>説明の中のﾘﾝｸ</h3>"
    "<p>説明の中の下線の付いた言葉をｸﾘｯｸすると、関係のある項目に移ります。「戻る」ﾎﾞﾀﾝで前に見ていた項目に戻ります。</p>"
    "<h3>ﾍﾙﾌﾟを閉じる</h3>"
    "<p>ｳｨﾝﾄﾞｳの閉じるﾎﾞﾀﾝで閉じます。Pelbrook32 を終了すると、ﾍﾙﾌﾟも閉じます。</p>");

}  // namespace

// The raw pointers are null until build() has run, and the widgets then belong to window.
// loadedPath names the last file tried, whether or not reading it succeeded.
struct HelpViewer::Impl {
  QString loadedPath;
  HelpBook book;
  std::unique_ptr<QWidget> window;
  QTabWidget* tabs = nullptr;
  QTreeWidget* contents = nullptr;
  QLineEdit* search = nullptr;
  QListWidget* keywords = nullptr;
  QTextBrowser* page = nullptr;

  void build();
  void load(const QString& path);
  void fillContents();
  void fillKeywords();
  void filterKeywords(const QString& text);
  void activateKeyword(QListWidgetItem* item);
  void showHtml(const QString& pageId, const QString& html);
  void showContentsPage();
  void showTopic(const QString& id);
  void followLink(const QUrl& url);
  void present();
};

// Widgets are created without a parent; the layouts, tabs and splitter adopt them, so they go when
// window goes. The handlers capture this, which works because Impl stays at one heap address and
// owns the window that sends the signals.
void HelpViewer::Impl::build() {
  window = std::make_unique<QWidget>();
  window->setObjectName(QStringLiteral("HelpViewer"));
  window->resize(760, 540);

  auto* contentsButton = new QPushButton(QStringLiteral("目次"));
  auto* indexButton = new QPushButton(QStringLiteral("ｷｰﾜｰﾄﾞ"));
  auto* backButton = new QPushButton(QStringLiteral("戻る"));
  auto* usageButton = new QPushButton(QStringLiteral("使い方"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {contentsButton, indexButton, backButton, usageButton}) buttons->addWidget(b);
  buttons->addStretch();

  contents = new QTreeWidget;
  contents->setObjectName(QStringLiteral("contents"));
  contents->setHeaderHidden(true);

  search = new QLineEdit;
  search->setObjectName(QStringLiteral("keywordSearch"));
  search->setPlaceholderText(QStringLiteral("調べたい言葉を入力"));
  keywords = new QListWidget;
  keywords->setObjectName(QStringLiteral("keywordList"));
  auto* showButton = new QPushButton(QStringLiteral("表示"));
  showButton->setObjectName(QStringLiteral("showKeyword"));
  auto* indexPane = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPane);
  indexLayout->addWidget(search);
  indexLayout->addWidget(keywords);
  indexLayout->addWidget(showButton);

  tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("tabs"));
  tabs->addTab(contents, QStringLiteral("目次"));
  tabs->addTab(indexPane, QStringLiteral("ｷｰﾜｰﾄﾞ"));

  page = new QTextBrowser;
  page->setObjectName(QStringLiteral("page"));
  // The browser must not try to load "topic:" links by itself; they arrive through anchorClicked
  // and go to followLink.
  page->setOpenLinks(false);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs);
  splitter->addWidget(page);
  // Extra width goes to the page, the splitter's second widget.
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(window.get());
  layout->addLayout(buttons);
  layout->addWidget(splitter);

  QObject::connect(contentsButton, &QPushButton::clicked, [this] {
    tabs->setCurrentIndex(0);
    showContentsPage();
  });
  QObject::connect(indexButton, &QPushButton::clicked, [this] {
    tabs->setCurrentIndex(1);
    search->setFocus();
  });
  QObject::connect(backButton, &QPushButton::clicked, page, &QTextBrowser::backward);
  QObject::connect(usageButton, &QPushButton::clicked, [this] { showHtml(QStringLiteral("::usage"), kUsagePage); });
  QObject::connect(contents, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
    const QString id = item->data(0, Qt::UserRole).toString();
    // Headings carry an empty id, so clicking one leaves the page alone.
    if (!id.isEmpty()) showTopic(id);
  });
  QObject::connect(search, &QLineEdit::textChanged, [this](const QString& t) { filterKeywords(t); });
  // filterKeywords makes the first match the current item, so typing part of a word and pressing
  // Enter opens that match.
  QObject::connect(search, &QLineEdit::returnPressed, [this] { activateKeyword(keywords->currentItem()); });
  QObject::connect(keywords, &QListWidget::itemActivated, [this](QListWidgetItem* item) { activateKeyword(item); });
  QObject::connect(showButton, &QPushButton::clicked, [this] { activateKeyword(keywords->currentItem()); });
  QObject::connect(page, &QTextBrowser::anchorClicked, [this](const QUrl& url) { followLink(url); });
}

void HelpViewer::Impl::load(const QString& path) {
  // The file is read again when the program names another one, or when the
  // last reading failed (the file may have been put in place since).
  if (path == loadedPath && book.ok) return;
  // A failed reading replaces the old book too, which empties the tree and the keyword list below.
  book = readHelpBook(path);
  loadedPath = path;
  window->setWindowTitle(book.title.isEmpty() ? QStringLiteral("Pelbrook32 ﾍﾙﾌﾟ") : book.title);
  fillContents();
  fillKeywords();
}

// Turns the flat list of levels into a tree. parents holds the chain of items down to the last one
// added, and is cut to level - 1 before each new item. With levels 1, 2, 2 the third entry cuts
// the chain from two items to one and becomes a sibling of the second. After a jump from 1 to 3
// the entry simply hangs under the level 1 item.
void HelpViewer::Impl::fillContents() {
  contents->clear();
  std::vector<QTreeWidgetItem*> parents;
  for (const ContentsEntry& e : book.contents) {
    // The minimum of 1 keeps the unsigned level - 1 below from wrapping around at level 0.
    const std::size_t level = std::size_t(std::max(1, e.level));
    parents.resize(std::min(parents.size(), level - 1));
    auto* item = parents.empty() ? new QTreeWidgetItem(contents) : new QTreeWidgetItem(parents.back());
    item->setText(0, e.title);
    item->setData(0, Qt::UserRole, e.topic);
    parents.push_back(item);
  }
  contents->expandAll();
}

void HelpViewer::Impl::fillKeywords() {
  keywords->clear();
  for (const KeywordEntry& k : book.keywordIndex()) {
    auto* item = new QListWidgetItem(k.keyword, keywords);
    item->setData(Qt::UserRole, k.topics);
  }
  // The new items start out visible, so the text still in the search box has to be applied to
  // them.
  filterKeywords(search->text());
}

// Items are hidden, not removed, so a shorter search text brings them back. Both sides are folded
// before they are compared, and an empty text matches every keyword.
void HelpViewer::Impl::filterKeywords(const QString& text) {
  const QString wanted = foldForSearch(text);
  QListWidgetItem* first = nullptr;
  for (int i = 0; i < keywords->count(); ++i) {
    QListWidgetItem* item = keywords->item(i);
    const bool match = wanted.isEmpty() || foldForSearch(item->text()).contains(wanted);
    item->setHidden(!match);
    if (match && !first) first = item;
  }
  // Without a match this clears the current item, and Enter or the show button then does nothing.
  keywords->setCurrentItem(first);
}

// A keyword of one topic opens it directly; otherwise a page of links lets the player choose. The
// item may be null, since callers pass currentItem() unchecked.
void HelpViewer::Impl::activateKeyword(QListWidgetItem* item) {
  if (!item || item->isHidden()) return;
  const QStringList ids = item->data(Qt::UserRole).toStringList();
  if (ids.size() == 1) {
    showTopic(ids.front());
    return;
  }
  QString html = QStringLiteral("<h2>「%1」の項目</h2><ul>").arg(item->text().toHtmlEscaped());
  for (const QString& id : ids)
    if (const HelpTopic* t = book.topic(id))
      html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>").arg(id.toHtmlEscaped(), t->title.toHtmlEscaped());
  html += QStringLiteral("</ul>");
  showHtml(QStringLiteral("::keyword"), html);
}

// pageId records what the page shows: a topic's own id, or a name starting with "::" for the built
// pages. command reads it to learn whether anything has been shown yet.
void HelpViewer::Impl::showHtml(const QString& pageId, const QString& html) {
  page->setProperty("pageId", pageId);
  page->setHtml(html);
}

void HelpViewer::Impl::showContentsPage() {
  // After a failed load the contents page gives way to the path tried and the reason.
  if (!book.ok) {
    showHtml(QStringLiteral("::error"), QStringLiteral("<h2>ﾍﾙﾌﾟﾌｧｲﾙを開けません</h2><p>%1</p><p>%2</p>")
                                            .arg(loadedPath.toHtmlEscaped(), book.error.toHtmlEscaped()));
    return;
  }
  showHtml(QStringLiteral("::contents"), book.contentsHtml());
}

// An unknown id leaves the page as it was. The title is plain text and gets escaped, while the
// body is already HTML and goes in unchanged.
void HelpViewer::Impl::showTopic(const QString& id) {
  const HelpTopic* t = book.topic(id);
  if (!t) return;
  showHtml(id, QStringLiteral("<h2>%1</h2>%2").arg(t->title.toHtmlEscaped(), t->body));
}

// For "topic:abc" the path is "abc", the topic's id. Web links go to the system's browser, and
// links of other schemes are ignored.
void HelpViewer::Impl::followLink(const QUrl& url) {
  if (url.scheme() == QStringLiteral("topic"))
    showTopic(url.path());
  else if (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https"))
    QDesktopServices::openUrl(url);
}

void HelpViewer::Impl::present() {
  window->show();
  // show() alone would not bring forward a window that is already open behind others.
  window->raise();
  window->activateWindow();
}

HelpViewer::HelpViewer() : d(std::make_unique<Impl>()) {}
HelpViewer::~HelpViewer() = default;

void HelpViewer::command(const QString& helpFile, int command, const QString& data) {
  if (command == forms::HELP_QUIT) {
    // Quitting only hides the window, so the loaded book and the widgets are kept for the next
    // command.
    if (d->window) d->window->hide();
    return;
  }
  if (!d->window) d->build();
  switch (command) {
    case forms::HELP_FINDER:
      d->load(helpFile);
      d->tabs->setCurrentIndex(0);
      d->showContentsPage();
      break;
    case forms::HELP_PARTIALKEY:
      d->load(helpFile);
      d->tabs->setCurrentIndex(1);
      d->search->setText(data);
      // setText sends no textChanged when the text stays the same, so the filter is run here too;
      // it also moves the selection back to the first match.
      d->filterKeywords(data);
      // The page beside the index starts on the contents until a keyword is chosen.
      if (!d->book.ok || d->page->property("pageId").toString().isEmpty()) d->showContentsPage();
      d->search->setFocus();
      break;
    case forms::HELP_HELPONHELP:
      d->showHtml(QStringLiteral("::usage"), kUsagePage);
      break;
    default:
      // An unknown command returns before present(), so it doesn't bring up the window.
      return;
  }
  d->present();
}

}  // namespace qtface
