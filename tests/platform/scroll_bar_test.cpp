/*
 * Checks on a small form that a scroll bar keeps values set from code within its range and runs
 * its change handler only for a real move.
 */
#include "platform/forms/form.h"
#include "support/test_window_system.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class BarForm : public forms::Form {
 public:
  explicit BarForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("BarForm"), forms::FormKind::Dialog) {}
  forms::ControlRef<forms::ScrollBar> Bar{this, QStringLiteral("Bar")};
  std::vector<int> seen;  // the value at every run of the change handler

 protected:
  void design() override {
    auto& bar = add(Bar, nullptr, forms::ScrollBar::Orientation::Vertical);
    // Records the value as the handler finds it, so a value clamped too late would show.
    bar.onChange = [this] { seen.push_back(Bar->value()); };
  }
};

TEST(ScrollBar, ValueSetFromCodeStaysWithinMinAndMax) {
  struct Case {
    int min, max, set, expected;
  };
  // Bars of 0..10 and 5..20, and one whose Max fell below its Min.
  const Case cases[] = {
      {0, 10, 4, 4}, {0, 10, 10, 10}, {0, 10, 11, 10}, {0, 10, -1, 0},   {0, 10, -32768, 0},
      {5, 20, 0, 5}, {5, 20, 21, 20}, {5, 20, 7, 7},   {0, -3, 2, 0},     {0, -3, -2, 0},
  };
  for (const Case& c : cases) {
    forms::TestWindowSystem ws;
    BarForm f(ws);
    f.Bar->setMin(c.min);
    f.Bar->setMax(c.max);
    // With Max below Min, Min wins: in 0..-3 both 2 and -2 end as 0.
    f.Bar->setValue(c.set);
    EXPECT_EQ(f.Bar->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    // The handler never sees a value outside the range.
    for (int v : f.seen) {
      EXPECT_GE(v, c.min) << c.min << ".." << c.max << " set " << c.set;
      // For 0..-3 the upper bound becomes 0, so only 0 passes.
      EXPECT_LE(v, std::max(c.min, c.max)) << c.min << ".." << c.max << " set " << c.set;
    }
  }
}

TEST(ScrollBar, ClampedValueThatDoesNotMoveRunsNoHandler) {
  forms::TestWindowSystem ws;
  BarForm f(ws);
  f.Bar->setMax(10);
  f.Bar->setValue(10);
  // Forgets the move to 10; setting 50 clamps to 10 again, which is no change.
  f.seen.clear();
  f.Bar->setValue(50);
  EXPECT_EQ(f.Bar->value(), 10);
  EXPECT_TRUE(f.seen.empty());
}

}  // namespace
