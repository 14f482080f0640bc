/*
 * Keeps a table of up to six predictions the player has typed, each with an optional star, in the
 * program's settings. The settings are the master copy: loading reads the whole table into the
 * labels, and adding, starring and clearing write to both. The setting "All" holds the number of
 * filled rows and so picks the row for the next entry. Until one complete read has succeeded,
 * rowsUnread_ blocks adding and starring, so that rows never shown are not overwritten by them.
 */
#include "windows/yosou_k_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"
namespace {

// The cells are labels 5 to 28, four to a row. Label_Click and comDel_Click hold these bounds as
// plain numbers, so a change here must be carried there.
constexpr int kRows = 6;
// Table columns inside the frame "過去の予想結果": star, draw, prediction, type.
constexpr double kColumnLeft[4] = {120, 420, 1500, 2340};
// Each left edge is the previous one plus its width (120 + 300 = 420, 420 + 1080 = 1500), so the
// columns touch; the same holds for the heading, 240 + 255 = 495.
constexpr double kColumnWidth[4] = {300, 1080, 840, 960};
constexpr double kHeadingTop = 240, kHeadingHeight = 255;
constexpr double kRowTop = 495, kRowHeight = 270;

const QString kStar = QStringLiteral("★");

// Rows are numbered from 0 in the settings too: the first row's star is "Star0".
QString rowKey(const char* word, int r) { return QLatin1String(word) + QString::number(r); }
QString drawCell(const QString& kaisuu) { return QStringLiteral("第 ") + kaisuu + QStringLiteral(" 回"); }

}  // namespace

void YosouKForm::design() {
  setCaption(QStringLiteral("過去の予想"));
  setSizable(false);
  move(10830, 5490, 3660, 4260);
  designTable();
  designEntry();
}

void YosouKForm::designTable() {
  auto& table = add(Frame, 0, nullptr);
  table.setCaption(QStringLiteral("過去の予想結果"));
  table.move(60, 60, 3420, 2235);
  const QString headings[] = {QStringLiteral("回数"), QStringLiteral("予想"), QStringLiteral("ﾀｲﾌﾟ")};
  // The star column has no heading, hence c + 1 for the position. Labels 0 and 1 belong to the
  // entry frame, so the headings are 2 to 4.
  for (int c = 0; c < 3; ++c) {
    auto& h = add(Label, 2 + c, &table);
    h.setCaption(headings[c]);
    h.setAlignment(2);
    h.setBorderStyle(1);
    h.move(kColumnLeft[c + 1], kHeadingTop, kColumnWidth[c + 1], kHeadingHeight);
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Row 2, column 3 is label 4 * 2 + 5 + 3 = 16. showRow and Label_Click use the same formula.
      auto& cell = add(Label, 4 * r + 5 + c, &table);
      cell.setAlignment(2);
      cell.setBorderStyle(1);
      cell.setBackColor(forms::colors::White);
      if (c == 0) cell.setForeColor(forms::colors::Red);
      cell.move(kColumnLeft[c], kRowTop + kRowHeight * r, kColumnWidth[c], kRowHeight);
      const int index = 4 * r + 5 + c;
      // The index is captured by value, as the loop variables are gone by the time of a click.
      // Every cell gets the handler; Label_Click ignores those outside the star column.
      cell.onClick = [this, index] { Label_Click(index); };
    }
  }
}

