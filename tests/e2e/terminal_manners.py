#!/usr/bin/env python3
"""What the program leaves and sends besides its screen, read from the bytes it writes to a pty:
without a sound device a wrong menu key rings the terminal's bell, once, and under --quiet
nothing rings; after a field changed the cursor's shape, the last cursor style sent is the
terminal's configured one (CSI 0 SP q), and the Meta mode is put back as it was saved.
   terminal_manners.py PROGRAM CASE"""
import os
import re
import select
import signal
import sys
import time

from pty_helpers import start_in_pty

program, case = sys.argv[1], sys.argv[2]


def run(arguments, keys_then_waits, environment):
    """Runs the program in a pty of 80x25; types keys, each after its text showed; then ends it
    with SIGTERM. Everything it wrote."""
    pid, master, slave, _ = start_in_pty(program, arguments, environment)
    os.close(slave)
    written = b''

    def read(seconds, until=None):
        nonlocal written
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([master], [], [], 0.05)
            if ready:
                try:
                    written += os.read(master, 65536)
                except OSError:
                    return False
                if until is not None and until.encode() in written:
                    return True
        return until is None

    for wait_for, key in keys_then_waits:
        if not read(15, wait_for):
            print('FAIL: no', repr(wait_for))
            os.kill(pid, signal.SIGKILL)
            sys.exit(1)
        before = len(written)
        os.write(master, key)
    read(1.5)
    os.kill(pid, signal.SIGTERM)
    read(1.5)
    os.waitpid(pid, 0)
    return written, before


failures = []
menu = 'Jokerkuponger'
no_device = {'SDL_AUDIODRIVER': 'no-such-driver'}
if case == 'bell':
    written, before = run([], [(menu, b'x')], no_device)
    if written[before:].count(b'\a') != 1:
        failures.append('a wrong key rang %d times without a device' % written[before:].count(b'\a'))
    written, before = run(['--quiet'], [(menu, b'x')], no_device)
    if b'\a' in written:
        failures.append('--quiet rang the bell')
    written, before = run([], [(menu, b'1'), ('Till vilken', b'c')], no_device)
    if b'\a' in written:
        failures.append('the opening tune rang the bell')
elif case == 'cursor':
    written, _ = run([], [(menu, b'1'), ('Till vilken', b'c'), ('rader skall', b'\x1b[2~')],
                     no_device)
    styles = re.findall(rb'\x1b\[(\d) q', written)
    if not styles or styles[0] == b'0':
        failures.append('the field never changed the cursor: %r' % styles)
    elif styles[-1] != b'0':
        failures.append('the last cursor style was %r, not 0' % styles[-1])
    if b'\x1b[?1036s\x1b[?1036h' not in written[:2000]:
        failures.append('the Meta mode was not saved at the start')
    if b'\x1b[?1036r' not in written[-400:]:
        failures.append('the Meta mode was not put back at the end')
    if b'\x1b[?1036l' in written:
        failures.append('the Meta mode was turned off rather than put back')
else:
    sys.exit('unknown case ' + case)
for failure in failures:
    print('FAIL:', failure)
if not failures:
    print('ok:', case)
sys.exit(1 if failures else 0)
