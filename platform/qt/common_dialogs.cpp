#include "platform/qt/common_dialogs.h"

#include "platform/qt/font_map.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListView>
#include <QStyle>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>

namespace qtface {

namespace {

using forms::FileDialogRecord;


// Print dialog flags that have a meaning here.
enum : unsigned {
  PD_SELECTION = 0x1,
  PD_PAGENUMS = 0x2,
  PD_NOSELECTION = 0x4,
  PD_NOPAGENUMS = 0x8,
  PD_COLLATE = 0x10,
  PD_PRINTTOFILE = 0x20,
  PD_DISABLEPRINTTOFILE = 0x80000,
  PD_HIDEPRINTTOFILE = 0x100000,
};
// Colour dialog: start from the given colour.
constexpr unsigned CC_RGBINIT = 0x1;
// Font dialog: only fixed-pitch or only scalable fonts.
constexpr unsigned CF_LIMITSIZE = 0x2000;
constexpr unsigned CF_FIXEDPITCHONLY = 0x4000;
constexpr unsigned CF_SCALABLEONLY = 0x20000;

// "desc (*.txt *.log)": Qt reads the patterns from the last parentheses and,
// with HideNameFilterDetails, shows only the description.
QString qtFilter(const forms::FileFilter& f) {
  QStringList patterns;
  for (const QString& p : f.patterns.split(u';', Qt::SkipEmptyParts)) patterns << p.trimmed();
  return f.description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// The extension that the first of a filter's patterns names: "txt" of
// "*.txt;*.log"; none of "*.*" or "*".
QString extensionOf(const QString& patterns) {
  const QString first = patterns.split(u';', Qt::SkipEmptyParts).value(0).trimmed();
  if (!first.startsWith(QLatin1String("*."))) return QString();
  const QString ext = first.mid(2);
  return ext.contains(u'*') || ext.contains(u'?') ? QString() : ext;
}

QColor toQColor(forms::Color c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }
forms::Color fromQColor(const QColor& c) { return forms::rgb(c.red(), c.green(), c.blue()); }

// The cancel button in the word the message boxes use.
void cancelInJapanese(QDialog& dialog) {
  for (auto* box : dialog.findChildren<QDialogButtonBox*>())
    if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) b->setText(QStringLiteral("キャンセル"));
}

// The file list's column heads in the words of the Japanese system, and its
// sizes and dates as the Japanese locale writes them ("6 バイト",
// "2026/12/30 0:56"): the list itself would follow the desktop's locale.
class JapaneseHeads : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const char16_t* const heads[] = {u"名前", u"サイズ", u"種類", u"更新日時"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
      return QString::fromUtf16(heads[section]);
    return QIdentityProxyModel::headerData(section, orientation, role);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    if (index.column() == 3) return japanese.toString(files->lastModified(source), QLocale::ShortFormat);
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return japanese.formattedDataSize(files->size(source), 2, QLocale::DataSizeTraditionalFormat);
  }
};

// Types and icons by file name only. The default provider reads a file's
// first bytes to tell its type, and a read of a device such as /proc/kmsg
// never returns: the dialog would hang as soon as its list showed one.
class NameOnlyFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    // The folder's word in the locale's language, as the files' types are.
    if (info.isDir() || info.isRoot()) return QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
  }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir() || info.isRoot()) return QFileIconProvider::icon(info);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), QFileIconProvider::icon(QFileIconProvider::File));
  }
  using QFileIconProvider::icon;
};

// A path on lines no wider than 60 half-width characters, each broken after a
// "/" in its second half, else where the width ends: a message box grows as
// wide as its longest line, and a path has no blank to break at.
QString wrapPath(const QString& path, const QFontMetrics& metrics) {
  const int width = metrics.horizontalAdvance(QString(60, u'0'));
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < path.size();) {
    const qsizetype n = path[i].isHighSurrogate() && i + 1 < path.size() ? 2 : 1;
    const QString ch = path.mid(i, n);
    i += n;
    if (!line.isEmpty() && metrics.horizontalAdvance(line + ch) > width) {
      const qsizetype slash = line.lastIndexOf(u'/', line.size() - 2);
      const qsizetype cut = slash >= line.size() / 2 ? slash + 1 : line.size();
      lines << line.left(cut);
      line.remove(0, cut);
    }
    line += ch;
  }
  lines << line;
  return lines.join(u'\n');
}

