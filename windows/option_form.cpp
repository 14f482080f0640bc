/*
 * Builds and runs a window with a calculator above a memo pad. A calculator key changes the state
 * in calc_, whose working text then goes to Readout and from there to the visible display, Label
 * 0. The memo takes a separate path: a change of its text is stored at once as a setting and
 * decides whether the print button is enabled.
 */
#include "windows/option_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"
#include "windows/printer_font.h"
#include "platform/forms/printer.h"

namespace {

const QString kTooLargeMessage = QStringLiteral("数値が大きすぎて計算できません。");
const QString kCalcTitle = QStringLiteral("電卓");

// The order is shared with kOperatorPlace and the Operator index. A caption is also the text
// Operator_Click hands to the calculator, so rewording one changes the input, not just the look.
const QString kOperatorCaptions[5] = {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("*"),
                                      QStringLiteral("-"), QStringLiteral("=")};

// The key pad: four columns, five rows; "=" spans two rows and "0" two columns.
struct KeyPlace {
  // Column and row count from 0 at the top left key; columns and rows are how many cells the key
  // covers, at least 1.
  int column, row, columns, rows;
};
constexpr double kKeyLeft = 135, kKeyTop = 660, kKeyWidth = 450, kKeyHeight = 345, kKeyGap = 60;
// Indexed by digit, so the entry for 7 comes eighth and places it in the first column of row 1.
constexpr KeyPlace kNumberPlace[10] = {{0, 4, 2, 1}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {0, 2, 1, 1},
                                       {1, 2, 1, 1}, {2, 2, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}};
// "/", "+", "*", "-", "=".
constexpr KeyPlace kOperatorPlace[5] = {{2, 0, 1, 1}, {3, 2, 1, 1}, {3, 0, 1, 1}, {3, 1, 1, 1}, {3, 3, 1, 2}};
constexpr KeyPlace kDecimalPlace{2, 4, 1, 1}, kPercentPlace{1, 0, 1, 1}, kCancelPlace{0, 0, 1, 1};

// A key that spans cells also covers the gaps between them. For "=" at {3, 3, 1, 2}, left is 135 +
// 510 * 3 = 1665, top is 660 + 405 * 3 = 1875, width is 450 and height is 345 * 2 + 60 = 750. Its
// right edge, 2115, lines up with that of the display.
void place(forms::Control& c, KeyPlace k) {
  c.move(kKeyLeft + (kKeyWidth + kKeyGap) * k.column, kKeyTop + (kKeyHeight + kKeyGap) * k.row,
         kKeyWidth * k.columns + kKeyGap * (k.columns - 1), kKeyHeight * k.rows + kKeyGap * (k.rows - 1));
}

}  // namespace

void OptionForm::design() {
  setCaption(QStringLiteral("電卓＆ﾒﾓ帳"));
  setSizable(false);
  move(8325, 75, 2505, 5340);
  designCalculator();
  designMemo();
}

void OptionForm::designCalculator() {
  auto& calc = add(Frame, 0, nullptr);
  calc.setCaption(QStringLiteral("電卓"));
  calc.move(60, 60, 2250, 2760);

  auto& display = add(Label, 0, &calc);
  display.setAlignment(1);
  display.setBorderStyle(1);
  display.setBackColor(forms::colors::White);
  display.setFont({QStringLiteral("ＭＳ ゴシック"), 12});
  display.move(135, 240, 1980, 345);
  // The working text sits right of the frame, where the window never shows it.
  auto& readout = add(Readout, &calc);
  readout.move(2400, 240, 1980, 345);

  for (int i = 0; i < 10; ++i) {
    auto& key = add(Number, i, &calc);
    key.setCaption(QString::number(i));
    place(key, kNumberPlace[i]);
    // The index is captured by value because the handler runs long after the loop variable is
    // gone.
    key.onClick = [this, i] { Number_Click(i); };
  }
  for (int i = 0; i < 5; ++i) {
    auto& key = add(Operator, i, &calc);
    key.setCaption(kOperatorCaptions[i]);
    place(key, kOperatorPlace[i]);
    key.onClick = [this, i] { Operator_Click(i); };
  }
  auto& point = add(Decimal, &calc);
  point.setCaption(QStringLiteral("."));
  place(point, kDecimalPlace);
  point.onClick = [this] { Decimal_Click(); };
  auto& percent = add(Percent, &calc);
  percent.setCaption(QStringLiteral("%"));
  place(percent, kPercentPlace);
  percent.onClick = [this] { Percent_Click(); };
  auto& cancel = add(Cancel, &calc);
  cancel.setCaption(QStringLiteral("C"));
  place(cancel, kCancelPlace);
  cancel.onClick = [this] { Cancel_Click(); };
}

