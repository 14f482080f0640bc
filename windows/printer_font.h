#pragma once
// The printer font that every printout starts from.

class Program;

// Resets the default printer's font before anything is printed: the four
// style flags off, then "ＭＳ ゴシック", then 9 points. Nothing else is set.
void PrinterFontSet(Program& p);
