#pragma once
// 採点: the back-test of the program's own predictions. A run moves
// UseDataForm's range step by step through the history, as the player would,
// runs the ticked prediction kinds on each window and scores the ten
// candidates of the PredictionGrid against the draw that follows the window.

#include "model/back_test.h"
#include "platform/forms/form.h"

#include <array>
#include <cstdint>

class Program;

class SaitenForm : public forms::Form {
 public:
  explicit SaitenForm(Program& program);

  // 0 "採点の仕方", 1 ﾅﾝﾊﾞｰｽﾞ4 results, 2 ﾅﾝﾊﾞｰｽﾞ3 results, 3 "ﾁｪｯｸするﾀｲﾌﾟ".
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  forms::ControlRef<forms::OptionButton> Option1{this, QStringLiteral("Option1")};
  forms::ControlRef<forms::OptionButton> Option2{this, QStringLiteral("Option2")};
  forms::ControlRef<forms::OptionButton> Option3{this, QStringLiteral("Option3")};
  forms::ControlRef<forms::CheckBox> StrCheck{this, QStringLiteral("StrCheck")};
  forms::ControlRef<forms::CheckBox> BoxCheck{this, QStringLiteral("BoxCheck")};
  forms::ControlRef<forms::CheckBox> MinCheck{this, QStringLiteral("MinCheck")};
  // 0 the Numbers 3 results, 1 the Numbers 4 results.
  forms::ControlArray<forms::TextBox> SaitenText{this, QStringLiteral("SaitenText")};
  forms::ControlRef<forms::CommandButton> SaitenCommand{this, QStringLiteral("SaitenCommand")};
  forms::ControlRef<forms::CommandButton> CanCommand{this, QStringLiteral("CanCommand")};
  // Label(2) names the progress bar; labTemp is its track.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlRef<forms::Label> labTemp{this, QStringLiteral("labTemp")};
  // Shape(1): the progress bar, drawn over labTemp from its left edge.
  forms::ControlArray<forms::Shape> Shape{this, QStringLiteral("Shape")};

  void option1_Click();
  void option2_Click();
  void Option3_Click();
  void CanCommand_Click();
  void SaitenCommand_Click();
  // Empties both result boxes and the bar, enables the start button and
  // selects both games: every showing from the menu starts so.
  void clearResults();

  // The width in twips that the bar covers in one pass; 0 until an option
  // handler or a run sets it.
  std::int32_t BarWidth = 0;

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // What one run keeps between its steps.
  struct Run {
    std::int32_t n = 0;
    std::int32_t s = 0;      // first step; 0: no preset, no step runs
    std::int32_t steps = 0;  // Steps, the divisor of the bar
    std::int32_t barOffset = 0;
    // The pass's hits; its lines wait there until the window is next drawn.
    backtest::PassScore score{true};
    // The bar's width in pixels when the window was last drawn.
    std::int32_t shownPixels = -1;
    // The grid's ten GridCandidate cells, looked up once: the prediction
    // window stays loaded through the run.
    std::array<forms::Label*, 10> cells{};
    Candidates10 candidates() const;
  };
  void designChoices();
  void designResults();
  // From the confirmation to the last totals.
  void runBackTest();
  void readPreset(Run& run);
  void runPass(Run& run, bool numbers3);
  void step(Run& run, bool numbers3, std::int32_t c);
  void showPending(Run& run, bool numbers3);
  void setWindow(std::int32_t c);
  void score(Run& run, std::int32_t c, bool numbers3);

  Program& p;
};
