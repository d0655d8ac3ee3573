#!/usr/bin/env python3
"""Writes resources/data/ColumnStirrup2Face.stp, the column tie patterns.

A pattern serves one face of a column section: the number of tie legs across
the face, the number of bars along the face (the key) and the kind of
arrangement: 1 closed ties only, 2 one closed tie round the corner bars with
single links across the section at the inner tied bars.

The tie-legs rule (IS 456 26.5.3.2 (b)) asks for two legs with two bars on a
face, for every bar tied (legs = bars) when the bars stand more than 75 mm
apart, and otherwise for the corner bars and every alternate bar
(2 + (bars - 2) // 2 legs), so that no bar is more than 75 mm from a tied one.
This file holds every pair of legs and bars with 2 <= legs <= bars <= 15 for
both kinds, and beyond eight legs the pairs the rule asks for, up to the 20
legs that a pattern's ten entries can hold (two legs to a closed tie).
Run from anywhere: python3 scripts/gen_column_stirrups.py
"""
import os

from gen_beam_stirrups import leg_positions  # legs spread evenly over the bars

MAX_ALL_LEGS = 8   # every pair of legs and bars up to here
MAX_ALL_BARS = 2 + 2 * (MAX_ALL_LEGS - 2) + 1  # 15: the most bars that alternate tying holds in 8 legs
MAX_LEGS = 20      # ten entries of two legs each
MAX_ENTRIES = 10


def alternate_legs(bars):
    """Legs of the corner bars and every alternate bar."""
    return 2 + (bars - 2) // 2


def pattern(legs, bars, kind):
    """Entries (type, bar numbers) of one pattern, outer tie first."""
    p = leg_positions(legs, bars)
    if legs == alternate_legs(bars):
        # No two neighbouring bars both left without a leg.
        untied = [b for b in range(1, bars + 1) if b not in p]
        assert all(b + 1 not in untied for b in untied), (legs, bars, p)
    if kind == 1:
        # Closed ties nested from the corners inward; an odd leg is a single
        # cross tie at the middle bar.
        entries = [(1, (p[i], p[legs - 1 - i])) for i in range(legs // 2)]
        if legs % 2:
            entries.append((0, (p[legs // 2],)))
    elif legs - 1 <= MAX_ENTRIES:
        # One closed tie round the corner bars, then a link at each inner leg.
        entries = [(1, (1, bars))] + [(0, (q,)) for q in p[1:-1]]
    else:
        # Too many inner legs for a link each: one closed tie round the corner
        # bars, then a closed tie round each pair of neighbouring inner legs,
        # a link at an inner leg left over.
        inner = p[1:-1]
        entries = [(1, (1, bars))] + [(1, (inner[i], inner[i + 1])) for i in range(0, len(inner) - 1, 2)]
        if len(inner) % 2:
            entries.append((0, (inner[-1],)))
    assert len(entries) <= MAX_ENTRIES, (legs, bars, kind)
    return entries


def pairs():
    """(legs, bars) of every pattern, by legs and then bars."""
    found = set()
    for legs in range(2, MAX_ALL_LEGS + 1):
        for bars in range(legs, MAX_ALL_BARS + 1):
            found.add((legs, bars))
    bars = 3
    while True:
        rule = [legs for legs in (bars, alternate_legs(bars)) if MAX_ALL_LEGS < legs <= MAX_LEGS]
        if alternate_legs(bars) > MAX_LEGS:
            break
        for legs in rule:
            found.add((legs, bars))
        bars += 1
    return sorted(found)


def main():
    lines = ["## Column tie patterns: legs, bars along the face, kind (1 ties only,",
             "## 2 tie with links), then entries of type 0 (one bar) or 1 (two bars).",
             "BeginDefinition"]
    every = pairs()
    for legs in range(2, MAX_LEGS + 1):
        lines += ["BeginGroup", "## %d legs" % legs]
        for kind in (1, 2):
            for bars in [b for (l, b) in every if l == legs]:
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
