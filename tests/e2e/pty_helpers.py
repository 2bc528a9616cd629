"""Shared by the pty tests: the program started in a pseudo-terminal of its own, as a terminal
emulator starts it."""
import collections
import fcntl
import os
import pty
import struct
import termios

# The child's pid, the pty's two ends, and the terminal's modes before the program started.
Started = collections.namedtuple('Started', 'pid master slave modes_before')


def set_size(descriptor, rows, columns=80):
    fcntl.ioctl(descriptor, termios.TIOCSWINSZ, struct.pack('HHHH', rows, columns, 0, 0))


def start_in_pty(program, arguments=(), environment=None, term='tmux-256color'):
    """Starts program in a new session on a new 80x25 pty, as its controlling terminal."""
    master, slave = pty.openpty()
    set_size(slave, 25)
    modes_before = termios.tcgetattr(slave)
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for descriptor in (0, 1, 2):
            os.dup2(slave, descriptor)
        os.environ.update(environment or {})
        os.environ['TERM'] = term
        os.execv(program, [program] + list(arguments))
    return Started(pid, master, slave, modes_before)
