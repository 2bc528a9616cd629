#!/usr/bin/python3
"""The pitch of each tone in a mono 16-bit WAV recording, in the order they sound.

    tone_pitch.py RECORDING.wav    prints one frequency in Hz a line, for each stretch of
                                   sound between silences of 10 ms or more

A square wave crosses zero twice a period: the pitch is half the crossings a second, counted
from the first crossing to the last.
"""
import struct
import sys
import wave

SILENCE = 0.010  # seconds
QUIET = 200  # of 32767


def tones(path):
    with wave.open(path) as recording:
        if recording.getnchannels() != 1 or recording.getsampwidth() != 2:
            sys.exit("tone_pitch.py: a mono 16-bit recording is needed")
        rate = recording.getframerate()
        frames = recording.readframes(recording.getnframes())
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    quiet_run = int(SILENCE * rate)
    stretch, quiet = [], 0
    for sample in samples:
        if abs(sample) < QUIET:
            quiet += 1
            if quiet >= quiet_run and stretch:
                yield pitch(stretch, rate)
                stretch = []
            if not stretch:
                continue
        else:
            quiet = 0
        stretch.append(sample)
    if stretch:
        yield pitch(stretch, rate)


def pitch(stretch, rate):
    """Half-periods between the first crossing and the last, over the time between them."""
    crossings, sign = [], None
    for at, sample in enumerate(stretch):
        if abs(sample) < QUIET:
            continue
        if sign is not None and (sample >= 0) != sign:
            crossings.append(at)
        sign = sample >= 0
    if len(crossings) < 2:
        return 0.0
    return (len(crossings) - 1) / 2 / ((crossings[-1] - crossings[0]) / rate)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for frequency in tones(sys.argv[1]):
        print(f"{frequency:.1f}")
