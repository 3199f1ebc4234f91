#!/usr/bin/env python3
"""Renders a sound effect recipe into a 16-bit 44.1 kHz mono WAV with sox.

Usage: render_sfx.py <recipe.sfx.json> <out.wav>

A recipe (content/Resources/Sound/Fx/<Name>.sfx.json, played as "Sound/Fx/<Name>")
is a JSON object:

  {
    "length": 0.4,                 seconds every layer is synthesised for
    "layers": [                    mixed together, each its own sox chain
      {
        "synth": "brownnoise",     sox `synth` arguments after the length
                                   ("sine 90-40", "square 220 pinknoise mix", ...)
        "effects": "lowpass 300 fade q 0.002 0.4 0.3",
                                   sox effects on this layer (optional)
        "delay": 0.05,             seconds of silence before it (optional)
        "gain": -6                 dB (optional)
      }
    ],
    "effects": "reverb 20"         sox effects on the mix (optional); they get
                                   the mix normalised to -6 dBFS
  }

The result is mono, ends in a 5 ms fade and is peak-normalised to -3 dBFS. Noise is repeatable (sox -R), so a
recipe always renders the same file.
"""

import json
import os
import shlex
import subprocess
import sys
import tempfile

RATE = "44100"
PEAK_DBFS = "-3"
MIX_DBFS = "-6"  # headroom for the mix effects
END_FADE_SECONDS = "0.005"  # so a cut tail never clicks


def fail(recipe, message):
    sys.exit(f"{recipe}: {message}")


def sox(args):
    subprocess.run(["sox", "-R", "-V1"] + args, check=True)


def render(recipe_path, out_path):
    with open(recipe_path, encoding="utf-8") as f:
        try:
            recipe = json.load(f)
        except json.JSONDecodeError as e:
            fail(recipe_path, f"not JSON: {e}")
    length = recipe.get("length")
    layers = recipe.get("layers")
    if not isinstance(length, (int, float)) or length <= 0:
        fail(recipe_path, '"length" must be a positive number of seconds')
    if not isinstance(layers, list) or not layers:
        fail(recipe_path, '"layers" must be a non-empty list')

    # Intermediate files are 32-bit float, so layers may overshoot before the mix is normalised.
    float_wav = ["-r", RATE, "-c", "1", "-e", "floating-point", "-b", "32"]
    with tempfile.TemporaryDirectory() as work:
        parts = []
        for i, layer in enumerate(layers):
            if not isinstance(layer, dict) or not isinstance(layer.get("synth"), str):
                fail(recipe_path, f'layer {i} needs a "synth" string')
            part = os.path.join(work, f"layer{i}.wav")
            args = ["-n"] + float_wav + [part, "synth", str(length)] + shlex.split(layer["synth"])
            args += shlex.split(layer.get("effects", ""))
            if "gain" in layer:
                args += ["gain", str(layer["gain"])]
            if layer.get("delay", 0) > 0:
                args += ["pad", str(layer["delay"])]
            sox(args)
            parts.append(part)

        mixed = os.path.join(work, "mix.wav")
        if len(parts) == 1:
            mixed = parts[0]
        else:
            sox(["-m"] + parts + float_wav + [mixed])

        tmp_out = out_path + ".tmp.wav"
        sox([mixed, "-r", RATE, "-c", "1", "-e", "signed-integer", "-b", "16", tmp_out]
            + ["gain", "-n", MIX_DBFS] + shlex.split(recipe.get("effects", ""))
            + ["channels", "1", "reverse", "fade", "q", END_FADE_SECONDS, "reverse", "gain", "-n", PEAK_DBFS])
        os.replace(tmp_out, out_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
    render(sys.argv[1], sys.argv[2])
