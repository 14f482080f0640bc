#pragma once
// The help file of the program and its contents file, as the help viewer
// reads them. Both are UTF-8 text.
//
// Help file (Pb32.hlp): the first line is "PB32HELP 1"; lines starting with
// "#" before the first topic are comments. Each topic starts with a line
// "@topic <id>", followed by "@title <title>" and "@keywords <k1>; <k2>; ...";
// every other line up to the next topic is the topic's text in HTML. A link
// to another topic is written <a href="topic:<id>">.
//
// Contents file (Pb32.cnt, beside the help file): ":Title <title>" names the
// help; every other line is "<level> <heading>" or "<level> <title>=<id>".
// Without a contents file the topics are listed in file order.

#include <QString>
#include <QStringList>
#include <vector>

namespace qtface {

struct HelpTopic {
  QString id;
  QString title;
  QStringList keywords;
  QString body;
};

struct ContentsEntry {
  int level = 1;
  QString title;
  QString topic;  // empty for a heading
};

struct KeywordEntry {
  QString keyword;
  QStringList topics;
};

struct HelpBook {
  bool ok = false;
  QString error;  // why the file could not be read, in words for the player
  QString title;
  std::vector<HelpTopic> topics;
  std::vector<ContentsEntry> contents;

  const HelpTopic* topic(const QString& id) const;
  // Every keyword once (spellings that fold alike are one), sorted, with the
  // topics that carry it in file order.
  std::vector<KeywordEntry> keywordIndex() const;
  // The contents as a page of nested lists of links.
  QString contentsHtml() const;
};

HelpBook readHelpBook(const QString& helpFile);

// The form of a text that searching compares: full- and half-width forms
// alike (NFKC), upper and lower case alike.
QString foldForSearch(const QString& text);

}  // namespace qtface
