#include "reports/common_dlg.h"

#include "platform/basic_format.h"
#include "platform/forms/form.h"
#include "platform/forms/window_system.h"
#include "platform/text_file.h"

#include <QDir>
#include <cmath>
#include <limits>

namespace reports {

namespace {

constexpr QChar kNul(u'\0');

// A text as a system call sees it: up to its first NUL.
QString untilNul(const QString& s) {
  const qsizetype n = s.indexOf(kNul);
  return n < 0 ? s : s.left(n);
}

// The colour properties hold red in the lowest byte; the form kit's colours
// hold it in the highest.
forms::Color toKitColor(std::int32_t bgr) {
  const auto v = std::uint32_t(bgr);
  return forms::rgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
std::int32_t fromKitColor(forms::Color c) {
  return std::int32_t(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16));
}

// The stored filter list as pairs of description and patterns. As in any
// NUL-separated list, the first empty text ends it; a description without
// patterns after it is no filter.
std::vector<forms::FileFilter> filterPairs(const QString& stored) {
  std::vector<forms::FileFilter> out;
  const QStringList parts = stored.split(kNul);
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty() || parts[i + 1].isEmpty()) break;
    out.push_back({parts[i], parts[i + 1]});
  }
  return out;
}

// The longest start of text whose Shift-JIS form fits in maxBytes, never
// splitting a character.
QString cutToBytes(const QString& text, int maxBytes) {
  if (textfile::encode(text).size() <= maxBytes) return text;
  QString out;
  int used = 0;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString ch = text.mid(i, len);
    const int bytes = int(textfile::encode(ch).size());
    if (used + bytes > maxBytes) break;
    out += ch;
    used += bytes;
    i += len;
  }
  return out;
}

// v rounded halves to even; a result the integer type cannot hold overflows.
template <class Int>
Int roundTo(double v) {
  const std::int64_t r = basic::RoundHalfEven(v);
  if (r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max())
    throw CommonDlgError("オーバーフローしました。");
  return Int(r);
}

}  // namespace

cCommonDlg::cCommonDlg()
    : filter_(QStringLiteral("All Files (*.*)") + kNul + QStringLiteral("*.*") + kNul),
      dialogTitle_(QStringLiteral("Open File")),
      initDir_(QDir::toNativeSeparators(QDir::currentPath())),
      defaultExt_(kNul),
      fileTitle_(254, u' ') {}

void cCommonDlg::setFilter(const QString& strNewFilter) {
  QString t = strNewFilter;
  t.replace(u'|', kNul);
  if (t.isEmpty() || t.back() != kNul) t += kNul;
  filter_ = t;
}

void cCommonDlg::ShowOpen() { ShowFileDialog(forms::FileDialogRecord::Open); }
void cCommonDlg::ShowSave() { ShowFileDialog(forms::FileDialogRecord::Save); }

bool cCommonDlg::beginDialog(std::int16_t action) {
  action_ = action;
  rawResult_ = 0;
  errNumber_ = 0;
  return form_ != nullptr;
}

forms::Form& cCommonDlg::ownerForm() const {
  if (!form_) throw CommonDlgError("オブジェクト変数が設定されていません。");
  return *form_;
}

