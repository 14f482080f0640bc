/*
 * Parses the help file and its contents file into a HelpBook, and derives the keyword index and
 * the HTML contents page from it. readHelpBook collects the topics first and calls readContents
 * last, because the topics stand in for a contents file that can't be read. A help file that can't
 * be read or has the wrong first line returns early, with ok false, a message in error and no
 * topics. The index and the page are worked out afresh from the book's fields at each call.
 */
#include "platform/qt/help_book.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace qtface {

namespace {

const QString kMagic = QStringLiteral("PB32HELP 1");

bool readUtf8Lines(const QString& path, QStringList* lines, QString* error) {
  QFile file(path);
  if (!file.exists()) {
    *error = QStringLiteral("ﾌｧｲﾙが見つかりません。");
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("ﾌｧｲﾙを読み込めません。");
    return false;
  }
  QString text = QString::fromUtf8(file.readAll());
  // A byte order mark left in front would keep the first line from matching kMagic.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  *lines = text.split(u'\n');
  for (QString& l : *lines)
    if (l.endsWith(u'\r')) l.chop(1);
  return true;
}

// Takes the value of "@name value" when line starts with it.
bool directive(const QString& line, const QString& name, QString* value) {
  if (!line.startsWith(name)) return false;
  // The name must end the line or be followed by a blank, so "@topics x" is not taken for
  // "@topic". A bare name gives an empty value.
  if (line.size() > name.size() && line.at(name.size()) != u' ') return false;
  *value = line.mid(name.size()).trimmed();
  return true;
}

void readContents(const QString& helpFile, HelpBook* book) {
  const QFileInfo info(helpFile);
  // completeBaseName drops just the last suffix: "Pb32.hlp" leads to "Pb32.cnt".
  const QString cnt = paths::findNoCase(paths::withSlash(info.path()), info.completeBaseName() + QStringLiteral(".cnt"));
  QStringList lines;
  QString error;
  if (readUtf8Lines(cnt, &lines, &error)) {
    for (const QString& raw : lines) {
      const QString line = raw.trimmed();
      QString value;
      if (directive(line, QStringLiteral(":Title"), &value)) {
        book->title = value;
        continue;
      }
      if (line.isEmpty() || line.startsWith(u':')) continue;
      const qsizetype blank = line.indexOf(u' ');
      bool ok = false;
      const int level = line.left(blank).toInt(&ok);
      // Without a blank, left(-1) returns the whole line, so a lone "3" would pass as a level; the
      // test on blank drops it.
      if (blank < 0 || !ok || level < 1) continue;
      const QString rest = line.mid(blank + 1).trimmed();
      // The last "=" splits the line, so a title may contain one: "1 a=b=c" gives the title "a=b"
      // and the topic "c".
      const qsizetype eq = rest.lastIndexOf(u'=');
      if (eq < 0)
        book->contents.push_back({level, rest, QString()});
      else
        book->contents.push_back({level, rest.left(eq).trimmed(), rest.mid(eq + 1).trimmed()});
    }
    // A contents file that could be read is final, even if it gave no entries.
    return;
  }
  for (const HelpTopic& t : book->topics) book->contents.push_back({1, t.title, t.id});
}

}  // namespace

QString foldForSearch(const QString& text) {
  return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// The pointer goes into topics and is good only while that vector is unchanged. With duplicate ids
// the first topic wins.
const HelpTopic* HelpBook::topic(const QString& id) const {
  for (const HelpTopic& t : topics)
    if (t.id == id) return &t;
  return nullptr;
}

std::vector<KeywordEntry> HelpBook::keywordIndex() const {
  // The map's order, by folded key, is the order of the finished index.
  std::map<QString, KeywordEntry> byKey;
  for (const HelpTopic& t : topics) {
    for (const QString& k : t.keywords) {
      KeywordEntry& e = byKey[foldForSearch(k)];
      // The first spelling met is the one displayed.
      if (e.keyword.isEmpty()) e.keyword = k;
      if (!e.topics.contains(t.id)) e.topics << t.id;
    }
  }
  std::vector<KeywordEntry> out;
  for (auto& [key, e] : byKey) out.push_back(e);
  return out;
}

QString HelpBook::contentsHtml() const {
  QString html = QStringLiteral("<h2>%1</h2>").arg((title.isEmpty() ? QStringLiteral("目次") : title).toHtmlEscaped());
  int depth = 0;
  for (const ContentsEntry& e : contents) {
    // Levels 1, 2, 1 open two lists and close one before the third entry; the loop after the
    // entries closes what is still open. A jump from 1 to 3 opens two lists at once.
    for (; depth < e.level; ++depth) html += QStringLiteral("<ul>");
    for (; depth > e.level; --depth) html += QStringLiteral("</ul>");
    if (e.topic.isEmpty())
      html += QStringLiteral("<li><b>%1</b></li>").arg(e.title.toHtmlEscaped());
    else
      html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>").arg(e.topic.toHtmlEscaped(), e.title.toHtmlEscaped());
  }
  for (; depth > 0; --depth) html += QStringLiteral("</ul>");
  return html;
}

HelpBook readHelpBook(const QString& helpFile) {
  HelpBook book;
  QStringList lines;
  if (!readUtf8Lines(helpFile, &lines, &book.error)) return book;
  auto first = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); });
  if (first == lines.end() || first->trimmed() != kMagic) {
    book.error = QStringLiteral("ﾍﾙﾌﾟﾌｧｲﾙの形式が正しくありません。");
    return book;
  }
  HelpTopic* current = nullptr;
  for (auto it = first + 1; it != lines.end(); ++it) {
    const QString& line = *it;
    QString value;
    if (directive(line, QStringLiteral("@topic"), &value)) {
      // The id serves as the title until a "@title" line replaces it. push_back may move the
      // topics in memory, so current is taken anew each time.
      book.topics.push_back({value, value, {}, QString()});
      current = &book.topics.back();
    } else if (!current) {
      continue;  // comments and blank lines before the first topic
    } else if (directive(line, QStringLiteral("@title"), &value)) {
      current->title = value;
    } else if (directive(line, QStringLiteral("@keywords"), &value)) {
      for (const QString& k : value.split(u';'))
        if (!k.trimmed().isEmpty()) current->keywords << k.trimmed();
    } else {
      current->body += line + u'\n';
    }
  }
  readContents(helpFile, &book);
  book.ok = true;
  return book;
}

}  // namespace qtface
