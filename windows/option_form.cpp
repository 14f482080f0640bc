#include "windows/option_form.h"

#include "windows/bas_etc.h"
#include "platform/basic_format.h"
#include "platform/forms/printer.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

const QString kTooLargeMessage = QStringLiteral("数値が大きすぎて計算できません。");
const QString kCalcTitle = QStringLiteral("電卓");

const QString kOperatorCaptions[5] = {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("*"),
                                      QStringLiteral("-"), QStringLiteral("=")};

// The key pad: four columns, five rows; "=" spans two rows and "0" two columns.
struct KeyPlace {
  int column, row, columns, rows;
};
constexpr double kKeyLeft = 135, kKeyTop = 660, kKeyWidth = 450, kKeyHeight = 345, kKeyGap = 60;
constexpr KeyPlace kNumberPlace[10] = {{0, 4, 2, 1}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {0, 2, 1, 1},
                                       {1, 2, 1, 1}, {2, 2, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}};
// "/", "+", "*", "-", "=".
constexpr KeyPlace kOperatorPlace[5] = {{2, 0, 1, 1}, {3, 2, 1, 1}, {3, 0, 1, 1}, {3, 1, 1, 1}, {3, 3, 1, 2}};
constexpr KeyPlace kDecimalPlace{2, 4, 1, 1}, kPercentPlace{1, 0, 1, 1}, kCancelPlace{0, 0, 1, 1};

void place(forms::Control& c, KeyPlace k) {
  c.move(kKeyLeft + (kKeyWidth + kKeyGap) * k.column, kKeyTop + (kKeyHeight + kKeyGap) * k.row,
         kKeyWidth * k.columns + kKeyGap * (k.columns - 1), kKeyHeight * k.rows + kKeyGap * (k.rows - 1));
}

double operandValue(const OptionForm::Operand& o, bool* inRange) {
  if (const double* d = std::get_if<double>(&o)) return *d;
  const auto v = CalcValue(std::get<QString>(o));
  *inRange = *inRange && v.has_value();
  return v.value_or(0);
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
  print.setEnabled(false);
  print.move(1170, 1560, 960, 330);
  print.onClick = [this] { PrintText_Click(); };
}

void OptionForm::setReadout(const QString& text) {
  Readout->setCaption(text);
  Readout_Change();
}

void OptionForm::Readout_Change() { Label(0).setCaption(Readout->caption() + QLatin1Char(' ')); }

void OptionForm::Form_Load() {
  PointTyped = false;
  OperandCount = 0;
  LastEntry = QStringLiteral("NONE");
  PendingOperator = QStringLiteral(" ");
  setReadout(QStringLiteral("0."));
}

void OptionForm::Cancel_Click() {
  setReadout(QStringLiteral("0."));
  FirstOperand = 0.0;
  SecondOperand = 0.0;
  Form_Load();
}

void OptionForm::Number_Click(int Index) {
  const QString d = Number(Index).caption();
  QString text = Readout->caption();
  if (LastEntry != QLatin1String("NUMS")) {
    text = QStringLiteral(".");
    PointTyped = false;
  }
  if (PointTyped)
    text += d;
  else
    text = text.left(text.indexOf(QLatin1Char('.'))) + d + QLatin1Char('.');
  if (LastEntry == QLatin1String("NEG")) text.prepend(QLatin1Char('-'));
  setReadout(text);
  LastEntry = QStringLiteral("NUMS");
}

void OptionForm::Decimal_Click() {
  if (LastEntry == QLatin1String("NEG"))
    setReadout(QStringLiteral("-0."));
  else if (LastEntry != QLatin1String("NUMS"))
    setReadout(QStringLiteral("0."));
  PointTyped = true;
  LastEntry = QStringLiteral("NUMS");
}

void OptionForm::Operator_Click(int Index) {
  const QString c = Operator(Index).caption();
  HeldReadout = Readout->caption();
  if (LastEntry == QLatin1String("NUMS")) ++OperandCount;
  if (OperandCount == 0) {
    if (c == QLatin1String("-") && LastEntry != QLatin1String("NEG")) {
      setReadout(QLatin1Char('-') + Readout->caption());
      LastEntry = QStringLiteral("NEG");
    }
  } else if (OperandCount == 1) {
    FirstOperand = Readout->caption();
    if (c == QLatin1String("-") && LastEntry != QLatin1String("NUMS") && PendingOperator != QLatin1String("=")) {
      setReadout(QStringLiteral("-"));
      LastEntry = QStringLiteral("NEG");
    }
  } else if (OperandCount == 2) {
    SecondOperand = HeldReadout;
    evaluate();
    OperandCount = 1;
  }
  if (LastEntry != QLatin1String("NEG")) {
    LastEntry = QStringLiteral("OPS");
    PendingOperator = c;
  }
}

