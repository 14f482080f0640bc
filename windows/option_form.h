#pragma once
// 電卓＆ﾒﾓ帳: a four-function calculator with a percent key, and a memo pad
// whose text lives in the setting "TextData" (stored at every change). The
// keys drive the window's Calculator; the working text it builds is the
// caption of Readout.

#include "model/calculator.h"
#include "windows/resident_form.h"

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

 protected:
  void design() override;

 private:
  void designCalculator();
  void designMemo();
  void setReadout(const QString& text);
  // Tells the player what the last key asks for, then shows the working text.
  void report(Calculator::Notice notice);

  Calculator calc_;
};
