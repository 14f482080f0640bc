#pragma once
// Procedures shared by several windows.

#include "windows/program.h"

// Resets the default printer's font before anything is printed: the four
// style flags off, then "ＭＳ ゴシック", then 9 points. Nothing else is set.
void PrinterFontSet(Program& p);