void YosouKForm::designEntry() {
  auto& entry = add(Frame, 1, nullptr);
  entry.setCaption(QStringLiteral("予想の入力"));
  entry.move(60, 2355, 3420, 1035);
  auto& dai = add(Label, 0, &entry);
  dai.setCaption(QStringLiteral("第"));
  dai.move(120, 330, 240, 240);
  auto& kaisuu = add(KaisuuText, &entry);
  kaisuu.setMaxLength(3);
  kaisuu.move(360, 285, 480, 300);
  auto& kai = add(Label, 1, &entry);
  kai.setCaption(QStringLiteral("回"));
  kai.move(885, 330, 240, 240);
  auto& yosou = add(YosouText, &entry);
  yosou.move(1170, 285, 900, 300);
  auto& type = add(TypeCombo, &entry);
  type.setStyle(0);
  type.setText(QStringLiteral("ｽﾄﾚｰﾄ"));
  type.move(2130, 285, 1170, 300);
  auto& ok = add(OkCommand, &entry);
  ok.setCaption(QStringLiteral("追加"));
  ok.move(2340, 645, 960, 300);

  auto& del = add(comDel, nullptr);
  del.setCaption(QStringLiteral("予想結果の消去"));
  del.move(1800, 3450, 1680, 330);

  kaisuu.onKeyDown = [this](int& k, int s) { KaisuuText_KeyDown(k, s); };
  kaisuu.onKeyPress = [this](int& k) { KaisuuText_KeyPress(k); };
  kaisuu.onKeyUp = [this](int& k, int s) { KaisuuText_KeyUp(k, s); };
  yosou.onKeyDown = [this](int& k, int s) { YosouText_KeyDown(k, s); };
  yosou.onKeyPress = [this](int& k) { YosouText_KeyPress(k); };
  yosou.onKeyUp = [this](int& k, int s) { YosouText_KeyUp(k, s); };
  ok.onClick = [this] { OkCommand_Click(); };
  del.onClick = [this] { comDel_Click(); };
}

// Nothing means that the read failed, while an empty string is a valid, blank cell; callers must
// tell the two apart before they write.
std::optional<QString> YosouKForm::kako(const QString& key) const {
  return p.settings.ReadSetting(kAppName, kKakoSection, key);
}
void YosouKForm::saveKako(const QString& key, const QString& value) {
  p.settings.SaveSetting(kAppName, kKakoSection, key, value);
}

void YosouKForm::showRow(int r, const QString& star, const QString& kaisuu, const QString& yosou,
                         const QString& type) {
  Label(4 * r + 5).setCaption(star);
  // A blank draw number leaves the cell blank instead of showing the frame of words around
  // nothing.
  Label(4 * r + 6).setCaption(kaisuu.isEmpty() ? QString() : drawCell(kaisuu));
  Label(4 * r + 7).setCaption(yosou);
  Label(4 * r + 8).setCaption(type);
}

void YosouKForm::Form_Load() {
  for (const char* t : {"ｽﾄﾚｰﾄ", "ﾎﾞｯｸｽ", "ｾｯﾄ", "ﾐﾆ"}) TypeCombo->addItem(QString::fromUtf8(t));
  // A failed read is only noted here; showRowsNotYetRead() tries again later.
  rowsUnread_ = !showStoredRows();
}

// Reads all 24 cells before it touches a label, so a failure halfway leaves the table as it was
// and not half filled.
bool YosouKForm::showStoredRows() {
  std::vector<QString> cells;
  for (int r = 0; r < kRows; ++r) {
    for (const char* word : {"Star", "Kaisuu", "Yosou", "Type"}) {
      const std::optional<QString> cell = kako(rowKey(word, r));
      if (!cell) return false;
      cells.push_back(*cell);
    }
  }
  for (int r = 0; r < kRows; ++r) {
    // Cells 4r to 4r + 3 lie in the order of the word list above, which must match the parameters
    // of showRow.
    const QString* c = &cells[std::size_t(4 * r)];
    showRow(r, c[0], c[1], c[2], c[3]);
  }
  return true;
}

void YosouKForm::showRowsNotYetRead() {
  if (rowsUnread_) rowsUnread_ = !showStoredRows();
}

