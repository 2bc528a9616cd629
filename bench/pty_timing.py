#!/usr/bin/env python3
"""Times of the real program on a pty, each against its peer, medians of several runs, the
program's and the peer's taken in turns so that a change in the machine's load meets both:

    pty_timing.py BUILD first-byte    start to the first byte, against curses_peer screen
    pty_timing.py BUILD key-to-byte   a key to the first byte of the answer, at the menu and in
                                      a field of the row-file dialogue, against curses_peer echo
    pty_timing.py BUILD slide         the information screen's slide from first to last byte,
                                      against its pacing (48 pauses of 6.5 ms)

Each line gives the figure, the peer's, and their ratio. Timings, not tests: run on a quiet
machine."""
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 15
PACING_SECONDS = 48 * 0.0065  # the pauses between the first and the last frame of a slide


class Pty:
    """A program on a pty of its own, 80x25, in a folder of its own."""

    def __init__(self, command, folder, term="tmux-256color"):
        master, slave = os.openpty()
        os.set_blocking(master, False)
        subprocess.run(["stty", "cols", "80", "rows", "25"], stdin=slave, check=True)
        environment = dict(os.environ, TERM=term, SDL_AUDIODRIVER="dummy")
        self.started = time.perf_counter()
        self.process = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=slave,
                                        cwd=folder, env=environment, start_new_session=True)
        os.close(slave)
        self.master = master

    def read(self, seconds):
        """What arrives within the seconds, as (time, bytes) pieces."""
        pieces, deadline = [], time.perf_counter() + seconds
        while (left := deadline - time.perf_counter()) > 0:
            ready, _, _ = select.select([self.master], [], [], left)
            if not ready:
                break
            try:
                data = os.read(self.master, 65536)
            except OSError:
                break
            pieces.append((time.perf_counter(), data))
        return pieces

    def settle(self, quiet=0.5):
        """Until nothing has arrived for the quiet seconds."""
        while self.read(quiet):
            pass

    def first_byte_after(self, keys):
        sent = time.perf_counter()
        os.write(self.master, keys)
        pieces = self.read(5)
        return pieces[0][0] - sent if pieces else float("inf"), pieces

    def close(self):
        self.process.kill()
        self.process.wait()
        os.close(self.master)


def median(measure):
    return statistics.median(measure() for _ in range(RUNS))


def medians_in_turns(program, peer):
    """The medians of the program's and the peer's runs, taken one of each in turn."""
    runs = [(program(), peer()) for _ in range(RUNS)]
    return (statistics.median(mine for mine, _ in runs),
            statistics.median(theirs for _, theirs in runs))


def report(what, figure, peer, peer_name):
    print(f"{what}: {figure * 1000:.2f} ms, {peer_name} {peer * 1000:.2f} ms, "
          f"{figure / peer:.2f}x")


def first_byte(build, folder):
    def start_to_first_byte(command):
        def once():
            pty = Pty(command, folder)
            pieces = pty.read(5)
            pty.close()
            return pieces[0][0] - pty.started
        return once
    report("start to first byte",
           *medians_in_turns(start_to_first_byte([f"{build}/kavelorn", "--terminal"]),
                             start_to_first_byte([f"{build}/bench/curses_peer", "screen"])),
           "curses_peer screen")


def key_to_byte(build, folder):
    def peer_once():
        pty = Pty([f"{build}/bench/curses_peer", "echo"], folder)
        pty.settle(0.2)
        took, _ = pty.first_byte_after(b"x")
        pty.close()
        return took

    def program_once(before, key):
        def once():
            pty = Pty([f"{build}/kavelorn", "--terminal"], folder)
            pty.settle()
            for typed in before:
                os.write(pty.master, typed)
                pty.settle(1.0)
            took, _ = pty.first_byte_after(key)
            pty.close()
            return took
        return once
    # At the menu a choice starts its screen; in the draw's first field a digit shows.
    with open(os.path.join(folder, "LOTTONR.FIL"), "wb") as row_file:
        row_file.write(b" 1 \r\n20,21,22,23,24,25,26 \r\n 0 \r\n")
    report("key to first byte at the menu", *medians_in_turns(program_once([], b"4"), peer_once),
           "curses_peer echo")
    report("key to first byte in a field", *medians_in_turns(program_once([b"2"], b"0"), peer_once),
           "curses_peer echo")


def slide(build, folder):
    def once():
        pty = Pty([f"{build}/kavelorn", "--terminal"], folder)
        pty.settle()
        _, pieces = pty.first_byte_after(b"4")
        pieces += pty.read(0.0)
        while (more := pty.read(0.2)):
            pieces += more
        pty.close()
        return pieces[-1][0] - pieces[0][0]
    took = median(once)
    print(f"the information screen's slide: {took * 1000:.1f} ms, its pacing "
          f"{PACING_SECONDS * 1000:.1f} ms, {took / PACING_SECONDS:.2f}x")


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("first-byte", "key-to-byte", "slide"):
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        {"first-byte": first_byte, "key-to-byte": key_to_byte, "slide": slide}[sys.argv[2]](
            build, folder)


if __name__ == "__main__":
    main()