void cCommonDlg::ShowFileDialog(int action) {
  // Without an owner window or with no room for even the closing NUL there
  // is no dialog; the call ends quietly.
  if (!beginDialog(std::int16_t(action)) || maxFileSize_ < 1) return;
  if (action != forms::FileDialogRecord::Open && action != forms::FileDialogRecord::Save) return;

  forms::FileDialogRecord r;
  r.mode = forms::FileDialogRecord::Mode(action);
  r.owner = form_;
  r.filters = filterPairs(filter_);
  r.filterIndex = filterIndex_;
  r.fileName = cutToBytes(untilNul(fileName_), maxFileSize_ - 1);
  r.maxFile = maxFileSize_;
  r.fileTitle = fileTitle_;
  r.initialDir = untilNul(initDir_);
  r.title = untilNul(dialogTitle_);
  r.flags = unsigned(flags_);
  r.defaultExt = untilNul(defaultExt_);

  rawResult_ = form_->windowSystem().fileDialog(r);
  if (rawResult_ == 0) {
    if (cancelError_) {
      cancelButton_ = true;
      fileName_.clear();
    }
    return;
  }
  if (rawResult_ != 1) return;

  // The path goes back through a buffer of MaxFileSize bytes in the ANSI code
  // page. A path with a character the code page lacks, or that does not fit,
  // would come back as another path; the choice is refused instead, and the
  // empty FileName stops a caller from writing anywhere. A character written
  // as its code-page look-alike (the wave dash) fits, and the path stays as
  // chosen.
  const QString path = r.fileName;
  const bool invalid = textfile::firstUnencodable(path) >= 0;
  if (invalid || textfile::encode(path).size() > maxFileSize_ - 1) {
    rawResult_ = 2;
    errNumber_ = invalid ? cdlInvalidFileName : cdlBufferTooSmall;
    fileName_.clear();
    return;
  }
  fileName_ = path;
  fileTitle_ = r.fileTitle.trimmed();
}

void cCommonDlg::ShowColor() {
  if (!beginDialog(3)) return;
  forms::ColorDialogRecord r;
  r.owner = form_;
  r.color = toKitColor(color_);
  for (auto& c : r.customColors) c = forms::colors::White;
  r.flags = unsigned(flags_);
  rawResult_ = form_->windowSystem().colorDialog(r);
  if (rawResult_ == 0)
    cancelButton_ = true;
  else if (rawResult_ == 1)
    color_ = fromKitColor(r.color);
}

void cCommonDlg::ShowFont() {
  forms::FontDialogRecord r;
  r.owner = &ownerForm();
  r.font.name = fontName_;
  r.font.size = fontSize_;
  r.font.bold = fontBold_;
  r.font.italic = fontItalic_;
  r.font.underline = fontUnderline_;
  r.font.strikethrough = fontStrikethru_;
  r.weight = fontBold_ ? 700 : 400;
  r.color = toKitColor(color_);
  r.flags = unsigned(flags_) | 0x40u;
  r.sizeMin = min_;
  r.sizeMax = max_;
  if (form_->windowSystem().fontDialog(r) == 0) {
    // The window system reports no extended error: a cancel's is 0.
    errNumber_ = 0;
    cancelButton_ = true;
    fontBold_ = fontItalic_ = fontStrikethru_ = fontUnderline_ = false;
    fontName_.clear();
    fontSize_ = 0;
    color_ = 0;
    return;
  }
  cancelButton_ = false;
  fontBold_ = r.weight >= 500;
  fontItalic_ = r.font.italic;
  fontUnderline_ = r.font.underline;
  fontStrikethru_ = r.font.strikethrough;
  fontName_ = untilNul(r.font.name);
  fontSize_ = roundTo<std::int16_t>(std::fabs(r.font.size));
  color_ = fromKitColor(r.color);
}

void cCommonDlg::ShowHelp() {
  if (helpFile_.isEmpty() || helpCommand_ == 0) return;
  ownerForm().windowSystem().winHelp(helpFile_, helpCommand_, QString());
}

void cCommonDlg::ShowPrinter() {
  if (!beginDialog(5)) return;
  forms::PrintDialogRecord r;
  r.owner = form_;
  r.hDC = hDC_;
  r.flags = unsigned(flags_);
  // The record holds the page numbers and copies as 16-bit values.
  r.fromPage = std::int16_t(fromPage_);
  r.toPage = std::int16_t(toPage_);
  r.minPage = std::int16_t(min_);
  r.maxPage = std::int16_t(max_);
  r.copies = std::int16_t(copies_);
  rawResult_ = form_->windowSystem().printDialog(r);
  if (rawResult_ == 0) {
    if (cancelError_) cancelButton_ = true;
  } else if (rawResult_ == 1) {
    fromPage_ = r.fromPage;
    toPage_ = r.toPage;
    min_ = r.minPage;
    max_ = r.maxPage;
    copies_ = r.copies;
  }
}

QString cCommonDlg::HelpKey() const { return QString::number(helpKey_); }

