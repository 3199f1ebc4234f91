#!/usr/bin/env python3
"""Runs the game with SDL's disk audio driver and says how loud each effect it played was.

Usage: fx_levels.py [--fx-dir DIR] [--out PREFIX] -- <game command line ...>

The game runs with SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=<PREFIX>.raw (signed 16-bit stereo at
44.1 kHz, written as it is mixed, in step with real time). While it runs, this script notes every
log line the game writes and how far the raw file had grown at that moment, so each "[SOUND] fx <Name>"
line maps to a place in the recording. It then prints, per effect played: the log time, the RMS of
the recording over the effect's clip length (at most 0.5 s) from there, in dBFS, and the RMS of the
0.2 s before it. Use a data folder whose settings.json sets {"musicVolume": 0}, so only effects are
heard. --fx-dir (the build's content/Resources/Sound/Fx) gives the clip lengths.
"""

import argparse
import array
import math
import os
import re
import subprocess
import sys
import threading
import time
import wave

RATE = 44100
FRAME_BYTES = 4  # 16-bit stereo
FX_LINE = re.compile(r"\[SOUND\] fx (\S+)")


def run(command, raw_path, log_path):
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw_path)
    if os.path.exists(raw_path):
        os.remove(raw_path)
    start = time.monotonic()
    sizes = []  # (seconds since start, bytes in the raw file)
    lines = []  # (seconds since start, text)
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace", bufsize=1)
    done = threading.Event()

    def poll():
        while not done.is_set():
            try:
                sizes.append((time.monotonic() - start, os.path.getsize(raw_path)))
            except OSError:
                pass
            time.sleep(0.005)

    poller = threading.Thread(target=poll)
    poller.start()
    with open(log_path, "w", encoding="utf-8") as log:
        for line in proc.stdout:
            now = time.monotonic() - start
            lines.append((now, line.rstrip("\n")))
            log.write(f"{now:9.3f} {line}")
    proc.wait()
    done.set()
    poller.join()
    return proc.returncode, sizes, lines


def position_at(sizes, when):
    """Bytes the raw file held at `when`, interpolated between polls."""
    previous = (0.0, 0)
    for t, size in sizes:
        if t >= when:
            t0, s0 = previous
            if size == s0 or t == t0:
                return size
            return s0 + (size - s0) * (when - t0) / (t - t0)
        previous = (t, size)
    return previous[1]


def rms_dbfs(samples, first, count):
    first = max(0, first)
    chunk = samples[first * 2:(first + count) * 2]
    if not chunk:
        return None
    power = sum(v * v for v in chunk) / len(chunk)
    return -math.inf if power == 0 else 10 * math.log10(power / (32768.0 * 32768.0))


def clip_info(fx_dir, name):
    """The clip's length in seconds and its own RMS over the span measured, or (None, None)."""
    try:
        with wave.open(os.path.join(fx_dir, name + ".wav")) as w:
            frames = w.getnframes()
            data = array.array("h")
            data.frombytes(w.readframes(frames))
    except (OSError, wave.Error):
        return None, None
    if sys.byteorder != "little":
        data.byteswap()
    length = frames / RATE
    span = data[:int(RATE * min(0.5, length))]
    power = sum(v * v for v in span) / max(1, len(span))
    return length, (-math.inf if power == 0 else 10 * math.log10(power / (32768.0 * 32768.0)))


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--fx-dir", default="")
    parser.add_argument("--out", default="fx-run")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        sys.exit(__doc__)
    raw_path, log_path = args.out + ".raw", args.out + ".log"
    code, sizes, lines = run(command, raw_path, log_path)
    samples = array.array("h")
    with open(raw_path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    total = len(samples) // 2
    print(f"exit {code}; recorded {total / RATE:.1f} s; log in {log_path}")
    print(f"{'effect':24} {'log s':>8} {'audio s':>8} {'RMS dBFS':>9} {'before':>8} {'clip':>8}")
    for when, text in lines:
        match = FX_LINE.search(text)
        if not match:
            continue
        name = match.group(1)
        at = int(position_at(sizes, when)) // FRAME_BYTES
        length, own = clip_info(args.fx_dir, name) if args.fx_dir else (None, None)
        span = int(RATE * min(0.5, length if length else 0.5))
        level = rms_dbfs(samples, at, span)
        before = rms_dbfs(samples, at - int(RATE * 0.2), int(RATE * 0.2))
        fmt = lambda v: "-" if v is None else ("-inf" if v == -math.inf else f"{v:.1f}")
        print(f"{name:24} {when:8.2f} {at / RATE:8.2f} {fmt(level):>9} {fmt(before):>8} {fmt(own):>8}")
    return code


if __name__ == "__main__":
    sys.exit(main())
