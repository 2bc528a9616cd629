#!/usr/bin/env python3
"""The byte yardsticks of bench/ on frames made for them: a whole screen of letters, the same
scrolled up a line, every line shifted right a cell, and no change. The bound must take the
cheap way for each (a scroll, a shift per line, nothing), and the replay peer, which curses
drives, can never beat it.

    yardsticks_test.py BUILD"""
import os
import subprocess
import sys
import tempfile

ROWS, COLUMNS = 25, 80


def letters(row):
    return [chr(ord("A") + (row * 7 + column) % 26) for column in range(COLUMNS)]


def frame_text(number, rows):
    text = f"--- frame {number} t=43200.00 cursor 0 0 hidden\n"
    text += "".join("".join(row).rstrip(" ") + "\n" for row in rows)
    return text + "--- attrs\n" + ("1e" * COLUMNS + "\n") * ROWS


def frames():
    screen = [letters(row) for row in range(ROWS)]
    scrolled = screen[1:] + [letters(ROWS)]
    shifted = [[" "] + row[:-1] for row in scrolled]
    parts = [frame_text(1, screen), "--- snap 1\n", frame_text(2, scrolled), "--- snap 2\n",
             frame_text(3, shifted), "--- snap 3\n", frame_text(4, shifted)]
    return "".join(parts)


def stretches(output):
    """{stretch: (bytes, repaint)} from "stretch N frames A-B bytes X repaint Y" lines."""
    figures = {}
    for line in output.splitlines():
        words = line.split()
        figures[int(words[1])] = (int(words[5]), int(words[7]))
    return figures


def main():
    build = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "frames")
        with open(path, "w", encoding="utf-8") as out:
            out.write(frames())
        for term in ("xterm-256color", "tmux-256color"):
            env = dict(os.environ, TERM=term, LINES=str(ROWS), COLUMNS=str(COLUMNS))
            env.pop("COLORTERM", None)
            bound = stretches(subprocess.run(
                [os.path.join(build, "bench", "byte_bound"), path], env=env, check=True,
                capture_output=True, text=True).stdout)
            with open(os.path.join(folder, "replay"), "w") as replay:
                peer = stretches(subprocess.run(
                    [os.path.join(build, "bench", "curses_peer"), "replay", path], env=env,
                    check=True, stdin=subprocess.DEVNULL, stdout=replay, stderr=subprocess.PIPE,
                    text=True).stderr)
            checks = [
                ("the first frame is every cell written", bound[1][0] >= ROWS * COLUMNS),
                ("a repaint is every cell written", bound[1][1] >= ROWS * COLUMNS),
                ("a scroll costs a line, not a screen", bound[2][0] < 2 * COLUMNS + 60),
                ("a shift per line costs a few bytes a line", bound[3][0] < ROWS * 16),
                ("no change costs nothing", bound[4][0] == 0),
            ]
            checks += [(f"the peer comes in under the bound in stretch {n}",
                        peer[n][0] >= bound[n][0])
                       for n in bound]
            failures += [f"{term}: {what} (bound {bound}, peer {peer})"
                         for what, right in checks if not right]
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
