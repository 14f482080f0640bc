#pragma once
// 同一性＆連続性に出てきた数字: per digit, a blue bar of how often it was
// carried over from the draw before and a red bar of how often it formed the
// repeated group of a draw; the statistics pass sets both.

#include "windows/resident_form.h"

class DoReNumberForm : public ResidentForm {
 public:
  explicit DoReNumberForm(Program& program) : ResidentForm(program, QStringLiteral("DoReNumberForm")) {}

  // Blue bars of ReNumberCount: bottom edge at 840, growing upward.
  forms::ControlArray<forms::Shape> ReShape{this, QStringLiteral("ReShape")};
  // Red bars of DoNumberCount: top edge at 1080, growing downward.
  forms::ControlArray<forms::Shape> DoShape{this, QStringLiteral("DoShape")};
  // 0..9 digit captions between the rows of bars; 10 and 11 the captions of
  // the blue and the red row.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

  // Sets both rows of bars from the shared counts of the statistics pass just
  // run over n draws; a pass over no draw leaves them as they were.
  void showBars(std::int32_t n);

 protected:
  void design() override;
};