class FileDialog : public QFileDialog {
 public:
  FileDialog(const FileDialogRecord& r, QWidget* parent) : QFileDialog(parent), r_(r) {
    setOption(DontUseNativeDialog);
    // Shared by every dialog and never deleted: the list's file-info thread
    // may still ask it while a dialog is being taken down.
    static NameOnlyFileTypes fileTypes;
    setIconProvider(&fileTypes);
    setProxyModel(new JapaneseHeads(this));
    // Wide enough that the size, type and date columns are not cut.
    resize(sizeHint().expandedTo(QSize(760, 440)));
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
      list->header()->setStretchLastSection(false);
      list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
      for (int column = 1; column < 4; ++column)
        list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    const bool save = r.mode == FileDialogRecord::Save;
    setAcceptMode(save ? AcceptSave : AcceptOpen);
    setFileMode(!save && (r.flags & forms::OFN_FILEMUSTEXIST) ? ExistingFile : AnyFile);
    setOption(DontConfirmOverwrite, !(r.flags & forms::OFN_OVERWRITEPROMPT));
    setWindowTitle(!r.title.isEmpty() ? r.title
                   : save             ? QStringLiteral("名前を付けて保存")
                                      : QStringLiteral("ファイルを開く"));
    QStringList filters;
    for (const auto& f : r.filters) filters << qtFilter(f);
    if (!filters.isEmpty()) {
      setOption(HideNameFilterDetails);
      setNameFilters(filters);
      const int i = r.filterIndex >= 1 && r.filterIndex <= filters.size() ? r.filterIndex - 1 : 0;
      selectNameFilter(filters[i]);
    }
    if (!r.initialDir.isEmpty() && QFileInfo(r.initialDir).isDir()) setDirectory(r.initialDir);
    if (!r.fileName.isEmpty()) selectFile(r.fileName);
    QString ext = r.defaultExt;
    while (ext.startsWith(u'.')) ext.remove(0, 1);
    if (!ext.isEmpty()) {
      setDefaultSuffix(ext);
    } else if (!r.defaultExt.isNull() && !filters.isEmpty()) {
      // An empty default extension stands for the selected filter's own: a
      // typed name without an extension gets it, and "*.*" adds none. The
      // type list holds the filters in their order.
      auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      const auto follow = [this, types] {
        const int i = types ? types->currentIndex() : -1;
        setDefaultSuffix(i >= 0 && std::size_t(i) < r_.filters.size() ? extensionOf(r_.filters[std::size_t(i)].patterns)
                                                                      : QString());
      };
      follow();
      if (types) connect(types, &QComboBox::currentIndexChanged, this, follow);
    }
    // The folder and type labels get their fields as buddies, so that their
    // access keys work as the file name's does.
    for (auto [label, field] : {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
      auto* l = findChild<QLabel*>(QLatin1String(label));
      auto* f = findChild<QWidget*>(QLatin1String(field));
      if (l && f) l->setBuddy(f);
    }
    setLabelText(LookIn, save ? QStringLiteral("保存する場所(&I):") : QStringLiteral("ファイルの場所(&I):"));
    setLabelText(FileName, QStringLiteral("ファイル名(&N):"));
    setLabelText(FileType, QStringLiteral("ファイルの種類(&T):"));
    setLabelText(Accept, save ? QStringLiteral("保存(&S)") : QStringLiteral("開く(&O)"));
    setLabelText(Reject, QStringLiteral("キャンセル"));
    // The side bar at least as wide as its widest place ("コンピュータ").
    if (auto* side = findChild<QListView*>(QStringLiteral("sidebar")))
      side->setMinimumWidth(side->sizeHintForColumn(0) + 2 * side->frameWidth() +
                            side->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (!(r.flags & forms::OFN_HIDEREADONLY)) {
      // The read-only box below the name and type fields.
      readOnly = new QCheckBox(QStringLiteral("読み取り専用ファイルとして開く(&R)"), this);
      readOnly->setObjectName(kReadOnlyCheckName);
      readOnly->setChecked(r.flags & forms::OFN_READONLY);
      if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
    }
  }

  void accept() override {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return QFileDialog::accept();
    const QString path = files.first();
    const QFileInfo info(path);
    if (info.isDir()) return QFileDialog::accept();  // opens the folder
    if ((r_.flags & forms::OFN_PATHMUSTEXIST) && !QFileInfo(info.absolutePath()).isDir())
      return refuse(path, QStringLiteral("パスが存在しません。\nパスが正しいかどうかを確認してください。"));
    if ((r_.flags & forms::OFN_FILEMUSTEXIST) && !info.exists())
      return refuse(info.fileName(),
                    QStringLiteral("ファイルが見つかりません。\nファイル名が正しいかどうかを確認してください。"));
    // The caller's buffer takes the path in the ANSI code page: a path it
    // cannot hold is refused here, so the player can choose another.
    const qsizetype bad = textfile::firstUnencodable(path);
    if (bad >= 0) {
      const char32_t code = QStringView(path).mid(bad, 2).toUcs4().front();
      return refuse(path, QStringLiteral("このファイル名には使えない文字「%1」(U+%2) が含まれています。")
                              .arg(QString::fromUcs4(&code, 1),
                                   QString::number(uint(code), 16).toUpper().rightJustified(4, u'0')));
    }
    const qsizetype bytes = textfile::encode(path).size();
    if (bytes > r_.maxFile - 1)
      return refuse(path, QStringLiteral("ファイル名が長すぎます。\nフォルダを含めて %1 バイト (半角 1 文字が 1 バイト、"
                                         "全角 1 文字が 2 バイト) までです。この名前は %2 バイトです。")
                              .arg(r_.maxFile - 1)
                              .arg(bytes));
    QFileDialog::accept();
  }

  QCheckBox* readOnly = nullptr;

 private:
  // The name on lines of its own, the reason below.
  void refuse(const QString& name, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setText(wrapPath(name, box.fontMetrics()) + u'\n' + reason);
    box.exec();
  }

  const FileDialogRecord& r_;
};

// With CF_LIMITSIZE, a size outside the record's smallest and largest is
// refused and the dialog stays open.
class FontDialog : public QFontDialog {
 public:
  FontDialog(const QFont& initial, QWidget* parent, const forms::FontDialogRecord& r)
      : QFontDialog(initial, parent),
        limited_((r.flags & CF_LIMITSIZE) && r.sizeMin <= r.sizeMax),
        min_(r.sizeMin),
        max_(r.sizeMax) {}

  void accept() override {
    const double size = currentFont().pointSizeF();
    if (limited_ && (size < min_ || size > max_)) {
      QMessageBox::warning(this, windowTitle(),
                           QStringLiteral("サイズは %1 から %2 ポイントの間で指定してください。").arg(min_).arg(max_));
      return;
    }
    QFontDialog::accept();
  }

 private:
  bool limited_;
  int min_, max_;
};

}  // namespace

int showFileDialog(forms::FileDialogRecord& r, QWidget* parent) {
  FileDialog dialog(r, parent);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
  r.fileName = QDir::cleanPath(dialog.selectedFiles().first());
  r.fileTitle = QFileInfo(r.fileName).fileName();
  if (dialog.readOnly) {
    if (dialog.readOnly->isChecked())
      r.flags |= forms::OFN_READONLY;
    else
      r.flags &= ~unsigned(forms::OFN_READONLY);
  }
  return 1;
}

int showColorDialog(forms::ColorDialogRecord& r, QWidget* parent) {
  // The custom colours are the caller's each time; the player's own are not kept.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, toQColor(r.customColors[i]));
  QColorDialog dialog(parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QStringLiteral("色の設定"));
  cancelInJapanese(dialog);
  dialog.setCurrentColor(toQColor(r.flags & CC_RGBINIT ? r.color : forms::colors::Black));
  if (dialog.exec() != QDialog::Accepted) return 0;
  r.color = fromQColor(dialog.currentColor());
  return 1;
}

int showFontDialog(forms::FontDialogRecord& r, QWidget* parent) {
  QFont initial = QApplication::font();
  if (!r.font.name.isEmpty()) initial.setFamily(mapFontName(r.font.name));
  if (r.font.size > 0) initial.setPointSizeF(r.font.size);
  initial.setBold(r.font.bold);
  initial.setItalic(r.font.italic);
  initial.setUnderline(r.font.underline);
  initial.setStrikeOut(r.font.strikethrough);
  // The dialog looks its starting style up by name among the family's own
  // style names ("Bold Italic", "Book"). Without a name it asks for one made
  // from weight and slant, which is translated ("太字") and then matches none,
  // so the dialog would start from the family's first style: the style of the
  // face really matched is named instead.
  const QString matched = QFontInfo(initial).styleName();
  if (QFontDatabase::styles(initial.family()).contains(matched)) initial.setStyleName(matched);
  FontDialog dialog(initial, parent, r);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (r.flags & CF_FIXEDPITCHONLY) dialog.setOption(QFontDialog::MonospacedFonts);
  if (r.flags & CF_SCALABLEONLY) dialog.setOption(QFontDialog::ScalableFonts);
  dialog.setWindowTitle(QStringLiteral("フォント"));
  cancelInJapanese(dialog);
  if (dialog.exec() != QDialog::Accepted) return 0;
  const QFont f = dialog.selectedFont();
  // The stand-in of a Japanese font chosen again keeps the name it was asked by.
  r.font.name = !r.font.name.isEmpty() && f.family() == mapFontName(r.font.name) ? r.font.name : f.family();
  r.font.size = f.pointSizeF();
  r.weight = f.weight();
  r.font.bold = r.weight >= 500;
  r.font.italic = f.italic();
  r.font.underline = f.underline();
  r.font.strikethrough = f.strikeOut();
  return 1;
}

int showPrintDialog(forms::PrintDialogRecord& r, QWidget* parent) {
  QPrinter printer;
  printer.setCopyCount(r.copies > 0 ? r.copies : 1);
  printer.setCollateCopies(r.flags & PD_COLLATE);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  cancelInJapanese(dialog);
  for (auto* box : dialog.findChildren<QDialogButtonBox*>())
    if (QPushButton* b = box->button(QDialogButtonBox::Ok)) b->setText(QStringLiteral("印刷(&P)"));
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintCollateCopies |
                                                     QAbstractPrintDialog::PrintShowPageSize;
  if (!(r.flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
  if (!(r.flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
  if (!(r.flags & (PD_DISABLEPRINTTOFILE | PD_HIDEPRINTTOFILE))) options |= QAbstractPrintDialog::PrintToFile;
  dialog.setOptions(options);
  if (r.minPage >= 1 && r.minPage <= r.maxPage) dialog.setMinMax(r.minPage, r.maxPage);
  if (r.fromPage >= 1 && r.fromPage <= r.toPage) dialog.setFromTo(r.fromPage, r.toPage);
  if (r.flags & PD_PAGENUMS)
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
  else if (r.flags & PD_SELECTION)
    dialog.setPrintRange(QAbstractPrintDialog::Selection);
  if (dialog.exec() != QDialog::Accepted) return 0;
  r.flags &= ~(PD_PAGENUMS | PD_SELECTION | PD_COLLATE);
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    r.flags |= PD_PAGENUMS;
    r.fromPage = printer.fromPage();
    r.toPage = printer.toPage();
  } else if (dialog.printRange() == QAbstractPrintDialog::Selection) {
    r.flags |= PD_SELECTION;
  }
  if (printer.collateCopies()) r.flags |= PD_COLLATE;
  r.copies = printer.copyCount();
  return 1;
}

}  // namespace qtface
