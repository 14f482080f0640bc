#pragma once
// 当選確率の計算: the winning-chance calculator (Frame 0) and the
// PredictionGrid (Frame 1). The grid's values are a model of their own
// (model/prediction_grid.h), held here so that they live and go with the
// window, as its controls do; the procedures, the back-test and the reports
// read and write the model, and the grid's labels show it.

#include "model/prediction_grid.h"
#include "windows/resident_form.h"

class ExpectationForm : public ResidentForm {
 public:
  explicit ExpectationForm(Program& program) : ResidentForm(program, QStringLiteral("ExpectationForm")) {}

  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlArray<forms::OptionButton> Option{this, QStringLiteral("Option")};
  forms::ControlArray<forms::CommandButton> Command2{this, QStringLiteral("Command2")};
  forms::ControlRef<forms::CommandButton> Command1{this, QStringLiteral("Command1")};
  forms::ControlRef<forms::TextBox> Text{this, QStringLiteral("Text")};

  // The PredictionGrid's values; touching them loads the window, which
  // starts them from the designed texts.
  prediction::PredictionGrid& grid() {
    load();
    return grid_;
  }
  // Where the grid is shown: candidate i in Label(7 + i), its percentage in
  // Label(17 + i), the title in the caption of Frame(1).
  forms::Label& GridCandidate(int i) { return Label(7 + i); }
  forms::Label& GridPercent(int i) { return Label(17 + i); }
  forms::Frame& GridTitle() { return Frame(1); }

  // The Mini (its option and its prediction button) is a Numbers 3 bet only.
  void enableFor(bool numbers3);

  // Computes the winning chance of the typed number over the range.
  void Keisan();
  void Command1_Click() { Keisan(); }
  // Names the kind in GridTitle, then runs its prediction.
  void Command2_Click(int Index);
  void Text_KeyDown(int& KeyCode, int Shift);
  void Text_KeyPress(int& KeyAscii);
  void Text_KeyUp(int& KeyCode, int Shift);

 protected:
  void design() override;

 private:
  void designCalculator();
  void designGrid();
  // The labels take the grid's values that changed since they last did.
  void showGrid();

  prediction::PredictionGrid grid_;
};
