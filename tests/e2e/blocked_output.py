#!/usr/bin/env python3
"""A terminal that stops reading: the program, in the middle of the creation dialogue, draws
until its output blocks; SIGTERM must still end it, with its temporary file removed, the old row
file kept and the terminal's modes given back.   blocked_output.py PROGRAM FOLDER"""
import glob
import os
import platform
import select
import signal
import sys
import termios
import time

from pty_helpers import set_size, start_in_pty

program, folder = sys.argv[1], sys.argv[2]
os.makedirs(folder, exist_ok=True)
os.chdir(folder)
OLD_ROWS = b' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n'
with open('LOTTONR.FIL', 'wb') as f:
    f.write(OLD_ROWS)

pid, master, slave, modes_before = start_in_pty(program, term='xterm-256color')

shown = b''


def read_until(text, seconds=15):
    """Reads what the program draws until text has been drawn."""
    global shown
    end = time.time() + seconds
    while time.time() < end:
        ready, _, _ = select.select([master], [], [], 0.05)
        if ready:
            shown += os.read(master, 65536)
            if text.encode() in shown:
                return True
    return False


# The numbers of write and writev, where a process whose output is full waits.
WRITE_CALLS = {'x86_64': ('1', '20'), 'aarch64': ('64', '66'), 'i686': ('4', '146')}


def blocked_writing(seconds=10):
    """Waits until the program is stuck in a write to its terminal."""
    calls = WRITE_CALLS[platform.machine()]
    end = time.time() + seconds
    while time.time() < end:
        with open('/proc/%d/syscall' % pid) as f:
            if f.read().split()[0] in calls:
                return True
        time.sleep(0.01)
    return False


def fail(message):
    print('FAIL:', message)
    os.kill(pid, signal.SIGKILL)
    sys.exit(1)


if not read_until('Jokerkuponger'):
    fail('no menu')
os.write(master, b'1')
if not read_until('Till vilken'):
    fail('no drive question')
for key in (b'c', b'2', b'\r'):
    os.write(master, key)
    time.sleep(0.05)
if not read_until('Radinmatning'):
    fail('no dialogue')
if not glob.glob('.LOTTONR*'):
    fail('no temporary file while the rows are typed')

# From here on nothing is read: every resize is a redraw, until the output blocks.
for step in range(300):
    set_size(slave, 25 + step % 2)
    os.kill(pid, signal.SIGWINCH)
    time.sleep(0.002)
if not blocked_writing():
    fail('the output never blocked')
os.kill(pid, signal.SIGTERM)
status = None
for _ in range(100):
    ended, status = os.waitpid(pid, os.WNOHANG)
    if ended:
        break
    time.sleep(0.1)
else:
    fail('SIGTERM did not end the program in 10 s')
if os.waitstatus_to_exitcode(status) != 128 + signal.SIGTERM:
    fail('exit status %d' % os.waitstatus_to_exitcode(status))
if glob.glob('.LOTTONR*'):
    fail('a temporary file was left behind')
with open('LOTTONR.FIL', 'rb') as f:
    if f.read() != OLD_ROWS:
        fail('the old row file changed')
if termios.tcgetattr(slave) != modes_before:
    fail("the terminal's modes were not given back")
print('ok: blocked output')
