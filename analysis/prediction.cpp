#include "analysis/prediction.h"

#include "app/program.h"

void YosouStraight(Program&) {}
void YosouBox(Program&) {}
void YosouMini(Program&) {}