void YosouKForm::OkCommand_Click() {
  if (KaisuuText->text().isEmpty() || YosouText->text().isEmpty()) {
    p.ws.msgBox(QStringLiteral("すべての数字が入力されていません。\n数字を入力してから「追加」ﾎﾞﾀﾝを押してください。"),
                forms::vbExclamation);
    return;
  }
  // A count that is not a number 0..5 can only come from outside the program;
  // it is refused like a full table rather than writing past the six rows.
  // It is checked before one is added to it, so no stored number overflows.
  // A store that cannot be read now adds nothing: the boxes stay for another try.
  const std::optional<QString> all = kako(QStringLiteral("All"));
  if (!all || rowsUnread_) return;
  bool numeric = true;
  // An empty count stands for no rows yet. Text that is no number, or too large for 64 bits,
  // clears numeric and is refused below.
  const qlonglong filled = all->isEmpty() ? 0 : all->trimmed().toLongLong(&numeric);
  if (!numeric || filled < 0 || filled >= kRows) {
    p.ws.msgBox(QStringLiteral("これ以上追加できません。\n過去の予想を消去してから再度追加してください。"),
                forms::vbExclamation);
    return;
  }
  // With "3" stored, n is 4 and the entry goes to row 3, the fourth one, under keys such as
  // "Kaisuu3".
  const int n = int(filled) + 1;
  const int r = n - 1;
  const QString kaisuu = KaisuuText->text(), yosou = YosouText->text(), type = TypeCombo->text();
  saveKako(QStringLiteral("All"), QString::number(n));
  saveKako(rowKey("Kaisuu", r), kaisuu);
  saveKako(rowKey("Yosou", r), yosou);
  saveKako(rowKey("Type", r), type);
  // Written empty so that a mark left under this key cannot show up on the new entry.
  saveKako(rowKey("Star", r), QString());
  showRow(r, QString(), kaisuu, yosou, type);
  // Emptied only after the entry is stored; the refusals above return earlier and keep what was
  // typed. The type stays for the next entry.
  KaisuuText->setText(QString());
  YosouText->setText(QString());
}

void YosouKForm::Label_Click(int Index) {
  // Star cells are 5, 9, 13, 17, 21 and 25; a click on 17 gives row (17 - 5) / 4 = 3.
  const bool starCell = Index >= 5 && Index <= 25 && (Index - 5) % 4 == 0;
  if (!starCell) return;
  const int r = (Index - 5) / 4;
  const std::optional<QString> star = kako(rowKey("Star", r));
  if (!star || rowsUnread_) return;
  // The stored value decides the toggle, not the caption, so label and settings agree afterwards.
  if (*star == kStar) {
    saveKako(rowKey("Star", r), QString());
    Label(Index).setCaption(QString());
  } else {
    saveKako(rowKey("Star", r), kStar);
    Label(Index).setCaption(kStar);
  }
}

void YosouKForm::comDel_Click() {
  saveKako(QStringLiteral("All"), QStringLiteral("0"));
  for (int i = 5; i <= 28; ++i) Label(i).setCaption(QString());
  // The keys are overwritten with empty text, which a later read shows as blank cells; with the
  // count at 0 the next entry goes to the first row.
  for (int r = 0; r < kRows; ++r)
    for (const char* word : {"Kaisuu", "Yosou", "Type", "Star"}) saveKako(rowKey(word, r), QString());
}

void YosouKForm::KaisuuText_KeyDown(int& KeyCode, int) {
  if (KeyCode != forms::vbKeyReturn) return;
  // Enter leads through the entry: from the draw number to the prediction, and from there to the
  // type.
  YosouText->setFocus();
  KeyCode = 0;
}
void YosouKForm::KaisuuText_KeyPress(int& KeyAscii) {
  forms::swallowEnter(KeyAscii);
}
void YosouKForm::KaisuuText_KeyUp(int& KeyCode, int) {
  forms::swallowEnter(KeyCode);
}
void YosouKForm::YosouText_KeyDown(int& KeyCode, int) {
  if (KeyCode != forms::vbKeyReturn) return;
  TypeCombo->setFocus();
  KeyCode = 0;
}
void YosouKForm::YosouText_KeyPress(int& KeyAscii) {
  forms::swallowEnter(KeyAscii);
}
void YosouKForm::YosouText_KeyUp(int& KeyCode, int) {
  forms::swallowEnter(KeyCode);
}
