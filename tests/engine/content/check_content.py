#!/usr/bin/env python3
"""Checks what the art and sound pipeline made in the build tree's content.

Usage: check_content.py <source content dir> <build content dir>

Every picture source made a PNG of its declared size, the survivor rig's
parts have the sizes and pivots the animation expects, every effect recipe
made a non-silent 16-bit 44.1 kHz mono WAV peaking at -3 dBFS, every music
track lasts at least 60 s and loops without a click, and no source was copied
where the game loads from.
"""

import array
import json
import math
import os
import struct
import subprocess
import sys
import unittest
import wave
import xml.etree.ElementTree as ET

SOURCE = BUILD = None

# part: (width px, height px, pivot)
SURVIVOR_RIG = {
    "Torso": (46, 58, (0.5, 0.0)),
    "Head": (40, 34, (0.45, 0.0)),
    "UpperArmBack": (14, 30, (0.5, 0.9)), "UpperArmFront": (14, 30, (0.5, 0.9)),
    "LowerArmBack": (12, 28, (0.5, 0.9)), "LowerArmFront": (12, 28, (0.5, 0.9)),
    "HandBack": (12, 12, (0.5, 0.8)), "HandFront": (12, 12, (0.5, 0.8)),
    "UpperLegBack": (18, 46, (0.5, 0.9)), "UpperLegFront": (18, 46, (0.5, 0.9)),
    "LowerLegBack": (16, 44, (0.5, 0.9)), "LowerLegFront": (16, 44, (0.5, 0.9)),
    "FootBack": (26, 12, (0.3, 0.8)), "FootFront": (26, 12, (0.3, 0.8)),
}
SOURCE_SUFFIXES = (".svg", ".sfx.json", ".score.json")


def sources(suffix):
    root = os.path.join(SOURCE, "Resources")
    found = []
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(suffix):
                rel = os.path.relpath(os.path.join(folder, name), root)
                found.append(rel[: -len(suffix)])
    return sorted(found)


def built(stem, ext):
    return os.path.join(BUILD, "Resources", stem + ext)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def svg_size(path):
    root = ET.parse(path).getroot()
    return int(float(root.get("width"))), int(float(root.get("height")))


def decode(path):
    """(rate, channels, samples per channel) of any file sox reads."""
    info = subprocess.run(["soxi", path], capture_output=True, text=True, check=True).stdout
    rate = int(next(l for l in info.splitlines() if l.startswith("Sample Rate")).split(":")[1])
    channels = int(next(l for l in info.splitlines() if l.startswith("Channels")).split(":")[1])
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed-integer", "-b", "16", "-L", "-"],
                         capture_output=True, check=True).stdout
    samples = array.array("h")
    samples.frombytes(raw)
    if sys.byteorder != "little":
        samples.byteswap()
    return rate, channels, [samples[c::channels] for c in range(channels)]


def seam_faults(s, window=64):
    """Why the end of s does not run smoothly into its start, or []."""
    steps = [abs(s[i + 1] - s[i]) for i in range(len(s) - window - 1, len(s) - 1)]
    steps += [abs(s[i + 1] - s[i]) for i in range(window)]
    bends = [abs(s[i + 2] - 2 * s[i + 1] + s[i]) for i in range(len(s) - window - 2, len(s) - 2)]
    bends += [abs(s[i + 2] - 2 * s[i + 1] + s[i]) for i in range(window)]
    jump = abs(s[0] - s[-1])
    bend = abs((s[1] - s[0]) - (s[-1] - s[-2]))
    faults = []
    if jump > max(2 * max(steps), 64):
        faults.append(f"the last sample {s[-1]} jumps to the first {s[0]} (steps nearby reach {max(steps)})")
    if bend > max(2 * max(bends), 64):
        faults.append(f"the slope changes by {bend} across the seam (nearby {max(bends)})")
    return faults


class Pictures(unittest.TestCase):
    def test_every_svg_made_a_png_of_its_declared_size(self):
        stems = sources(".svg")
        self.assertTrue(stems, "no picture sources")
        for stem in stems:
            with self.subTest(picture=stem):
                png = built(stem, ".png")
                self.assertTrue(os.path.isfile(png), f"{png} missing")
                self.assertEqual(png_size(png), svg_size(os.path.join(SOURCE, "Resources", stem + ".svg")))

    def test_survivor_parts_have_the_rig_sizes_and_pivots(self):
        for part, (w, h, pivot) in SURVIVOR_RIG.items():
            stem = "Img/Actor/Survivor/" + part
            with self.subTest(part=part):
                self.assertEqual(png_size(built(stem, ".png")), (w, h))
                with open(built(stem, ".sprite.json"), encoding="utf-8") as f:
                    sidecar = json.load(f)
                self.assertEqual(tuple(sidecar["pivot"]), pivot)
                self.assertEqual(sidecar.get("pixelsPerUnit", 100), 100)

    def test_every_sidecar_sits_beside_a_picture(self):
        root = os.path.join(BUILD, "Resources")
        for folder, _, files in os.walk(root):
            for name in files:
                if name.endswith(".sprite.json"):
                    with self.subTest(sidecar=name):
                        self.assertIn(name[: -len(".sprite.json")] + ".png", files)


class Sounds(unittest.TestCase):
    def test_every_recipe_made_a_normalised_mono_wav(self):
        stems = sources(".sfx.json")
        self.assertTrue(stems, "no effect recipes")
        for stem in stems:
            with self.subTest(effect=stem):
                path = built(stem, ".wav")
                with wave.open(path, "rb") as w:
                    self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 2, 44100))
                    self.assertGreater(w.getnframes(), 0)
                _, _, (samples,) = decode(path)
                peak = max(abs(min(samples)), abs(max(samples)))
                self.assertGreater(peak, 0, "silent")
                self.assertAlmostEqual(20 * math.log10(peak / 32768), -3.0, delta=0.2)

    def test_every_track_lasts_a_minute_and_loops_without_a_click(self):
        stems = sources(".score.json")
        self.assertTrue(stems, "no music scores")
        for stem in stems:
            with self.subTest(music=stem):
                rate, _, channels = decode(built(stem, ".ogg"))
                self.assertEqual(rate, 44100)
                self.assertGreaterEqual(len(channels[0]) / rate, 60.0)
                for c, samples in enumerate(channels):
                    self.assertEqual(seam_faults(samples), [], f"channel {c}")

    def test_the_seam_check_hears_a_click(self):
        smooth = [round(8000 * math.sin(2 * math.pi * i / 400)) for i in range(4000)]
        self.assertEqual(seam_faults(smooth), [])
        self.assertNotEqual(seam_faults(smooth[:2900]), [])


class Copy(unittest.TestCase):
    def test_no_source_is_copied_where_the_game_loads(self):
        for folder, _, files in os.walk(os.path.join(BUILD, "Resources")):
            for name in files:
                self.assertFalse(name.endswith(SOURCE_SUFFIXES), os.path.join(folder, name))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    SOURCE, BUILD = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
