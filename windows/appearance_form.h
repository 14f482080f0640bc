#pragma once
// 出現率: digit appearance counts, percentages and bars. Its option handler
// is the statistics pass: it also has AverageForm, DoReForm and
// DoReNumberForm show their figures, and sets both scroll ranges.

#include "windows/resident_form.h"

#include <array>

// The colour of digit d's bar, here and on the printed chart.
inline constexpr std::array<forms::Color, 10> kDigitBarColor = {
    forms::rgb(128, 255, 255), forms::rgb(255, 128, 0), forms::rgb(0, 255, 0), forms::rgb(255, 0, 0),
    forms::rgb(0, 0, 255),     forms::rgb(255, 255, 0), forms::rgb(0, 0, 0),   forms::rgb(255, 0, 255),
    forms::rgb(192, 0, 0),     forms::rgb(0, 192, 0)};

struct StatisticsResult;

class AppearanceForm : public ResidentForm {
 public:
  explicit AppearanceForm(Program& program) : ResidentForm(program, QStringLiteral("AppearanceForm")) {}

  // 0 すべての桁の統計, 1 千の桁, 2 百の桁, 3 十の桁, 4 一の桁.
  forms::ControlArray<forms::OptionButton> Option{this, QStringLiteral("Option")};
  forms::OptionButton& AllPlacesOption() { return Option(0); }
  // 0 title; 1..10 digits; 11..20 percentages; 21..30 counts.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::Label& ChartTitle() { return Label(0); }
  forms::Label& DigitPercent(int d) { return Label(11 + d); }
  // The bar of digit d, standing on Line1 at 3000.
  forms::ControlArray<forms::Shape> Shape{this, QStringLiteral("Shape")};
  // 0 the frame of the five options.
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  forms::ControlRef<forms::Line> Line1{this, QStringLiteral("Line1")};

  // The statistics pass over the game and range of UseDataForm.
  void Option_Click(int Index);
  // Shows one pass in this window and has the other statistics windows show
  // theirs; with an empty range only the counts and the title change, as
  // every quotient fails.
  void showStatistics(const StatisticsResult& r, int Index);
  // Places the five options for the game: Numbers 3 has no thousands place.
  void layoutFor(bool numbers3);

 protected:
  void design() override;
};
