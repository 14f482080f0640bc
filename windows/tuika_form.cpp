#include "windows/tuika_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"
#include "windows/past_form.h"
#include "windows/main_form.h"
#include "windows/use_data_form.h"

#include <algorithm>
#include <array>

TuikaForm::TuikaForm(Program& program)
    : forms::Form(program.ws, QStringLiteral("TuikaForm"), forms::FormKind::Dialog), p(program) {}

namespace {

const QString kRequiredMessage =
    QStringLiteral("最低元、回数･ﾅﾝﾊﾞｰｽﾞ3の当選番号･ﾅﾝﾊﾞｰｽﾞ4の当選番号を入力してください。");
const QString kDigitsMessage = QStringLiteral("数字を入力して下さい｡");
const QString kSameDrawMessage = QStringLiteral("同一回数のﾃﾞｰﾀがﾌｧｲﾙ上に存在します。\n新しいﾃﾞｰﾀに置き換えます。");
const QString kWriteFailedMessage =
    QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙに書き込めなかったため、入力したﾃﾞｰﾀは保存されませんでした｡");
const QString kChangedElsewhere = QStringLiteral(
    "ﾃﾞｰﾀﾌｧｲﾙがほかのﾌﾟﾛｸﾞﾗﾑによって変更されていたため、読み込み直しました｡\n"
    "入力したﾃﾞｰﾀはまだ保存されていません｡もう一度「追加」を押してください｡");
const QString kDataFileBusy = QStringLiteral(
    "ﾃﾞｰﾀﾌｧｲﾙをほかのﾌﾟﾛｸﾞﾗﾑが使用中です｡\n入力したﾃﾞｰﾀはまだ保存されていません｡\n"
    "しばらくしてからもう一度「追加」を押してください｡");
// Another program holds the data file's lock only while it checks and writes
// the file, a matter of milliseconds.
constexpr int kDataFileWaitMs = 1000;
const QString kNote = QStringLiteral("* ﾃﾞｰﾀの修正をしたい場合は、正しいﾃﾞｰﾀを    再度入力すれば修正されます。");

constexpr int kBoxCount = 12;

// One entry box: its label, its frame (-1: on the window itself), the record
// field it fills, the most characters it takes, and its place in twips inside
// its container.
struct BoxDef {
  const char16_t* label;
  int frame;
  DrawField field;
  int maxLength;
  double top;
  double width;
};

constexpr double kLabelLeft = 180, kLabelWidth = 1200, kBoxLeft = 1440, kBoxHeight = 300;
constexpr double kNumberWidth = 735, kPrizeWidth = 1395;
constexpr double rowTop(int row) { return 300 + 420 * row; }

const std::array<BoxDef, kBoxCount> kBoxes = {{
    {u"回数 :", -1, DrawNo, 4, 240, kNumberWidth},
    {u"当選番号 :", 0, N3Number, 3, rowTop(0), kNumberWidth},
    {u"ｽﾄﾚｰﾄ :", 0, N3Straight, 10, rowTop(1), kPrizeWidth},
    {u"ﾎﾞｯｸｽ :", 0, N3Box, 10, rowTop(2), kPrizeWidth},
    {u"ｾｯﾄのｽﾄﾚｰﾄ :", 0, N3SetStraight, 10, rowTop(3), kPrizeWidth},
    {u"ｾｯﾄのﾎﾞｯｸｽ :", 0, N3SetBox, 10, rowTop(4), kPrizeWidth},
    {u"ﾐﾆ :", 0, N3Mini, 10, rowTop(5), kPrizeWidth},
    {u"当選番号 :", 1, N4Number, 4, rowTop(0), kNumberWidth},
    {u"ｽﾄﾚｰﾄ :", 1, N4Straight, 10, rowTop(1), kPrizeWidth},
    {u"ﾎﾞｯｸｽ :", 1, N4Box, 10, rowTop(2), kPrizeWidth},
    {u"ｾｯﾄのｽﾄﾚｰﾄ :", 1, N4SetStraight, 10, rowTop(3), kPrizeWidth},
    {u"ｾｯﾄのﾎﾞｯｸｽ :", 1, N4SetBox, 10, rowTop(4), kPrizeWidth},
}};

// The boxes in record order: the record holds Numbers 4 before Numbers 3.
constexpr std::array<int, kBoxCount> kRecordOrder = {0, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6};

// The frames side by side under the draw number; the note and the buttons below.
constexpr double kFrameTop = 720, kFrameWidth = 3000, kFrameHeight = 2880;
constexpr double kFrameLeft[2] = {120, 3240};
const QString kFrameCaption[2] = {QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4")};

// The box as the player knows it, for messages: "ﾅﾝﾊﾞｰｽﾞ3のｽﾄﾚｰﾄ".
QString boxName(int index) {
  const BoxDef& b = kBoxes[index];
  QString label = QString::fromUtf16(b.label);
  label.chop(2);  // " :"
  return b.frame < 0 ? label : kFrameCaption[b.frame] + QStringLiteral("の") + label;
}

// A write of the data file failed: the entry was not kept. error says why, when known.
void reportWriteFailure(forms::WindowSystem& ws, const QString& error) {
  ws.msgBox(kWriteFailedMessage + (error.isEmpty() ? QString() : QStringLiteral("\n") + error), forms::vbCritical);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The significant digits of a box: its digits with "," dropped, without
// leading zeros ("" for zero).
QString significantDigits(const QString& text) {
  QString digits;
  for (QChar c : text)
    if (isDigit(c) && !(digits.isEmpty() && c == u'0')) digits += c;
  return digits;
}

}  // namespace

// Nothing: where the window opens belongs to its design.
void TuikaForm::Form_Load() {}

void TuikaForm::design() {
  setCaption(QStringLiteral("新しいﾃﾞｰﾀの追加"));
  setSizable(false);
  // Room below the buttons for a title bar and borders of any window manager.
  // It starts centred over the main window, as the other modal windows open:
  // with the player wherever the main window stands, and on the screen.
  move(0, 0, 6480, 4890);
  centerOver(p.mainForm());

  forms::Frame* frames[2];
  for (int f = 0; f < 2; ++f) {
    frames[f] = &add(Frame, f, nullptr);
    frames[f]->setCaption(kFrameCaption[f]);
    frames[f]->move(kFrameLeft[f], kFrameTop, kFrameWidth, kFrameHeight);
  }
  for (int i = 0; i < kBoxCount; ++i) {
    const BoxDef& b = kBoxes[i];
    forms::Frame* container = b.frame < 0 ? nullptr : frames[b.frame];
    // The draw number stands in line with the boxes of the frames below it.
    const double indent = container ? 0 : kFrameLeft[0];
    auto& label = add(Label, i, container);
    label.setCaption(QString::fromUtf16(b.label));
    label.setAlignment(1);
    label.setBackStyle(0);
    label.move(kLabelLeft + indent, b.top + 45, kLabelWidth, 240);
    auto& box = add(Text, i, container);
    box.setMaxLength(b.maxLength);
    box.move(kBoxLeft + indent, b.top, b.width, kBoxHeight);
    box.onKeyDown = [this, i](int& code, int shift) { Text_KeyDown(i, code, shift); };
    box.onKeyPress = [this, i](int& ascii) { Text_KeyPress(i, ascii); };
    box.onKeyUp = [this, i](int& code, int shift) { Text_KeyUp(i, code, shift); };
  }
  // Two lines: the four blanks break the note after "ﾃﾞｰﾀを".
  auto& note = add(Label, 12, nullptr);
  note.setCaption(kNote);
  note.setWordWrap(true);
  note.setBackStyle(0);
  note.move(120, 3720, 3600, 480);
  const QString buttons[2] = {QStringLiteral("追加"), QStringLiteral("終了")};
  for (int i = 0; i < 2; ++i) {
    auto& b = add(Command, i, nullptr);
    b.setCaption(buttons[i]);
    b.move(3960 + 1260 * i, 3720, 1140, 420);
    b.onClick = [this, i] { Command_Click(i); };
  }
}

void TuikaForm::Command_Click(int Index) {
  if (Index == 0) enterDraw();
  if (Index == 1) closeWindow();
}

void TuikaForm::enterDraw() {
  if (Text(0).text().isEmpty() || Text(1).text().isEmpty() || Text(7).text().isEmpty()) {
    p.ws.msgBox(kRequiredMessage, forms::vbOKOnly);
    return;
  }
  for (int i = 0; i < kBoxCount; ++i)
    if (Text(i).text().isEmpty()) Text(i).setText(QStringLiteral("0"));
  QString line;
  if (!buildLine(&line)) return;
  // From the check of the file to its write no other program may write it.
  DataFileLock lock(p.AppDir);
  if (!lockDataFile(lock) || !historyIsCurrent(lock)) return;

  const std::int32_t n = p.history.DrawCount();
  // At most four significant digits, as buildLine made sure.
  const std::int64_t typed = significantDigits(Text(0).text()).toLongLong();
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int64_t recorded = p.history.number(i, DrawNo);
    if (typed == recorded) {
      if (correctRecord(i, line, lock)) afterEntry();
      return;
    }
    if (typed < recorded) {
      if (insertRecord(i, line, lock)) afterEntry();
      return;
    }
  }
  if (appendRecord(line, lock)) afterEntry();
}

bool TuikaForm::buildLine(QString* line) {
  for (int i = 0; i < kBoxCount; ++i) {
    for (QChar c : Text(i).text()) {
      if (!isDigit(c) && c != u',') {
        p.ws.msgBox(kDigitsMessage, forms::vbExclamation);
        return false;
      }
    }
  }
  // Every stored field keeps its width: a box of separators only, or a value
  // wider than its field, is refused by name.
  for (int i = 0; i < kBoxCount; ++i) {
    const QString& text = Text(i).text();
    if (!std::any_of(text.begin(), text.end(), isDigit)) {
      p.ws.msgBox(boxName(i) + QStringLiteral("に数字を入力して下さい｡"), forms::vbExclamation);
      return false;
    }
    if (significantDigits(text).size() > kBoxes[i].field.width) {
      p.ws.msgBox(boxName(i) + QStringLiteral("は") + QString::number(kBoxes[i].field.width) +
                      QStringLiteral("桁までの数字で入力して下さい｡"),
                  forms::vbExclamation);
      return false;
    }
  }
  QStringList fields;
  for (int i : kRecordOrder)
    fields << significantDigits(Text(i).text()).rightJustified(kBoxes[i].field.width, QLatin1Char('0'));
  *line = fields.join(QLatin1Char(','));
  return true;
}

bool TuikaForm::correctRecord(std::int32_t i, const QString& line, DataFileLock& lock) {
  QStringList typed;
  for (int b = 0; b < kBoxCount; ++b) typed << Text(b).text();
  const auto giveBack = [&] {
    for (int b = 0; b < kBoxCount; ++b) Text(b).setText(typed[b]);
  };
  clearBoxes();
  // No lock is held while the player reads: the file is checked again after.
  lock.release();
  p.ws.msgBox(kSameDrawMessage, forms::vbCritical);
  if (!lockDataFile(lock) || !historyIsCurrent(lock)) {
    giveBack();
    return false;
  }
  const QString before = p.history.DrawData;
  p.history.DrawData.replace(qsizetype(i) * kRecordLength, kRecordLength, line + QLatin1Char(','));
  QString error;
  const bool written = p.history.RewriteDataFile(p.AppDir, &error);
  lock.release();
  if (written) return true;
  // The old file is still whole: keep memory in step with it, and give the
  // player his entry back to try again.
  p.history.DrawData = before;
  giveBack();
  reportWriteFailure(p.ws, error);
  return false;
}

bool TuikaForm::insertRecord(std::int32_t i, const QString& line, DataFileLock& lock) {
  const QString before = p.history.DrawData;
  p.history.DrawData.insert(qsizetype(i) * kRecordLength, line + QLatin1Char(','));
  QString error;
  const bool written = p.history.RewriteDataFile(p.AppDir, &error);
  lock.release();
  if (written) return true;
  p.history.DrawData = before;
  reportWriteFailure(p.ws, error);
  return false;
}

bool TuikaForm::appendRecord(const QString& line, DataFileLock& lock) {
  QString error;
  // The file first: memory takes the draw only once the file holds it.
  const bool written = p.history.AppendDrawLine(p.AppDir, line, &error);
  lock.release();
  if (!written) {
    reportWriteFailure(p.ws, error);
    return false;
  }
  p.history.DrawData += line + QLatin1Char(',');
  return true;
}

bool TuikaForm::lockDataFile(DataFileLock& lock) {
  // Where no lock file can be made, the write itself tells what went wrong.
  if (lock.acquire(kDataFileWaitMs) != DataFileLock::Busy) return true;
  p.ws.msgBox(kDataFileBusy, forms::vbExclamation);
  return false;
}

bool TuikaForm::historyIsCurrent(DataFileLock& lock) {
  if (!p.history.DataFileChangedElsewhere(p.AppDir)) return true;
  // Written from this memory, the file would lose the other program's draws:
  // take the file as it is now and let the player enter the draw again.
  const DrawHistory::LoadResult r = p.history.LoadDrawData(p.AppDir);
  lock.release();
  if (!r.ok) {
    p.ws.msgBox(kWriteFailedMessage + QStringLiteral("\n") + r.error, forms::vbExclamation);
    return false;
  }
  p.pastForm().Scroll->setMax(p.history.DrawCount() - 6);
  auto& use = p.useDataForm();
  if (use.WholeHistoryOption().value()) use.LastBox().setText(QString::number(p.history.DrawCount()));
  p.ws.msgBox(kChangedElsewhere, forms::vbExclamation);
  return false;
}

void TuikaForm::afterEntry() {
  const std::int32_t n = p.history.DrawCount();
  p.pastForm().Scroll->setMax(n - 6);
  clearBoxes();
  auto& use = p.useDataForm();
  if (use.WholeHistoryOption().value()) use.LastBox().setText(QString::number(n));
  Text(0).setFocus();
}

void TuikaForm::clearBoxes() {
  for (int i = 0; i < kBoxCount; ++i) Text(i).setText(QString());
}

void TuikaForm::closeWindow() {
  hide();
  // The whole history, whichever preset is selected, and the statistics rerun.
  p.useDataForm().Option_Click(UseDataForm::kWholeHistory);
}

void TuikaForm::Text_KeyDown(int Index, int& KeyCode, int) {
  if (KeyCode != forms::vbKeyReturn) return;
  if (Index < kBoxCount - 1)
    Text(Index + 1).setFocus();
  else
    Command(0).setFocus();
  KeyCode = 0;
}

void TuikaForm::Text_KeyPress(int, int& KeyAscii) {
  forms::swallowEnter(KeyAscii);
}

void TuikaForm::Text_KeyUp(int, int& KeyCode, int) {
  forms::swallowEnter(KeyCode);
}
