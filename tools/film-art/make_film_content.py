#!/usr/bin/env python3
"""Writes the opening film, the final-fight airport and the end story:

  content/Resources/CG/Panels/*.svg       storyboard panels (1280x720)
  content/Resources/CG/StartGameCG.video  the film: panels, fades, camera moves
  content/Resources/CG/StartGameCG_s.score.json   its music
  content/Resources/Img/Airport/*.svg     the airport backdrop
  content/Resources/Img/Story/*.svg       the end story's background
  content/Resources/Prefab/Scene/{StartCGScene,AirportScene,StoryScene}.prefab

Run it after changing anything here; commit what it writes.
"""
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'ui-art'))
import ui_prefab as ui  # noqa: E402

RES = os.path.join(HERE, '..', '..', 'content', 'Resources')
W, H = 1280, 720
OUTLINE = '#14161b'


def write(rel, text):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def svg(body, w=W, h=H, defs=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def grad(gid, stops, vertical=True):
    x2, y2 = ('0', '1') if vertical else ('1', '0')
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(gid, color, opacity=1.0):
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="{color}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>')


def rect(x, y, w, h, fill, extra=''):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" {extra}/>'


def skyline(rng, base, color, lit, count, hmin, hmax, lit_share=0.25, x0=-20, x1=W + 20):
    out = []
    x = x0
    while x < x1:
        w = rng.randint(50, 120)
        h = rng.randint(hmin, hmax)
        out.append(rect(x, base - h, w, h, color))
        if lit:
            for wy in range(base - h + 14, base - 20, 22):
                for wx in range(x + 8, x + w - 12, 18):
                    if rng.random() < lit_share:
                        out.append(rect(wx, wy, 8, 10, lit))
        x += w + rng.randint(0, 14)
    return ''.join(out)


def person(x, y, s=1.0, body='#2f4d6e', skin='#d9a77c', run=False, face=1):
    """A survivor standing (or running) with feet at (x, y); s=1 is 180 px tall."""
    t = f'translate({x},{y}) scale({s * face},{s})'
    legs = ('<path d="M-10 -80 L-34 -8 L-22 0 L0 -60 L18 -10 L30 -16 L10 -80 Z" fill="#343a48"/>' if run else
            '<path d="M-16 -82 L-18 0 L-4 0 L0 -58 L4 0 L18 0 L16 -82 Z" fill="#343a48"/>')
    arms = ('<path d="M-14 -140 L-44 -104 L-36 -96 L-6 -124 Z M14 -140 L42 -150 L46 -140 L16 -124 Z" fill="%s"/>' % body
            if run else '<path d="M-22 -142 L-28 -84 L-18 -84 L-12 -132 Z M22 -142 L28 -84 L18 -84 L12 -132 Z" fill="%s"/>' % body)
    return (f'<g transform="{t}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round">{legs}{arms}'
            f'<path d="M-22 -150 L22 -150 L18 -78 L-18 -78 Z" fill="{body}"/>'
            f'<circle cx="0" cy="-164" r="16" fill="{skin}"/></g>')


def zombie(x, y, s=1.0, face=1, skin='#7d9a6a', cloth='#3d4a3a'):
    """A hunched zombie with arms reaching forward (toward +x when face=1)."""
    t = f'translate({x},{y}) scale({s * face},{s})'
    return (f'<g transform="{t}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round">'
            '<path d="M-14 -78 L-22 0 L-8 0 L0 -56 L10 0 L22 0 L14 -78 Z" fill="#343a48"/>'
            f'<path d="M-18 -144 L24 -138 L18 -76 L-16 -78 Z" fill="{cloth}"/>'
            f'<path d="M10 -136 L62 -120 L60 -110 L8 -120 Z M0 -128 L54 -104 L50 -96 L-2 -114 Z" fill="{skin}"/>'
            f'<circle cx="14" cy="-154" r="15" fill="{skin}"/>'
            '<circle cx="20" cy="-156" r="2.5" fill="#c0392b" stroke="none"/></g>')


def panel_morning(rng):
    defs = grad('sky', [(0, '#343a48'), (0.55, '#8a5a3c'), (0.8, '#ffd27f'), (1, '#ffe9b0')]) + radial('sun', '#ffe9b0', 0.9)
    b = rect(0, 0, W, H, 'url(#sky)')
    b += '<circle cx="880" cy="330" r="190" fill="url(#sun)"/><circle cx="880" cy="330" r="58" fill="#ffe9b0"/>'
    b += skyline(rng, 560, '#4a4f5a', None, 0, 120, 260)
    b += skyline(rng, 640, '#343a48', '#ffd27f', 0, 90, 330, 0.18)
    b += rect(0, 630, W, 90, '#262b36')
    for i in range(5):
        bx, by = 300 + i * 46, 200 + (i % 2) * 18
        b += f'<path d="M{bx} {by} q10 -10 20 0 q10 -10 20 0" stroke="#262b36" stroke-width="3" fill="none"/>'
    return svg(b, defs=defs)


def panel_lab(rng):
    defs = grad('sky', [(0, '#1a1d24'), (1, '#343a48')]) + radial('alarm', '#c0392b', 0.85)
    b = rect(0, 0, W, H, 'url(#sky)')
    b += skyline(rng, 470, '#262b36', None, 0, 60, 160)
    b += '<circle cx="640" cy="250" r="330" fill="url(#alarm)"/>'
    b += rect(300, 300, 680, 300, '#4a4f5a') + rect(300, 300, 680, 24, '#6b717d')
    for i in range(8):
        b += rect(330 + i * 80, 350, 52, 70, '#9aa0aa' if i % 3 else '#ffd27f', 'opacity="0.85"')
        b += rect(330 + i * 80, 450, 52, 70, '#343a48')
    b += rect(580, 500, 120, 100, '#262b36') + rect(560, 470, 160, 22, '#2f4d6e')
    b += rect(620, 266, 40, 34, '#6b717d') + '<circle cx="640" cy="258" r="22" fill="#c0392b" stroke="#14161b" stroke-width="3"/>'
    b += '<path d="M600 220 L560 170 M680 220 L720 170 M640 212 L640 150" stroke="#c0392b" stroke-width="8" stroke-linecap="round"/>'
    b += rect(0, 600, W, 120, '#262b36')
    for x in range(0, W, 40):
        b += rect(x, 560, 6, 60, '#6b717d')
    b += rect(0, 566, W, 5, '#6b717d') + rect(0, 590, W, 5, '#6b717d')
    return svg(b, defs=defs)


def panel_news(rng):
    defs = radial('glow', '#9aa0aa', 0.5)
    b = rect(0, 0, W, H, '#1a1d24')
    b += '<ellipse cx="640" cy="330" rx="560" ry="330" fill="url(#glow)"/>'
    b += rect(0, 560, W, 160, '#5b3a29') + rect(0, 560, W, 10, '#8a5a3c')
    b += f'<rect x="300" y="110" width="680" height="420" rx="18" fill="#262b36" stroke="{OUTLINE}" stroke-width="6"/>'
    b += rect(330, 140, 620, 360, '#2f4d6e')
    b += skyline(rng, 430, '#343a48', None, 0, 40, 130, x0=330, x1=930)
    b += person(560, 470, 1.2, body='#7a2e2e')
    b += rect(330, 420, 620, 56, '#c0392b') + rect(330, 476, 620, 24, '#e8e4da')
    b += '<path d="M360 462 L384 428 L408 462 Z" fill="#ffd27f" stroke="#14161b" stroke-width="3"/>'
    for i in range(7):
        b += rect(430 + i * 70, 436, 50, 10, '#e8e4da') + rect(430 + i * 70, 452, 36, 8, '#e8e4da')
    b += rect(610, 530, 60, 40, '#262b36') + rect(560, 566, 160, 10, '#262b36')
    return svg(b, defs=defs)


def panel_hospital(rng):
    defs = grad('wall', [(0, '#9aa0aa'), (1, '#6b717d')])
    b = rect(0, 0, W, H, 'url(#wall)')
    b += '<path d="M0 560 L1280 560 L1280 720 L0 720 Z" fill="#4a4f5a"/>'
    for i in range(6):
        b += rect(60 + i * 220, 60, 120, 26, '#ffe9b0', 'opacity="0.9"')
    b += rect(1090, 150, 110, 110, '#e8e4da') + rect(1130, 165, 30, 80, '#c0392b') + rect(1105, 190, 80, 30, '#c0392b')
    for i in range(4):
        x = 40 + i * 300
        b += f'<g stroke="{OUTLINE}" stroke-width="3">'
        b += rect(x, 470, 240, 30, '#e8e4da') + rect(x, 500, 10, 70, '#6b717d') + rect(x + 230, 500, 10, 70, '#6b717d')
        b += rect(x, 430, 60, 40, '#e8e4da')
        b += f'<ellipse cx="{x + 40}" cy="440" rx="22" ry="18" fill="#d9a77c"/>'
        b += f'<path d="M{x + 60} 450 Q{x + 150} 420 {x + 236} 452 L{x + 236} 472 L{x + 60} 472 Z" fill="#8b7d57"/>'
        b += '</g>'
        b += f'<path d="M{x + 34} 420 q6 -12 12 0" stroke="#c0392b" stroke-width="3" fill="none"/>'
    b += person(1150, 600, 1.0, body='#e8e4da')
    return svg(b, defs=defs)


def panel_dusk(rng):
    defs = grad('sky', [(0, '#262b36'), (0.6, '#7a2e2e'), (1, '#b07d4f')])
    b = rect(0, 0, W, H, 'url(#sky)')
    b += skyline(rng, 560, '#262b36', '#ffd27f', 0, 140, 380, 0.08)
    b += rect(0, 560, W, 160, '#343a48') + rect(0, 600, W, 6, '#6b717d')
    b += person(420, 640, 1.05, body='#8b7d57', run=True, face=-1)
    b += zombie(560, 650, 1.1, face=-1)
    b += person(820, 650, 1.0, body='#2f4d6e')
    b += zombie(700, 645, 1.1, face=1, cloth='#7a2e2e')
    b += zombie(1040, 640, 1.0, face=-1)
    b += '<circle cx="780" cy="520" r="10" fill="#8c1c13"/><circle cx="800" cy="560" r="6" fill="#8c1c13"/>'
    return svg(b, defs=defs)


def panel_horde(rng):
    defs = grad('sky', [(0, '#1a1d24'), (1, '#4a4f5a')])
    b = rect(0, 0, W, H, 'url(#sky)')
    b += skyline(rng, 430, '#262b36', '#ffd27f', 0, 100, 300, 0.05)
    b += rect(0, 430, W, 290, '#343a48')
    rows = [(470, 0.45, '#5e7a4f'), (540, 0.65, '#5e7a4f'), (640, 0.9, '#7d9a6a'), (740, 1.2, '#7d9a6a')]
    for y, s, skin in rows:
        for i in range(int(9 / s)):
            x = rng.randint(-40, W + 40)
            b += zombie(x, y, s, face=1 if rng.random() < 0.6 else -1, skin=skin,
                        cloth=rng.choice(['#3d4a3a', '#7a2e2e', '#2f4d6e', '#8b7d57']))
    return svg(b, defs=defs)


def panel_army(rng):
    defs = grad('sky', [(0, '#1a1d24'), (1, '#262b36')]) + radial('beam', '#ffe9b0', 0.5)
    b = rect(0, 0, W, H, 'url(#sky)')
    b += '<path d="M200 560 L40 0 L300 0 Z" fill="#ffe9b0" opacity="0.18"/><path d="M1080 560 L980 0 L1240 0 Z" fill="#ffe9b0" opacity="0.18"/>'
    b += skyline(rng, 480, '#343a48', None, 0, 80, 220)
    b += rect(0, 480, W, 240, '#4a4f5a')
    b += f'<g stroke="{OUTLINE}" stroke-width="3"><rect x="740" y="380" width="380" height="150" fill="#3d4a3a"/>'
    b += '<rect x="1120" y="420" width="110" height="110" fill="#3d4a3a"/><rect x="1140" y="435" width="60" height="40" fill="#9aa0aa"/>'
    b += '<circle cx="820" cy="540" r="34" fill="#262b36"/><circle cx="1040" cy="540" r="34" fill="#262b36"/><circle cx="1170" cy="540" r="34" fill="#262b36"/></g>'
    for i in range(10):
        x = 40 + i * 120
        b += f'<path d="M{x} 600 L{x + 60} 520 L{x + 120} 600 Z" fill="#8a5a3c" stroke="{OUTLINE}" stroke-width="3"/>'
        b += rect(x + 10, 556, 100, 12, '#e0a030')
    for x in (250, 420, 600):
        b += person(x, 620, 1.0, body='#3d4a3a', skin='#b07a55')
        b += f'<rect x="{x + 10}" y="{620 - 130}" width="70" height="10" fill="#262b36" stroke="{OUTLINE}" stroke-width="2"/>'
    return svg(b, defs=defs)


def panel_chaos(rng):
    defs = radial('fire', '#e0a030', 0.9) + grad('smoke', [(0, '#1a1d24'), (1, '#4a4f5a')])
    b = rect(0, 0, W, H, 'url(#smoke)')
    b += skyline(rng, 520, '#262b36', None, 0, 120, 320)
    b += rect(0, 520, W, 200, '#343a48')
    b += '<circle cx="420" cy="500" r="260" fill="url(#fire)"/>'
    b += f'<g stroke="{OUTLINE}" stroke-width="3"><path d="M240 560 L300 480 L520 480 L600 560 L600 610 L240 610 Z" fill="#7a2e2e"/>'
    b += '<circle cx="310" cy="612" r="30" fill="#262b36"/><circle cx="530" cy="612" r="30" fill="#262b36"/></g>'
    for i in range(9):
        x = 280 + i * 35
        b += f'<path d="M{x} 490 Q{x - 20} {420 - i % 3 * 30} {x + 10} {360 - i % 4 * 20} Q{x + 30} {430} {x + 20} 490 Z" fill="{"#e0a030" if i % 2 else "#c0392b"}"/>'
    b += f'<g transform="translate(900,200) rotate(-12)" stroke="{OUTLINE}" stroke-width="5"><rect x="0" y="0" width="180" height="320" rx="22" fill="#262b36"/>'
    b += '<rect x="16" y="30" width="148" height="250" fill="#343a48"/>'
    b += '<path d="M40 240 L40 220 M70 240 L70 200 M100 240 L100 180 M130 240 L130 160" stroke="#6b717d" stroke-width="12"/>'
    b += '<path d="M40 150 L140 250 M140 150 L40 250" stroke="#d64541" stroke-width="12"/>'
    b += '<path d="M30 60 L90 140 L60 170 L120 260" stroke="#9aa0aa" stroke-width="3" fill="none"/></g>'
    return svg(b, defs=defs)


def panel_run(rng):
    defs = grad('sky', [(0, '#1a1d24'), (1, '#343a48')])
    b = rect(0, 0, W, H, 'url(#sky)')
    b += skyline(rng, 520, '#262b36', None, 0, 80, 240)
    b += f'<g stroke="{OUTLINE}" stroke-width="4"><rect x="880" y="90" width="360" height="540" fill="#4a4f5a"/>'
    for r in range(5):
        for c in range(4):
            broken = (r + c) % 3 == 0
            b += rect(905 + c * 85, 120 + r * 95, 55, 60, '#14161b' if broken else '#343a48')
    b += '<rect x="1010" y="520" width="100" height="110" fill="#262b36"/></g>'
    b += rect(0, 620, W, 100, '#343a48') + rect(0, 660, W, 8, '#6b717d')
    b += person(700, 640, 1.1, body='#2f4d6e', run=True)
    for i, x in enumerate((330, 200, 80)):
        b += zombie(x, 640 + i * 6, 1.0 - i * 0.08, face=1)
    return svg(b, defs=defs)


def panel_hide(rng):
    defs = radial('gap', '#ffe9b0', 0.7)
    b = rect(0, 0, W, H, '#14161b')
    b += '<ellipse cx="640" cy="360" rx="360" ry="300" fill="url(#gap)" opacity="0.35"/>'
    b += f'<g stroke="{OUTLINE}" stroke-width="5"><rect x="470" y="110" width="340" height="500" fill="#5b3a29"/>'
    b += '<rect x="500" y="140" width="280" height="200" fill="#8a5a3c"/><rect x="500" y="370" width="280" height="210" fill="#8a5a3c"/></g>'
    b += '<path d="M560 150 L600 260 L580 330 L640 420" stroke="#ffe9b0" stroke-width="6" fill="none"/>'
    b += '<path d="M720 380 L690 460 L730 540" stroke="#ffe9b0" stroke-width="5" fill="none"/>'
    b += rect(470, 600, 340, 12, '#ffe9b0', 'opacity="0.8"')
    b += f'<path d="M430 300 L380 280 M850 300 L900 270 M430 420 L370 430 M850 440 L910 450" stroke="#9aa0aa" stroke-width="6" stroke-linecap="round"/>'
    b += rect(0, 612, W, 108, '#262b36')
    b += (f'<g transform="translate(1000,640)" stroke="{OUTLINE}" stroke-width="3"><path d="M-60 0 L-50 -70 L20 -90 L40 -30 L30 0 Z" fill="#2f4d6e"/>'
          '<circle cx="-40" cy="-96" r="18" fill="#d9a77c"/><path d="M-56 -80 L-70 -30 L-50 -30 Z" fill="#2f4d6e"/></g>')
    return svg(b, defs=defs)


def panel_wake(rng):
    defs = grad('out', [(0, '#4a4f5a'), (1, '#9aa0aa')]) + '<clipPath id="pane"><rect x="260" y="90" width="760" height="440"/></clipPath>'
    b = rect(0, 0, W, H, '#262b36')
    b += rect(260, 90, 760, 440, 'url(#out)')
    b += '<g clip-path="url(#pane)">'
    b += skyline(rng, 530, '#6b717d', None, 0, 100, 300, x0=260, x1=1020)
    b += skyline(rng, 530, '#4a4f5a', None, 0, 40, 160, x0=260, x1=1020)
    for x, y in ((420, 200), (760, 240), (620, 160)):
        b += f'<path d="M{x} 530 Q{x - 30} {y + 120} {x + 10} {y} Q{x + 50} {y + 120} {x + 30} 530 Z" fill="#343a48" opacity="0.7"/>'
    b += '</g>'
    b += f'<g stroke="{OUTLINE}" stroke-width="6" fill="none"><rect x="260" y="90" width="760" height="440"/><path d="M640 90 L640 530 M260 310 L1020 310"/></g>'
    b += '<path d="M300 90 L360 200 L330 260" stroke="#e8e4da" stroke-width="3" fill="none"/>'
    b += rect(0, 600, W, 120, '#343a48')
    b += person(640, 660, 1.6, body='#2f4d6e', face=-1)
    return svg(b, defs=defs)


PANELS = [
    # name, draw, start, end, fadeIn, fadeOut, from (x, y, zoom), to
    ('Panel01_Morning', panel_morning, 0.0, 8.6, 1.5, 1.0, (0.40, 0.55, 1.12), (0.60, 0.55, 1.04)),
    ('Panel02_Lab', panel_lab, 8.0, 19.2, 1.0, 1.0, (0.5, 0.55, 1.0), (0.5, 0.40, 1.35)),
    ('Panel03_News', panel_news, 18.6, 22.4, 0.8, 0.5, (0.5, 0.45, 1.0), (0.5, 0.55, 1.25)),
    ('Panel04_Hospital', panel_hospital, 22.1, 27.8, 0.5, 0.8, (0.30, 0.6, 1.3), (0.70, 0.6, 1.3)),
    ('Panel05_Dusk', panel_dusk, 27.2, 32.4, 0.8, 0.6, (0.45, 0.6, 1.1), (0.55, 0.7, 1.4)),
    ('Panel06_Horde', panel_horde, 31.9, 38.0, 0.6, 0.8, (0.5, 0.5, 1.35), (0.5, 0.6, 1.0)),
    ('Panel07_Army', panel_army, 37.4, 44.4, 0.8, 0.6, (0.25, 0.6, 1.3), (0.65, 0.6, 1.1)),
    ('Panel08_Chaos', panel_chaos, 43.9, 49.4, 0.6, 0.5, (0.35, 0.6, 1.2), (0.65, 0.4, 1.3)),
    ('Panel09_Run', panel_run, 49.0, 55.4, 0.5, 0.6, (0.30, 0.7, 1.25), (0.80, 0.6, 1.1)),
    ('Panel10_Hide', panel_hide, 54.9, 62.5, 0.6, 1.6, (0.5, 0.5, 1.0), (0.5, 0.5, 1.4)),
    ('Panel11_Wake', panel_wake, 64.4, 74.5, 2.5, 2.0, (0.5, 0.45, 1.3), (0.5, 0.5, 1.0)),
]


def film():
    rng = random.Random(7)
    panels = []
    for name, draw, start, end, fin, fout, a, b in PANELS:
        write(f'CG/Panels/{name}.svg', draw(rng))
        panels.append({"image": f"CG/Panels/{name}", "start": start, "end": end, "fadeIn": fin, "fadeOut": fout,
                       "from": {"x": a[0], "y": a[1], "zoom": a[2]}, "to": {"x": b[0], "y": b[1], "zoom": b[2]}})
    clip = {"length": 74.5, "background": "#000000", "panels": panels}
    write('CG/StartGameCG.video', json.dumps(clip, indent=1) + '\n')


def score():
    # 64 beats a minute, 4 beats a bar: 20 bars are 75 s, the film's length.
    # A slow minor pad under a piano line; strings and low drums swell through
    # the outbreak (bars 6-15) and fall away for the waking.
    chords = ['A2 E3 A3 C4', 'F2 C3 F3 A3', 'C3 G3 C4 E4', 'G2 D3 G3 B3']
    pad = {"bars": 1, "notes": []}
    patterns = {}
    for i, ch in enumerate(chords):
        patterns["P%d" % i] = {"bars": 1, "notes": [[0, ch.split(), 4, 58]]}
    pad_seq = [f"P{i % 4}" for i in range(20)]
    melody_notes = {
        "M0": [[0, "E5", 1.5, 62], [1.5, "D5", 0.5, 56], [2, "C5", 2, 60]],
        "M1": [[0, "A4", 1, 58], [1, "C5", 1, 60], [2, "F5", 2, 64]],
        "M2": [[0, "E5", 1, 62], [1, "G5", 1, 64], [2, "E5", 1, 60], [3, "C5", 1, 56]],
        "M3": [[0, "D5", 2, 60], [2, "B4", 2, 56]],
    }
    mel_seq = ["-", "-", "M0", "M1", "M2", "M3", "M0", "M1", "M2", "M3", "M0", "M1", "M2", "M3", "-", "-", "M0", "M1", "M2", "M3"]
    string_notes = {"S%d" % i: {"bars": 1, "notes": [[0, [n for n in ch.split()[1:]], 4, 70]]} for i, ch in enumerate(chords)}
    str_seq = ["-"] * 5 + [f"S{i % 4}" for i in range(5, 15)] + ["-"] * 5
    drum = {"D": {"bars": 1, "notes": [[0, 36, 1, 96], [2, 36, 0.5, 80], [2.5, 36, 0.5, 84], [3, 41, 1, 70]]}}
    drum_seq = ["-"] * 6 + ["D"] * 9 + ["-"] * 5
    tracks = [
        {"program": 89, "channel": 0, "volume": 86, "pan": 64, "reverb": 70, "patterns": patterns, "sequence": pad_seq},
        {"program": 0, "channel": 1, "volume": 92, "pan": 70, "reverb": 60,
         "patterns": {k: {"bars": 1, "notes": v} for k, v in melody_notes.items()}, "sequence": mel_seq},
        {"program": 48, "channel": 2, "volume": 80, "pan": 50, "reverb": 60, "patterns": string_notes, "sequence": str_seq},
        {"program": 0, "channel": 9, "volume": 84, "pan": 64, "reverb": 30, "patterns": drum, "sequence": drum_seq},
    ]
    write('CG/StartGameCG_s.score.json', json.dumps({"tempo": 64, "beatsPerBar": 4, "tracks": tracks}, indent=1) + '\n')


def airport_art():
    rng = random.Random(11)
    # Terminal, tower and the waiting plane: one 2400x600 picture, 24 x 6
    # units, standing on its bottom edge (the ground).
    w, h = 2400, 600
    b = skyline(rng, 600, '#262b36', None, 0, 160, 300, x0=0, x1=w)
    b += rect(300, 320, 1500, 280, '#4a4f5a') + rect(300, 310, 1500, 22, '#6b717d')
    for i in range(24):
        b += rect(330 + i * 61, 360, 44, 150, '#343a48' if i % 5 else '#ffd27f', 'opacity="0.9"')
    b += rect(300, 530, 1500, 70, '#343a48')
    for i in range(6):
        b += rect(380 + i * 240, 540, 120, 60, '#262b36')
    b += rect(1960, 200, 70, 400, '#6b717d') + '<path d="M1910 200 L2080 200 L2060 150 L1930 150 Z" fill="#4a4f5a"/>'
    b += rect(1930, 160, 130, 30, '#ffd27f', 'opacity="0.85"')
    # The plane, nose right, on its wheels, with the stairs at its door.
    b += (f'<g transform="translate(820,540)" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round">'
          '<path d="M60 0 L60 60 M560 0 L560 60" stroke-width="8"/>'
          '<circle cx="60" cy="48" r="12" fill="#262b36"/><circle cx="560" cy="48" r="12" fill="#262b36"/>'
          '<path d="M0 0 L620 0 Q700 0 720 -40 Q700 -80 620 -80 L40 -80 L0 -40 Z" fill="#9aa0aa"/>'
          '<path d="M40 -80 L-20 -190 L40 -190 L140 -80 Z" fill="#6b717d"/>'
          '<path d="M260 -20 L480 -20 L520 -2 L300 -2 Z" fill="#6b717d"/>'
          '<rect x="330" y="0" width="110" height="34" rx="14" fill="#6b717d"/>'
          '<rect x="90" y="-62" width="470" height="14" fill="#2f4d6e"/>'
          '<path d="M660 -60 L700 -60 L706 -44 L660 -44 Z" fill="#262b36"/>'
          '<rect x="590" y="-74" width="36" height="62" fill="#e0a030"/>'
          '<path d="M600 -12 L520 60 L560 60 L626 -12 Z" fill="#8a5a3c"/></g>')
    write('Img/Airport/Terminal.svg', svg(b, w, h))
    write('Img/Airport/Terminal.sprite.json', json.dumps({"pivot": [0, 0], "pixelsPerUnit": 100}) + '\n')
    # Tarmac, tiled: 400x200.
    t = rect(0, 0, 400, 200, '#4a4f5a') + rect(0, 0, 400, 10, '#6b717d')
    t += rect(40, 96, 120, 10, '#e0a030') + rect(240, 96, 120, 10, '#e0a030')
    t += '<circle cx="330" cy="160" r="14" fill="#343a48"/><circle cx="90" cy="40" r="8" fill="#343a48"/>'
    write('Img/Airport/Tarmac.svg', svg(t, 400, 200))
    write('Img/Airport/Tarmac.sprite.json', json.dumps({"pivot": [0, 0], "pixelsPerUnit": 100}) + '\n')
    # A barricade of crates and sandbags, 240x140.
    c = f'<g stroke="{OUTLINE}" stroke-width="3">'
    c += rect(10, 50, 90, 86, '#8a5a3c') + rect(100, 80, 70, 56, '#b07d4f') + rect(40, 10, 60, 40, '#8a5a3c')
    for i in range(4):
        c += f'<ellipse cx="{190 + (i % 2) * 20}" cy="{124 - i * 22}" rx="36" ry="14" fill="#8b7d57"/>'
    c += '<path d="M20 60 L90 126 M90 60 L20 126" stroke="#5b3a29" stroke-width="6"/></g>'
    write('Img/Airport/Barricade.svg', svg(c, 240, 140))
    write('Img/Airport/Barricade.sprite.json', json.dumps({"pivot": [0.5, 0], "pixelsPerUnit": 100}) + '\n')


def story_art():
    rng = random.Random(5)
    defs = grad('sky', [(0, '#1a1d24'), (0.55, '#2f4d6e'), (0.85, '#b07d4f'), (1, '#ffd27f')])
    b = rect(0, 0, W, H, 'url(#sky)')
    for i in range(40):
        b += f'<circle cx="{rng.randint(0, W)}" cy="{rng.randint(0, 300)}" r="{rng.choice([1, 1.5, 2])}" fill="#e8e4da" opacity="0.7"/>'
    for i in range(6):
        y = 470 + i * 18
        b += f'<ellipse cx="{rng.randint(0, W)}" cy="{y}" rx="{rng.randint(200, 420)}" ry="26" fill="#9aa0aa" opacity="0.35"/>'
    b += skyline(rng, 720, '#262b36', '#ffd27f', 0, 40, 110, 0.12)
    b += (f'<g transform="translate(990,520) rotate(-12) scale(0.34)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round">'
          '<path d="M0 0 L620 0 Q700 0 720 -40 Q700 -80 620 -80 L40 -80 L0 -40 Z" fill="#9aa0aa"/>'
          '<path d="M40 -80 L-20 -190 L40 -190 L140 -80 Z" fill="#6b717d"/>'
          '<path d="M250 -30 L430 70 L490 70 L380 -30 Z" fill="#6b717d"/>'
          '<rect x="90" y="-62" width="520" height="14" fill="#2f4d6e"/></g>')
    write('Img/Story/Background.svg', svg(b, defs=defs))


def start_cg_scene():
    subtitle = ui.node('Subtitle', [ui.rt((1160, 80), (0, 26), (.5, 0), pivot=(.5, 0)),
                                    ui.txt('', 32, 'MiddleCenter'), {"type": "SubtitleTF"}])
    band = ui.node('SubtitleBand', [ui.rt((0, 120), (0, 0), (0, 0), (1, 0), pivot=(.5, 0)),
                                    ui.img(None, '#000000A0')])
    top = ui.node('TopBar', [ui.rt((0, 56), (0, 0), (0, 1), (1, 1), pivot=(.5, 1)), ui.img(None, '#000000')])
    film_node = ui.node('Film', [ui.fill(), {"type": "RectMask2D"}, {"type": "VideoPlayer"},
                                 {"type": "AudioPlayer", "output": "Music"},
                                 {"type": "LoadCGOnStart", "subTileTF": "Subtitle"}])
    root = {"name": "StartCGUI", "components": [{"type": "Canvas"}, {"type": "FinishCGScene"}],
            "children": [film_node, top, band, subtitle]}
    write('Prefab/Scene/StartCGScene.prefab', json.dumps(root) + '\n')


def story_scene():
    lines = []
    for i in range(1, 6):
        lines.append(ui.node(f'Msg_{i}', [ui.rt((1100, 48), (0, -(i - 1) * 54), (.5, 1), pivot=(.5, 1)),
                                          ui.txt('', 32, 'MiddleCenter')]))
    story = ui.node('Story', [ui.rt((1100, 270), (0, -104), (.5, 1), pivot=(.5, 1))], lines)
    survival = ui.node('SurvivalDayTF', [ui.rt((700, 70), (0, -62), (.5, .5)), ui.txt('', 48, 'MiddleCenter', rich=True)])
    top = ui.node('TopBar', [ui.rt((0, 84), (0, 0), (0, 1), (1, 1), pivot=(.5, 1)), ui.img('Img/UI/MovieBar', '#FFFFFFE0')], [
        ui.node('InputField', [ui.rt((520, 56), (0, 0), (.5, .5)), ui.img('Img/UI/InsetPanel', sliced=12, raycast=True),
                               {"type": "InputField", "textComponent": "TopBar/InputField/Text", "characterLimit": 16}],
                [ui.label('Text', ui.fill((16, 16, 4, 4)), size=30)]),
    ])
    box = ui.node('BoxGo', [ui.rt((520, 64), (0, -150), (.5, .5)), ui.img('Img/UI/RowFrame', sliced=12)],
                  [ui.label('MsgTF', ui.fill((16, 16, 4, 4)), size=30, color=ui.ACCENT)])
    share = ui.button('ShareBtn', ui.rt((220, 72), (-160, 90), (.5, 0)), text='', face='ButtonPlain')
    exit_btn = ui.button('ExitBtn', ui.rt((260, 76), (0, 70), (.5, 0)), key='Button_OK')
    background = ui.node('Background', [ui.fill(), ui.img('Img/Story/Background')])
    shade = ui.node('Shade', [ui.fill(), ui.img(None, '#00000060')])
    root = {"name": "StoryUI", "components": [{"type": "Canvas"}, {"type": "GameEndScene"}],
            "children": [background, shade, story, survival, top, box, share, exit_btn]}
    write('Prefab/Scene/StoryScene.prefab', json.dumps(root) + '\n')


def airport_scene():
    def sprite(name, pos, path, order, **kw):
        c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
        c.update(kw)
        return {"name": name, "position": list(pos), "components": [c]}

    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2.4, -10],
              "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": "#1a1d24"},
                             {"type": "CameraRig", "bounds": [-11.5, -1.2, 23, 8]}],
              "children": [sprite('Sky', (0, -7, 10), 'Img/Street/Sky', -300)]}
    backdrop = {"name": "Backdrop", "children": [
        sprite('Terminal', (-12, 0.3, 0), 'Img/Airport/Terminal', -200),
        sprite('Tarmac', (-40, -1.7, 0), 'Img/Airport/Tarmac', -20, drawMode="Tiled", size=[80, 2.0]),
        sprite('BarricadeLeft', (-9.6, 0.3, 0), 'Img/Airport/Barricade', -14),
        sprite('BarricadeRight', (9.6, 0.3, 0), 'Img/Airport/Barricade', -14),
        sprite('Lamp0', (-5, 0.3, 0), 'Img/Street/StreetLamp', -15),
        sprite('Lamp1', (5, 0.3, 0), 'Img/Street/StreetLamp', -15),
        # Tagged as the rooms' floors are, so that thrown bricks stop on it.
        {"name": "Ground", "layer": "PhysicStaicBlock", "tag": "Wall", "position": [0, -0.2, 0],
         "components": [{"type": "BoxCollider2D", "size": [40, 1.0]}]},
        {"name": "WallLeft", "layer": "PhysicStaicBlock", "tag": "Wall", "position": [-11.2, 2.5, 0],
         "components": [{"type": "BoxCollider2D", "size": [0.4, 6.0]}]},
        {"name": "WallRight", "layer": "PhysicStaicBlock", "tag": "Wall", "position": [11.2, 2.5, 0],
         "components": [{"type": "BoxCollider2D", "size": [0.4, 6.0]}]},
    ]}
    areas = {"name": "DropAreas", "children": [
        {"name": "Left", "position": [-9.0, 0.9, 0], "components": [{"type": "BoxCollider2D", "size": [3.0, 0.6], "isTrigger": True}]},
        {"name": "Right", "position": [9.0, 0.9, 0], "components": [{"type": "BoxCollider2D", "size": [3.0, 0.6], "isTrigger": True}]},
    ]}
    root_children = [
        camera, backdrop, areas,
        {"name": "SceneRoot", "children": [{"name": "ActorRoot"}, {"name": "PlayerStart", "position": [-2.5, 0.3, 0]}]},
        {"name": "PlaneDoor", "position": [1.8, 1.0, 0], "components": [
            {"type": "BoxCollider2D", "size": [1.6, 2.0], "isTrigger": True},
            {"type": "AirportFinalTalkTrigger"}, {"type": "FinalFightHideTarget"}]},
        {"name": "SceneDestoryLogic", "components": [{"type": "SceneDestoryLogic"}]},
        {"name": "SceneInitLogic", "components": [{"type": "SceneInitLogic", "sceneRootTrans": "SceneRoot",
                                                   "playerStartPos": "SceneRoot/PlayerStart", "sceneType": "FINAL_FIGHT"}]},
        {"name": "SurvivalClock", "components": [{"type": "GameSceneTickLogic"}]},
        {"name": "FinalFight", "components": [{"type": "FinalFightManger",
                                               "dropZombieAreas": {"0": "DropAreas/Left", "1": "DropAreas/Right"}},
                                              {"type": "AirportMissionFinishListener"}]},
    ]
    # Below the HUD's clock, which the airport shares with the buildings.
    countdown = ui.node('Countdown', [ui.rt((300, 80), (0, -112), (.5, 1), pivot=(.5, 1)),
                                      {"type": "FinalFightCountdownTimer", "wrap": "FightUI/Countdown/Wrap",
                                       "timerTF": "FightUI/Countdown/Wrap/TimerTF"}],
                        [ui.node('Wrap', [ui.fill(), ui.img('Img/UI/FlyMsgBg', '#FFFFFFE0', sliced=16)],
                                 [ui.label('TimerTF', ui.fill((8, 8, 4, 4)), text='180.00s', size=44, color=ui.ACCENT)])])
    cover = ui.node('FinishCover', [ui.fill(), ui.img(None, '#00000000'), {"type": "FinalFightFinishCover"}])
    fight_ui = {"name": "FightUI", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [countdown, cover]}
    root_children.append(fight_ui)
    root = {"name": "AirportScene", "children": root_children}
    write('Prefab/Scene/AirportScene.prefab', json.dumps(root) + '\n')


def tutorial_art():
    # The guide the tutorial's camera shows first: an older survivor waving,
    # 180 px (1.8 units) tall, feet at the bottom centre.
    body = person(60, 196, 1.0, body='#8b7d57', skin='#b07a55')
    wave = (f'<path d="M76 56 L112 14 L122 22 L88 66 Z" fill="#8b7d57" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="118" cy="14" r="9" fill="#b07a55" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M42 20 Q60 2 78 20 L84 24 L36 24 Z" fill="#5b3a29" stroke="{OUTLINE}" stroke-width="3"/>')
    write('Img/Tutorial/GuideNpc.svg', svg(body + wave, 140, 200))
    write('Img/Tutorial/GuideNpc.sprite.json', json.dumps({"pivot": [0.43, 0.02], "pixelsPerUnit": 100}) + '\n')


if __name__ == '__main__':
    film()
    score()
    airport_art()
    story_art()
    start_cg_scene()
    story_scene()
    airport_scene()
    tutorial_art()
