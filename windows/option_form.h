#pragma once
// 電卓＆ﾒﾓ帳: a four-function calculator with a percent key, and a memo pad
// whose text lives in the setting "TextData" (stored at every change).
//
// The calculator is a key-by-key state machine: the working text is built
// from the key captions, and an operand is that text until an evaluation turns
// the running result into a number.

#include "windows/resident_form.h"

#include <optional>
#include <variant>

class OptionForm : public ResidentForm {
 public:
  explicit OptionForm(Program& program) : ResidentForm(program, QStringLiteral("OptionForm")) {}

  // Digit keys: the index is the digit.
  forms::ControlArray<forms::CommandButton> Number{this, QStringLiteral("Number")};
  // 0 "/", 1 "+", 2 "*", 3 "-", 4 "=".
  forms::ControlArray<forms::CommandButton> Operator{this, QStringLiteral("Operator")};
  forms::ControlRef<forms::CommandButton> Decimal{this, QStringLiteral("Decimal")};
  forms::ControlRef<forms::CommandButton> Percent{this, QStringLiteral("Percent")};
  forms::ControlRef<forms::CommandButton> Cancel{this, QStringLiteral("Cancel")};
  // The working text, kept outside the visible area; Label 0 is the display.
  forms::ControlRef<forms::Label> Readout{this, QStringLiteral("Readout")};
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  // 0 "電卓", 1 "ﾒﾓ帳".
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  // The memo, and its print and erase buttons.
  forms::ControlRef<forms::TextBox> Text{this, QStringLiteral("Text")};
  forms::ControlRef<forms::CommandButton> PrintText{this, QStringLiteral("PrintText")};
  forms::ControlRef<forms::CommandButton> PutText{this, QStringLiteral("PutText")};

  void Form_Load() override;
  void Number_Click(int Index);
  void Decimal_Click();
  void Operator_Click(int Index);
  void Percent_Click();
  void Cancel_Click();
  void Readout_Change();
  void Text_Change();
  void PutText_Click();
  void PrintText_Click();

  // A left or right operand: the working text as it was taken, or a number
  // after an evaluation.
  using Operand = std::variant<double, QString>;

  // The calculator state, readable by tests.
  Operand FirstOperand = 0.0;
  Operand SecondOperand = 0.0;
  bool PointTyped = false;
  int OperandCount = 0;
  QString LastEntry;
  QString PendingOperator;
  QString HeldReadout;

 protected:
  void design() override;

 private:
  void designCalculator();
  void designMemo();
  void setReadout(const QString& text);
  void evaluate();
};

// The result pattern "#.##########": at most ten decimals, rounded, trailing
// zeros dropped, no digit before the point for a zero integer part, the point
// always shown (15 shows "15.", 0.5 ".5", 0 ".").
QString FormatCalcResult(double value);

// The value of an operand text. A text that is not a number (the lone "-"
// before a right operand, "." for a zero result) counts as 0; nullopt when the
// number lies beyond the range of a double.
std::optional<double> CalcValue(const QString& text);
