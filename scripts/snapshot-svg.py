#!/usr/bin/env python3
"""Pictures for the README: turns the snapshots that `kavelorn-headless --attrs` prints into
SVG files in the PC's colours.

    build/kavelorn-headless --attrs --library-dir build SCRIPT | scripts/snapshot-svg.py OUT-PREFIX

writes OUT-PREFIX-1.svg for the first snapshot, OUT-PREFIX-2.svg for the second, and so on
(the closing snapshot included).
"""
import sys
from xml.sax.saxutils import escape

PALETTE = ["#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500",
           "#AAAAAA", "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF",
           "#FFFF55", "#FFFFFF"]
CELL_W, CELL_H, COLUMNS, ROWS = 9, 18, 80, 25


def snapshots(lines):
    """(text rows, attribute rows) for every snapshot printed with --attrs."""
    i = 0
    while i < len(lines):
        if lines[i].startswith(("--- snap", "--- end", "--- screen")):
            text = [row.ljust(COLUMNS) for row in lines[i + 1:i + 1 + ROWS]]
            assert lines[i + 1 + ROWS] == "--- attrs", "run kavelorn-headless with --attrs"
            attrs = lines[i + 2 + ROWS:i + 2 + 2 * ROWS]
            yield text, [[int(row[2 * c:2 * c + 2], 16) for c in range(COLUMNS)] for row in attrs]
            i += 2 + 2 * ROWS
        else:
            i += 1


def svg(text, attrs):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * CELL_W}" '
           f'height="{ROWS * CELL_H}" font-family="DejaVu Sans Mono, Consolas, monospace" '
           f'font-size="15">']
    for row in range(ROWS):
        column = 0
        while column < COLUMNS:  # one rectangle per run of one background
            background = attrs[row][column] >> 4 & 7
            end = column
            while end < COLUMNS and attrs[row][end] >> 4 & 7 == background:
                end += 1
            out.append(f'<rect x="{column * CELL_W}" y="{row * CELL_H}" '
                       f'width="{(end - column) * CELL_W}" height="{CELL_H}" '
                       f'fill="{PALETTE[background]}"/>')
            column = end
        for column, char in enumerate(text[row]):
            if char == " ":
                continue
            colour = PALETTE[attrs[row][column] & 15]
            x, y = column * CELL_W, row * CELL_H
            if char == "█":  # a full cell, without the gaps a font leaves
                out.append(f'<rect x="{x}" y="{y}" width="{CELL_W}" height="{CELL_H}" '
                           f'fill="{colour}"/>')
            else:
                out.append(f'<text x="{x}" y="{y + 14}" fill="{colour}" '
                           f'textLength="{CELL_W}">{escape(char)}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    lines = sys.stdin.read().split("\n")
    for number, (text, attrs) in enumerate(snapshots(lines), 1):
        with open(f"{sys.argv[1]}-{number}.svg", "w", encoding="utf-8") as picture:
            picture.write(svg(text, attrs))


if __name__ == "__main__":
    main()
