#!/usr/bin/env python3
"""Renders a music score into a seamlessly looping Ogg Vorbis track.

Usage: render_score.py <score.score.json> <out.ogg> <soundfont.sf2> [--midi <out.mid>]

A score (content/Resources/Sound/Music/<Name>.score.json, played as
"Sound/Music/<Name>") is a JSON object:

  {
    "tempo": 72,                      beats per minute
    "beatsPerBar": 4,
    "tracks": [
      {
        "program": 89,                General MIDI program, 0-based (89 = warm pad)
        "channel": 0,                 MIDI channel 0-15 (9 plays drums)
        "volume": 90,                 controller values 0-127 (optional)
        "pan": 64,
        "reverb": 50,
        "patterns": {                 a pattern is whole bars of notes
          "A": {"bars": 2, "notes": [[0, "A3", 4, 70], [4, ["F3", "A3", "C4"], 4, 64]]}
        },                            a note: [start beat in the pattern, pitch, length
                                      in beats, velocity 1-127]; a pitch is a name
                                      ("C4" is middle C, "F#2", "Bb3"), a MIDI number,
                                      or a list of them played together; a note
                                      may ring on past the end of its pattern
        "sequence": ["A", "A", "-"]   patterns in order; "-" is a bar of rest
      }
    ]
  }

Every track's sequence lasts the same number of bars: that is one loop, at
least 60 seconds. The loop is written as MIDI (mido) and played twice by
fluidsynth, so the second pass starts with the release and reverb tails of
the first, as every repeat will. The second pass is kept, its last 50 ms are
cross-faded into the audio just before it (so its end runs into its own
start sample for sample), peak-normalised to -3 dBFS (sox) and encoded to
Ogg Vorbis at 44.1 kHz stereo (oggenc).
"""

import array
import json
import os
import re
import subprocess
import sys
import tempfile
import wave

import mido

RATE = 44100
TICKS_PER_BEAT = 480
MIN_LOOP_SECONDS = 60.0
SEAM_SECONDS = 0.05
TAIL_SECONDS = 6.0  # silence after the second pass for releases to die
PEAK_DBFS = "-3"
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class ScoreError(Exception):
    pass


def pitch_numbers(pitch):
    if isinstance(pitch, list):
        return [n for p in pitch for n in pitch_numbers(p)]
    if isinstance(pitch, int):
        numbers = [pitch]
    else:
        m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", str(pitch))
        if not m:
            raise ScoreError(f"bad pitch {pitch!r}")
        shift = {"#": 1, "b": -1, "": 0}[m.group(2)]
        numbers = [12 * (int(m.group(3)) + 1) + NOTE_NAMES[m.group(1)] + shift]
    for n in numbers:
        if not 0 <= n <= 127:
            raise ScoreError(f"pitch {pitch!r} is outside MIDI's range")
    return numbers


def track_events(track, beats_per_bar, name):
    """(tick, order, message) of one track's loop, and its length in bars."""
    channel = track.get("channel", 0)
    patterns = track.get("patterns", {})
    events = [(0, 0, mido.Message("program_change", channel=channel, program=track.get("program", 0)))]
    for control, key in ((7, "volume"), (10, "pan"), (91, "reverb"), (93, "chorus")):
        value = track.get(key, 0 if key == "chorus" else None)
        if value is not None:
            events.append((0, 0, mido.Message("control_change", channel=channel, control=control, value=value)))
    bar = 0
    for pattern_name in track.get("sequence", []):
        if pattern_name == "-":
            bar += 1
            continue
        pattern = patterns.get(pattern_name)
        if pattern is None:
            raise ScoreError(f"{name}: no pattern {pattern_name!r}")
        bars = pattern.get("bars", 1)
        for note in pattern.get("notes", []):
            if len(note) != 4:
                raise ScoreError(f"{name}/{pattern_name}: a note is [beat, pitch, beats, velocity], not {note}")
            start, pitch, length, velocity = note
            if start < 0 or length <= 0 or start >= bars * beats_per_bar:
                raise ScoreError(f"{name}/{pattern_name}: note {note} starts outside its {bars} bar(s)")
            on = round((bar * beats_per_bar + start) * TICKS_PER_BEAT)
            off = round((bar * beats_per_bar + start + length) * TICKS_PER_BEAT)
            for n in pitch_numbers(pitch):
                events.append((on, 2, mido.Message("note_on", channel=channel, note=n, velocity=velocity)))
                # Offs sort before ons at the same tick, so repeated notes restart.
                events.append((off, 1, mido.Message("note_off", channel=channel, note=n, velocity=0)))
        bar += bars
    return events, bar


