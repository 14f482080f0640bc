#!/usr/bin/env python3
"""Builds the shipped data file pb32.pbd from the two CSV files of draw results.

usage: make_pbd.py [NUMBERS3_CSV NUMBERS4_CSV OUTPUT]

With no arguments it reads data/numbers3_results.csv and
data/numbers4_results.csv and writes data/pb32.pbd. The two tables are the
published results of the Numbers 3 and Numbers 4 draws (winning numbers and
prizes in yen), draw 1 of 1994-10-07 to draw 7054 of 2026-08-21.

Both CSV files hold one row per draw, keyed by draw_no; an empty prize means
none was paid and is written as 0. The output is Shift-JIS (code page 932)
with CR LF line ends: the two header lines, then one 79-character line per
draw, oldest first.
"""

import csv
import os
import sys

HEADER1 = "このファイルはPelbrook32用のファイルです｡"
HEADER2 = ("ｶｲｽｳ ﾅﾝﾊ4 ﾅﾝ4ｽﾄﾚｰ ﾅﾝ4ﾎﾞｯ ﾅﾝ4ｾｽﾄﾚ ﾅﾝ4ｾﾎﾞ "
           "ﾅﾝ3 ﾅﾝ3ｽﾄﾚｰ ﾅﾝ3ﾎﾞｯ ﾅﾝ3ｾｽﾄ ﾅﾝ3ｾﾎﾞ ﾅﾝ3ﾐﾆ")


def read(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return {int(row["draw_no"]): row for row in csv.DictReader(f)}


def field(text, width):
    value = int(text) if text.strip() else 0
    out = "%0*d" % (width, value)
    if value < 0 or len(out) != width:
        raise ValueError("%r does not fit in %d digits" % (text, width))
    return out


def number(row, places):
    text = row["winning_number"].strip()
    if len(text) != places or not text.isdigit():
        raise ValueError("winning number %r of draw %s" % (text, row["draw_no"]))
    return text


def line(n3, n4):
    fields = [
        field(n4["draw_no"], 4),
        number(n4, 4),
        field(n4["straight_payout"], 7),
        field(n4["box_payout"], 6),
        field(n4["set_straight_payout"], 7),
        field(n4["set_box_payout"], 6),
        number(n3, 3),
        field(n3["straight_payout"], 7),
        field(n3["box_payout"], 6),
        field(n3["set_straight_payout"], 6),
        field(n3["set_box_payout"], 6),
        field(n3["mini_payout"], 6),
    ]
    text = ",".join(fields)
    assert len(text) == 79, text
    return text


def main(argv):
    if len(argv) == 1:
        data = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
        argv = argv + [os.path.join(data, name) for name in
                       ("numbers3_results.csv", "numbers4_results.csv", "pb32.pbd")]
    if len(argv) != 4:
        sys.exit(__doc__)
    n3, n4 = read(argv[1]), read(argv[2])
    if sorted(n3) != sorted(n4):
        sys.exit("the two files hold different draws")
    draws = sorted(n3)
    if draws != list(range(1, len(draws) + 1)):
        sys.exit("the draws are not numbered 1 to %d without gaps" % len(draws))
    assert len(HEADER1) == 26 and len(HEADER2) == 78 and "," not in HEADER1 + HEADER2
    lines = [HEADER1, HEADER2] + [line(n3[d], n4[d]) for d in draws]
    with open(argv[3], "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp932"))


if __name__ == "__main__":
    main(sys.argv)