void cCommonDlg::setHelpKey(const QString& strNewHelpKey) {
  // A whole number, a real (rounded halves to even) or a hexadecimal "&H"
  // or octal "&O" number, blanks around allowed.
  const QString t = strNewHelpKey.trimmed();
  double v = 0;
  bool ok = false;
  if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
    v = double(t.mid(2).toLongLong(&ok, 16));
  } else if (t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
    v = double(t.mid(2).toLongLong(&ok, 8));
  } else {
    v = t.toDouble(&ok);
    ok = ok && std::isfinite(v);
  }
  if (!ok) throw CommonDlgError("型が一致しません。");
  helpKey_ = roundTo<std::int32_t>(v);
}

void cCommonDlg::setForm(forms::Form* NewForm) {
  form_ = NewForm;
  if (!form_) return;
  const forms::Font& f = form_->font();
  fontBold_ = f.bold;
  fontItalic_ = f.italic;
  fontName_ = f.name;
  fontSize_ = roundTo<std::int16_t>(f.size);
  fontStrikethru_ = f.strikethrough;
  fontUnderline_ = f.underline;
}

void cCommonDlg::setAction(std::int16_t intNewAction) {
  action_ = intNewAction;
  switch (intNewAction) {
    case 1: ShowOpen(); break;
    case 2: ShowSave(); break;
    case 3: ShowColor(); break;
    case 4: ShowFont(); break;
    case 5: ShowPrinter(); break;
    case 6: ShowHelp(); break;
    default: break;
  }
}

QString cCommonDlg::ErrDescription() const { return errDescriptionOf(errNumber_); }

QString cCommonDlg::errDescriptionOf(std::int32_t number) {
  switch (number) {
    case -32768: return QStringLiteral("関数がダイアログ ボックスをロードできません。");
    case 20476: return QStringLiteral("メンバ lpstrFile が指すバッファが小さすぎます。");
    case 20477: return QStringLiteral("ファイル名が無効です。");
    case 20478: return QStringLiteral("メモリ不足のために、リスト ボックスをサブクラス化できません。");
    case 24574: return QStringLiteral("フォントが存在しません。");
    case 28660:
      return QStringLiteral("WIN.INI ファイル内の [devices] セクションに、必要なプリンタについてのエントリがありません。");
    case 28661: return QStringLiteral("PrintDlg 関数が情報コンテキストを作成できません。");
    case 28662:
      return QStringLiteral("DevMode データ構造と DevNames データ構造のデータが異なるプリンタを指しています。");
    case 28663: return QStringLiteral("通常使うプリンタが設定されていません。");
    case 28664: return QStringLiteral("プリンタ ドライバが見つかりません。");
    case 28665: return QStringLiteral("PrintDlg 関数を初期化できません。");
    case 28666: return QStringLiteral("プリンタ ドライバが DevMode データ構造を初期化できません。");
    case 28667: return QStringLiteral("PrintDlg 関数が、指定したプリンタ ドライバをロードできません。");
    case 28668:
    case 28671:
      return QStringLiteral(
          "PDReturnDefault フラグが設定されていますが、hDevMode フィールドまたは hDevNames フィールドが 0 ではありません。");
    case 28669: return QStringLiteral("CommonDialog 関数が WIN.INI の [devices] セクションの文字列を解析できません。");
    case 28670: return QStringLiteral("必要なリソースを読み込めません。");
    case 32751: return QStringLiteral("Microsoft Windows のヘルプを呼び出せません。");
    case 32752: return QStringLiteral("FileName プロパティまたは Filter プロパティにメモリを割り当てられません。");
    case 32755: return QStringLiteral("[キャンセル] ボタンが選択されました。");
    case 32757: return QStringLiteral("関数が、ハンドルに関連付けられたメモリをロックできません。");
    case 32758: return QStringLiteral("関数が、内部のデータ構造にメモリを割り当てられません。");
    case 32759: return QStringLiteral("関数が指定したリソースをロックできません。");
    case 32760:
    case 32761: return QStringLiteral("関数が指定したリソースをロードできません。");
    case 32765: return QStringLiteral("関数を初期化できません。");
    default: return QStringLiteral("未知のｴﾗｰです。");
  }
}

}  // namespace reports