def write_midi(score, midi_path):
    """Writes the loop played twice; returns the loop's length in seconds."""
    tempo = score.get("tempo")
    beats_per_bar = score.get("beatsPerBar", 4)
    tracks = score.get("tracks")
    if not isinstance(tempo, (int, float)) or tempo <= 0:
        raise ScoreError('"tempo" must be a positive number of beats per minute')
    if not isinstance(tracks, list) or not tracks:
        raise ScoreError('"tracks" must be a non-empty list')

    loops = []
    for i, track in enumerate(tracks):
        events, bars = track_events(track, beats_per_bar, f"track {i}")
        loops.append((events, bars))
    bar_counts = {bars for _, bars in loops}
    if len(bar_counts) != 1:
        raise ScoreError(f"the tracks' sequences differ in length: {sorted(bar_counts)} bars")
    bars = bar_counts.pop()
    loop_ticks = bars * beats_per_bar * TICKS_PER_BEAT
    loop_seconds = bars * beats_per_bar * 60.0 / tempo
    if loop_seconds < MIN_LOOP_SECONDS:
        raise ScoreError(f"one loop lasts {loop_seconds:.1f} s; a track needs at least {MIN_LOOP_SECONDS:.0f} s")

    midi = mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("set_tempo", tempo=round(60_000_000 / tempo), time=0))
    tail_ticks = round(TAIL_SECONDS * tempo / 60.0 * TICKS_PER_BEAT)
    conductor.append(mido.MetaMessage("end_of_track", time=2 * loop_ticks + tail_ticks))
    midi.tracks.append(conductor)
    for events, _ in loops:
        setup = [e for e in events if not e[2].type.startswith("note")]
        notes = [e for e in events if e[2].type.startswith("note")]
        both = setup + notes + [(t + loop_ticks, order, m) for t, order, m in notes]
        both.sort(key=lambda e: (e[0], e[1]))
        track = mido.MidiTrack()
        now = 0
        for tick, _, message in both:
            track.append(message.copy(time=tick - now))
            now = tick
        midi.tracks.append(track)
    midi.save(midi_path)
    return loop_seconds


def cut_loop(rendered, out_wav, loop_seconds):
    with wave.open(rendered, "rb") as w:
        if w.getsampwidth() != 2 or w.getframerate() != RATE:
            raise ScoreError("fluidsynth did not write 16-bit 44.1 kHz audio")
        channels = w.getnchannels()
        samples = array.array("h")
        samples.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    loop = round(loop_seconds * RATE)
    seam = round(SEAM_SECONDS * RATE)
    if len(samples) < 2 * loop * channels:
        raise ScoreError("fluidsynth rendered less than two passes")
    out = samples[loop * channels:2 * loop * channels]
    # The end fades into what came just before the start, so the last sample
    # is the one that preceded the first.
    head = loop * channels - seam * channels
    for i in range(seam):
        a = (i + 1) / seam
        for c in range(channels):
            k = (loop - seam + i) * channels + c
            mixed = out[k] * (1.0 - a) + samples[head + i * channels + c] * a
            out[k] = max(-32768, min(32767, round(mixed)))
    if sys.byteorder != "little":
        out.byteswap()
    with wave.open(out_wav, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(out.tobytes())


def render(score_path, out_path, soundfont, midi_out=None):
    with open(score_path, encoding="utf-8") as f:
        try:
            score = json.load(f)
        except json.JSONDecodeError as e:
            raise ScoreError(f"not JSON: {e}")
    with tempfile.TemporaryDirectory() as work:
        midi_path = midi_out or os.path.join(work, "score.mid")
        loop_seconds = write_midi(score, midi_path)
        rendered = os.path.join(work, "rendered.wav")
        subprocess.run(["fluidsynth", "-q", "-n", "-i", "-r", str(RATE), "-g", "0.5",
                        "-o", "synth.chorus.active=0", "-T", "wav", "-O", "s16", "-F", rendered,
                        soundfont, midi_path], check=True, stdout=subprocess.DEVNULL)
        looped = os.path.join(work, "loop.wav")
        cut_loop(rendered, looped, loop_seconds)
        # Scaling the whole loop by one factor keeps the seam seamless.
        normalised = os.path.join(work, "normalised.wav")
        subprocess.run(["sox", "-R", "-V1", looped, normalised, "gain", "-n", PEAK_DBFS], check=True)
        tmp_out = out_path + ".tmp.ogg"
        subprocess.run(["oggenc", "-Q", "-q", "5", "-o", tmp_out, normalised], check=True)
        os.replace(tmp_out, out_path)


if __name__ == "__main__":
    args = sys.argv[1:]
    midi = None
    if "--midi" in args:
        i = args.index("--midi")
        midi = args[i + 1]
        del args[i:i + 2]
    if len(args) != 3:
        sys.exit(__doc__)
    os.makedirs(os.path.dirname(os.path.abspath(args[1])), exist_ok=True)
    try:
        render(args[0], args[1], args[2], midi)
    except ScoreError as e:
        sys.exit(f"{args[0]}: {e}")
