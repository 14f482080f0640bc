#pragma once
// The calculator of 電卓＆ﾒﾓ帳 as a key-by-key state machine: the working
// text is built from the key captions, and an operand is that text until an
// evaluation turns the running result into a number. The window owns one,
// feeds it the captions of the keys pressed and shows its working text and
// its notices.

#include <QString>
#include <optional>
#include <variant>

class Calculator {
 public:
  // A left or right operand: the working text as it was taken, or a number
  // after an evaluation.
  using Operand = std::variant<double, QString>;

  // What a key asks the window to tell the player.
  enum class Notice { None, ZeroDivisor, TooLarge };

  // As the window loads (and as a new calculator starts): working text "0.",
  // no number being typed, no operator pending; the operands keep their values.
  void reset();
  // Key "C": the operands back to 0, then the fresh state.
  void clear();
  // The keys, by their captions: a digit, ".", "/", "+", "*", "-", "=", "%".
  void digit(const QString& d);
  void decimal();
  Notice operatorKey(const QString& c);
  Notice percent();

  const QString& workingText() const { return working_; }

 private:
  Notice evaluate();

  QString working_ = QStringLiteral("0.");
  Operand first_ = 0.0;
  Operand second_ = 0.0;
  // PointTyped, OperandCount, LastEntry and PendingOperator of the key rules.
  bool pointTyped_ = false;
  int operandCount_ = 0;
  QString lastEntry_ = QStringLiteral("NONE");
  QString pendingOperator_ = QStringLiteral(" ");
  QString heldReadout_;
};

// The result pattern "#.##########": at most ten decimals, rounded, trailing
// zeros dropped, no digit before the point for a zero integer part, the point
// always shown (15 shows "15.", 0.5 ".5", 0 ".").
QString FormatCalcResult(double value);

// The value of an operand text. A text that is not a number (the lone "-"
// before a right operand, "." for a zero result) counts as 0; nullopt when the
// number lies beyond the range of a double.
std::optional<double> CalcValue(const QString& text);
