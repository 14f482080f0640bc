#pragma once
// The prediction engine: ten candidates for the next draw, written with their
// percentages into ExpectationForm's PredictionGrid. The procedures take the
// game and range from UseDataForm, the history from DrawData and the carry-over
// counts from the last statistics pass; while BackTestRunning is set they
// leave the percentage cells alone.

class Program;
namespace prediction {
struct PredictionInput;
}

void YosouStraight(Program& p);
void YosouBox(Program& p);
void YosouMini(Program& p);

// The same on a game and range given as numbers: the back-test's windows,
// which UseDataForm shows only at each refresh.
void YosouStraight(Program& p, const prediction::PredictionInput& in);
void YosouBox(Program& p, const prediction::PredictionInput& in);
void YosouMini(Program& p, const prediction::PredictionInput& in);
