#!/usr/bin/env python3
"""Writes resources/data/ColumnStirrup2Face.stp, the column tie patterns.

A pattern serves one face of a column section: the number of tie legs across
the face (2 to 8), the number of bars along the face (the key) and the kind of
arrangement: 1 closed ties only, 2 one closed tie round the corner bars with
single links across the section at the inner tied bars.

The tie-legs rule asks for two legs with two bars on a face, for every bar
tied (legs = bars) when the bars stand more than 75 mm apart, and otherwise
for the corner bars and every alternate bar (2 + (bars - 2) // 2 legs).
With at most 8 legs that needs keys up to MAX_BARS; this file holds every
pair of legs and bars with 2 <= legs <= bars <= MAX_BARS for both kinds, so
the rule never asks for a missing pattern below 9 legs.
Run from anywhere: python3 scripts/gen_column_stirrups.py
"""
import os

from gen_beam_stirrups import leg_positions  # legs spread evenly over the bars

MAX_LEGS = 8
MAX_BARS = 2 + 2 * (MAX_LEGS - 2) + 1  # 15: the most bars that alternate tying holds in 8 legs


def pattern(legs, bars, kind):
    """Entries (type, bar numbers) of one pattern, outer tie first."""
    p = leg_positions(legs, bars)
    if kind == 1:
        # Closed ties nested from the corners inward; an odd leg is a single
        # cross tie at the middle bar.
        entries = [(1, (p[i], p[legs - 1 - i])) for i in range(legs // 2)]
        if legs % 2:
            entries.append((0, (p[legs // 2],)))
    else:
        # One closed tie round the corner bars, then a link at each inner leg.
        entries = [(1, (1, bars))] + [(0, (q,)) for q in p[1:-1]]
    assert len(entries) <= 10
    return entries


def main():
    lines = ["## Column tie patterns: legs, bars along the face, kind (1 ties only,",
             "## 2 tie with links), then entries of type 0 (one bar) or 1 (two bars).",
             "BeginDefinition"]
    for legs in range(2, MAX_LEGS + 1):
        lines += ["BeginGroup", "## %d legs" % legs]
        for kind in (1, 2):
            for bars in range(legs, MAX_BARS + 1):
                lines += ["BeginStirrup", "%d %d %d" % (legs, bars, kind)]
                for entry_type, numbers in pattern(legs, bars, kind):
                    lines += ["%d" % entry_type, " ".join("%d" % n for n in numbers)]
                lines.append("EndStirrup")
        lines.append("EndGroup")
    lines.append("EndDefinition")
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "resources", "data", "ColumnStirrup2Face.stp")
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