void OptionForm::designMemo() {
  auto& memo = add(Frame, 1, nullptr);
  memo.setCaption(QStringLiteral("ﾒﾓ帳"));
  memo.move(60, 2880, 2250, 1980);

  auto& text = add(Text, &memo);
  text.setMultiLine(true);
  text.setScrollBars(2);
  text.setBackColor(forms::colors::White);
  text.move(120, 240, 2010, 1260);
  text.onChange = [this] { Text_Change(); };

  auto& erase = add(PutText, &memo);
  erase.setCaption(QStringLiteral("ﾒﾓ消去"));
  erase.move(120, 1560, 960, 330);
  erase.onClick = [this] { PutText_Click(); };
  auto& print = add(PrintText, &memo);
  print.setCaption(QStringLiteral("ﾒﾓ印刷"));
  // Matches the still empty memo; Text_Change and the start-up restore enable it once there is
  // text.
  print.setEnabled(false);
  print.move(1170, 1560, 960, 330);
  print.onClick = [this] { PrintText_Click(); };
}

// Calls Readout_Change itself, so the display follows each new working text. Setting the caption
// of Readout directly would bypass this step.
void OptionForm::setReadout(const QString& text) {
  Readout->setCaption(text);
  Readout_Change();
}

// The added space keeps the right-aligned digits off the display's border.
void OptionForm::Readout_Change() { Label(0).setCaption(Readout->caption() + QLatin1Char(' ')); }

// A notice is shown before the display is refreshed, so the previous text stays visible until the
// message is answered. The refresh runs with or without a notice.
void OptionForm::report(Calculator::Notice notice) {
  if (notice == Calculator::Notice::ZeroDivisor)
    p.ws.msgBox(QStringLiteral("ｾﾞﾛでは除算できません。"), forms::vbExclamation, kCalcTitle);
  else if (notice == Calculator::Notice::TooLarge)
    p.ws.msgBox(kTooLargeMessage, forms::vbExclamation, kCalcTitle);
  setReadout(calc_.workingText());
}

void OptionForm::Form_Load() {
  calc_.reset();
  setReadout(calc_.workingText());
}

void OptionForm::Cancel_Click() {
  calc_.clear();
  setReadout(calc_.workingText());
}

void OptionForm::Number_Click(int Index) {
  // The digit travels as the key's caption, so key 7 passes the text "7".
  calc_.digit(Number(Index).caption());
  setReadout(calc_.workingText());
}

void OptionForm::Decimal_Click() {
  calc_.decimal();
  setReadout(calc_.workingText());
}

void OptionForm::Operator_Click(int Index) { report(calc_.operatorKey(Operator(Index).caption())); }

void OptionForm::Percent_Click() { report(calc_.percent()); }

// Stores the whole memo, replacing the saved one. That is why start-up keeps the box disabled
// until the saved memo has been read: typing earlier would overwrite it here.
void OptionForm::Text_Change() {
  const QString memo = Text->text();
  p.saveSetting(QStringLiteral("TextData"), memo);
  PrintText->setEnabled(!memo.isEmpty());
}

void OptionForm::PutText_Click() { Text->setText(QString()); }

void OptionForm::PrintText_Click() {
  const QString memo = Text->text();
  if (memo.isEmpty()) {
    p.ws.msgBox(QStringLiteral("印刷ﾃﾞｰﾀがありません｡"), forms::vbExclamation);
    return;
  }
  forms::Printer& printer = p.ws.printer();
  PrinterFontSet(p);
  printer.Print(memo);
  printer.EndDoc();
  // The device reports a missing printer or a failed job once the job is over.
  if (!printer.ok())
    p.ws.msgBox(QStringLiteral("ﾒﾓを印刷できませんでした。\n") + printer.errorText(), forms::vbExclamation);
}