// Applies PendingOperator to the two operands. A zero divisor, and a result or
// operand beyond the range of a double, leave the left operand as it was.
void OptionForm::evaluate() {
  bool firstInRange = true, secondInRange = true;
  const double first = operandValue(FirstOperand, &firstInRange);
  const double second = operandValue(SecondOperand, &secondInRange);
  // "=" takes the right operand alone; the others need both.
  bool inRange = firstInRange && secondInRange;
  std::optional<double> result;
  if (PendingOperator == QLatin1String("+"))
    result = first + second;
  else if (PendingOperator == QLatin1String("-"))
    result = first - second;
  else if (PendingOperator == QLatin1String("*"))
    result = first * second;
  else if (PendingOperator == QLatin1String("/")) {
    if (secondInRange && second == 0)
      p.ws.msgBox(QStringLiteral("ｾﾞﾛでは除算できません。"), forms::vbExclamation, kCalcTitle);
    else
      result = first / second;
  } else if (PendingOperator == QLatin1String("=")) {
    result = second;
    inRange = secondInRange;
  } else if (PendingOperator == QLatin1String("%"))
    result = second * first;

  if (result && (!inRange || !std::isfinite(*result))) {
    p.ws.msgBox(kTooLargeMessage, forms::vbExclamation, kCalcTitle);
    result.reset();
  }
  if (result) FirstOperand = *result;
  // A typed left operand too large for a double is shown as it was typed.
  bool shown = true;
  const double left = operandValue(FirstOperand, &shown);
  setReadout(shown ? FormatCalcResult(left) : std::get<QString>(FirstOperand));
}

void OptionForm::Percent_Click() {
  const auto v = CalcValue(Readout->caption());
  if (!v) {
    p.ws.msgBox(kTooLargeMessage, forms::vbExclamation, kCalcTitle);
    return;
  }
  setReadout(basic::Str(*v / 100));
  LastEntry = QStringLiteral("Ops");
  PendingOperator = QStringLiteral("%");
  PointTyped = true;
  ++OperandCount;
}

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

namespace {

// Whether the number written in text (digits, a point, an exponent) is below
// one in size: its first significant digit stands right of the units place.
bool belowOne(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // The place of the first significant digit: 0 the units, -1 the tenths.
  long long place = 0;
  bool found = false, afterPoint = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!found && c != '0') {
      found = true;
      place = afterPoint ? place - 1 : 0;
    } else if (found ? !afterPoint : afterPoint) {
      // Another whole digit moves the first one up; a leading zero after the
      // point moves it down.
      place += found ? 1 : -1;
    }
  }
  long long exponent = 0;
  bool negative = false;
  if (i < text.size()) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size(); ++i) exponent = std::min<long long>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
  return place + (negative ? -exponent : exponent) < 0;
}

}  // namespace

std::optional<double> CalcValue(const QString& text) {
  const std::string s = text.trimmed().toStdString();
  const char* begin = s.data();
  const char* end = begin + s.size();
  double v = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec == std::errc::invalid_argument) return 0.0;  // no number at all: "-", "."
  // Too small is zero, with or without an exponent; too large is out of range.
  if (ec == std::errc::result_out_of_range) {
    if (belowOne(std::string_view(begin, std::size_t(ptr - begin)))) return 0.0;
    return std::nullopt;
  }
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

QString FormatCalcResult(double value) {
  if (!std::isfinite(value) || value == 0) return QStringLiteral(".");
  // Fifteen significant digits, as the general conversions keep them.
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string sci(buf, res.ptr);  // "d.dddddddddddddde[+-]xx"
  const auto e = sci.find('e');
  const std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int point = std::stoi(sci.substr(e + 1)) + 1;  // digits before the point

  std::string whole, fraction;
  if (point <= 0) {
    fraction = std::string(std::size_t(-point), '0') + digits;
  } else if (point >= int(digits.size())) {
    whole = digits + std::string(std::size_t(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, std::size_t(point));
    fraction = digits.substr(std::size_t(point));
  }
  if (fraction.size() > 10) {
    const bool up = fraction[10] >= '5';
    fraction.resize(10);
    if (up) {
      std::string all = whole + fraction;
      int i = int(all.size()) - 1;
      for (; i >= 0 && all[std::size_t(i)] == '9'; --i) all[std::size_t(i)] = '0';
      if (i >= 0)
        ++all[std::size_t(i)];
      else
        all.insert(all.begin(), '1');
      whole = all.substr(0, all.size() - 10);
      fraction = all.substr(all.size() - 10);
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const auto firstDigit = whole.find_first_not_of('0');
  whole = firstDigit == std::string::npos ? std::string() : whole.substr(firstDigit);
  if (whole.empty() && fraction.empty()) return QStringLiteral(".");
  return QString::fromLatin1((value < 0 ? "-" : "") + whole + "." + fraction);
}
