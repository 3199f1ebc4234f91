#!/usr/bin/env python3
"""Writes the SVG sources of the item, skill, buff and hero pictures.

Run from the repository root: python3 tools/art/item_icons.py
Each picture is drawn from a few flat shapes in the palette of ART.md (one
shade, one highlight, a 3 px dark outline). The output is committed; the
content build turns it into PNG files.
"""
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'Resources', 'Img')
OUT = '#14161b'

# palette
SKY, SHADOW, DUSK = '#1a1d24', '#262b36', '#343a48'
STEEL_D, STEEL, STEEL_L = '#4a4f5a', '#6b717d', '#9aa0aa'
WOOD_D, WOOD, WOOD_L = '#5b3a29', '#8a5a3c', '#b07d4f'
SKIN, SKIN_D, SKIN_DD = '#d9a77c', '#b07a55', '#7a5238'
BLOOD_D, BLOOD = '#8c1c13', '#c0392b'
BLUE, RED, KHAKI, OLIVE = '#2f4d6e', '#7a2e2e', '#8b7d57', '#3d4a3a'
WARM, WARM_L = '#ffd27f', '#ffe9b0'
ACCENT, TEXT, GOOD, DANGER = '#e0a030', '#e8e4da', '#5fae5a', '#d64541'
GREEN_D, GREEN, GREEN_L = '#3f7d3b', '#5fae5a', '#8fd07f'


def path(d, fill, stroke=True, extra=''):
    s = f' stroke="{OUT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' if stroke else ''
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def rect(x, y, w, h, fill, r=0, stroke=True, extra=''):
    s = f' stroke="{OUT}" stroke-width="3" stroke-linejoin="round"' if stroke else ''
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{s}{extra}/>'


def circle(cx, cy, r, fill, stroke=True, extra=''):
    s = f' stroke="{OUT}" stroke-width="3"' if stroke else ''
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=True, extra=''):
    s = f' stroke="{OUT}" stroke-width="3"' if stroke else ''
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}{extra}/>'


def line(d, color, width=3):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def rot(deg, body, cx=48, cy=48):
    return f'<g transform="rotate({deg} {cx} {cy})">{body}</g>'


def move(x, y, body, s=1):
    return f'<g transform="translate({x} {y}) scale({s})">{body}</g>'


def svg(body, size=96, title=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            f'  <!-- {title} -->\n  {body}\n</svg>\n')


# ----- materials ---------------------------------------------------------------

def plank():
    return rot(-30, rect(10, 36, 76, 24, WOOD, 3) + rect(13, 39, 70, 5, WOOD_L, 2, False)
               + line('M22 50 H44 M52 54 H76', WOOD_D, 2) + circle(18, 48, 2, OUT, False) + circle(78, 48, 2, OUT, False))


def nail(x, y, a):
    return rot(a, rect(x - 8, y - 28, 16, 6, STEEL_L, 2) + path(f'M{x-3} {y-22} H{x+3} V{y+18} L{x} {y+26} L{x-3} {y+18} Z', STEEL), x, y)


def nails():
    return nail(34, 50, -20) + nail(52, 46, 10) + nail(68, 54, 28)


def scrap_metal():
    return (path('M14 30 L40 18 L52 28 L78 20 L84 50 L70 76 L40 80 L20 66 Z', STEEL)
            + path('M20 34 L40 24 L50 32 L72 26', 'none', False, f' stroke="{STEEL_L}" stroke-width="4"')
            + circle(30, 60, 3, STEEL_D, False) + circle(64, 62, 3, STEEL_D, False) + circle(70, 36, 3, STEEL_D, False))


def cloth():
    return (path('M14 56 Q30 48 48 56 T82 56 L82 76 Q66 70 48 76 T14 76 Z', BLUE)
            + path('M18 34 Q34 26 50 34 T80 34 L80 56 Q64 50 48 56 T18 56 Z', RED)
            + line('M24 40 Q38 34 50 40', '#a04545', 3) + line('M22 62 Q36 56 48 62', '#44688f', 3))


def rope():
    return (circle(48, 50, 32, WOOD_L) + circle(48, 50, 22, WOOD, False) + circle(48, 50, 22, 'none')
            + circle(48, 50, 11, SHADOW) + line('M30 28 Q48 20 66 28', WARM_L, 3) + line('M76 62 Q84 80 70 88', WOOD_L, 5))


def duct_tape():
    return (path('M46 80 H90 V66 H46 Z', STEEL_L) + circle(46, 48, 32, STEEL) + circle(46, 48, 24, STEEL_D, False)
            + circle(46, 48, 24, 'none') + circle(46, 48, 13, '#c9b98a') + circle(46, 48, 8, SHADOW, False)
            + line('M58 72 V80 M66 70 V80 M74 70 V80 M82 70 V80', STEEL, 2)
            + path('M22 36 A28 28 0 0 1 46 20', 'none', False, f' stroke="{STEEL_L}" stroke-width="4" stroke-linecap="round"'))


def gear(cx=48, cy=48, r=30, teeth=8, fill=STEEL):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.78
        for da in (-0.18, 0.18):
            pts.append((cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)))
    d = 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + ' Z'
    return path(d, fill) + circle(cx, cy, r * 0.34, SHADOW)


def mechanical_parts():
    return gear(40, 44, 28) + gear(70, 70, 16, 6, STEEL_L) + line('M26 32 A18 18 0 0 1 40 24', STEEL_L, 4)


def gunpowder():
    return (path('M26 40 Q22 84 48 86 Q74 84 70 40 Z', KHAKI) + path('M30 40 L26 26 L70 26 L66 40 Z', '#a8996a')
            + line('M26 34 H70', WOOD_D, 4) + ellipse(48, 62, 14, 10, SHADOW, False)
            + circle(44, 60, 2, STEEL, False) + circle(52, 64, 2, STEEL, False) + circle(48, 58, 1.5, STEEL, False))


def electronic_parts():
    pins = ''.join(line(f'M{x} 22 V14 M{x} 74 V82', STEEL_L, 4) for x in (30, 42, 54, 66))
    return (pins + rect(18, 22, 60, 52, '#2e6b3a', 6) + rect(34, 34, 28, 28, SHADOW, 3)
            + line('M22 30 H30 M66 66 H74 M62 30 H74', WARM, 2) + circle(70, 40, 3, ACCENT, False))


def bottle(body, cap, label=None, hi='#ffffff'):
    s = (path('M38 14 H58 V30 Q70 36 70 50 V82 Q70 88 64 88 H32 Q26 88 26 82 V50 Q26 36 38 30 Z', body)
         + rect(38, 8, 20, 10, cap, 3))
    if label:
        s += rect(26, 52, 44, 20, label, 0)
    s += rect(32, 40, 6, 36, hi, 3, False, ' opacity="0.35"')
    return s


def glass_bottle():
    return bottle('#6f9aa8', STEEL, None)


def gasoline():
    return (path('M18 30 L34 16 H76 Q80 16 80 20 V84 Q80 88 76 88 H22 Q18 88 18 84 Z', BLOOD)
            + path('M58 16 V8 H70 V16', STEEL) + rect(28, 26, 40, 10, BLOOD_D, 3, False)
            + line('M28 50 L68 78 M68 50 L28 78', BLOOD_D, 5) + rect(22, 34, 6, 44, '#e06a5c', 3, False))


def leather():
    return (path('M20 24 Q30 30 40 20 Q54 28 66 18 Q72 30 82 30 Q76 50 84 66 Q70 68 66 82 Q50 74 38 84 Q32 70 16 70 Q22 50 14 40 Q22 34 20 24 Z', WOOD)
            + path('M30 36 Q48 30 66 34', 'none', False, f' stroke="{WOOD_L}" stroke-width="4"')
            + line('M28 50 Q48 56 70 48', WOOD_D, 2) + line('M30 62 Q48 66 66 62', WOOD_D, 2))


def bullet(x, y, w, h, case='#c9a13b', tip='#b87333'):
    return (rect(x, y + h * 0.35, w, h * 0.65, case, 2) + path(f'M{x} {y+h*0.35} Q{x+w/2} {y-h*0.15} {x+w} {y+h*0.35} Z', tip)
            + rect(x + 2, y + h * 0.4, w * 0.25, h * 0.5, WARM_L, 1, False, ' opacity="0.6"'))


def pistol_rounds():
    return bullet(22, 34, 14, 40) + bullet(40, 28, 14, 40) + bullet(58, 36, 14, 40)


def shotgun_shells():
    def shell(x, y):
        return rect(x, y, 18, 34, BLOOD, 3) + rect(x, y + 34, 18, 12, '#c9a13b', 2) + rect(x + 3, y + 4, 4, 26, '#e06a5c', 2, False)
    return shell(20, 30) + shell(40, 22) + shell(60, 32)


def rifle_rounds():
    return bullet(24, 16, 12, 66) + bullet(42, 12, 12, 66) + bullet(60, 18, 12, 66)


def sniper_rounds():
    return rot(-20, bullet(30, 8, 14, 80, '#c9a13b', STEEL_D) + bullet(52, 8, 14, 80, '#c9a13b', STEEL_D))


def bolt(x):
    return (line(f'M{x} 84 V22', WOOD_L, 5) + path(f'M{x-6} 24 L{x} 8 L{x+6} 24 Z', STEEL_L)
            + path(f'M{x} 72 L{x-9} 86 L{x} 80 L{x+9} 86 Z', BLOOD))


def crossbow_bolts():
    return rot(-25, bolt(36) + bolt(50) + bolt(64))


def rocket():
    return rot(45, path('M40 70 V34 Q48 10 56 34 V70 Z', OLIVE) + path('M40 70 L30 84 H40 Z M56 70 L66 84 H56 Z', STEEL)
               + rect(40, 40, 16, 6, ACCENT, 0) + path('M44 70 L48 86 L52 70 Z', WARM) + rect(43, 30, 4, 34, '#5a6b57', 2, False))


def leafs(cx, cy, color=GREEN, hi=GREEN_L):
    return (path(f'M{cx} {cy} Q{cx-26} {cy-10} {cx-22} {cy-34} Q{cx-4} {cy-26} {cx} {cy} Z', color)
            + path(f'M{cx} {cy} Q{cx+26} {cy-14} {cx+20} {cy-38} Q{cx+2} {cy-28} {cx} {cy} Z', color)
            + path(f'M{cx} {cy} Q{cx-6} {cy-30} {cx+2} {cy-48} Q{cx+12} {cy-26} {cx} {cy} Z', hi))


def herbs():
    return line('M48 88 V50', GREEN_D, 5) + leafs(48, 58) + leafs(48, 82, GREEN_D, GREEN)


def rubbing_alcohol():
    return bottle('#dfe6ea', '#2f4d6e', '#3e7cb1') + line('M42 62 H54 M48 56 V68', '#ffffff', 4)


def plastic():
    return (path('M24 30 H56 L64 40 V84 H24 Z', '#3e9ac7') + path('M56 30 V40 H64', '#3e9ac7')
            + rect(30, 20, 18, 10, '#e06a5c', 2) + path('M60 60 L86 50 L84 78 L62 84 Z', ACCENT)
            + rect(30, 40, 6, 36, '#ffffff', 3, False, ' opacity="0.35"'))


def seeds():
    return (rect(22, 16, 52, 70, '#d8c79a', 4) + rect(22, 16, 52, 12, KHAKI, 4) + leafs(48, 66)
            + ellipse(34, 80, 4, 3, WOOD, False) + ellipse(62, 80, 4, 3, WOOD, False))


def sack(body, band, emblem):
    return (path('M22 34 Q16 86 48 88 Q80 86 74 34 Z', body) + path('M28 34 L22 18 Q48 26 74 18 L68 34 Z', band)
            + line('M26 34 H70', WOOD_D, 4) + emblem)


def fertilizer():
    return sack(GREEN_D, '#5b7a4f', leafs(48, 78, GREEN_L, WARM_L))


def battery():
    return (rect(26, 18, 44, 70, STEEL_D, 6) + rect(40, 10, 16, 10, STEEL_L, 2) + rect(26, 18, 44, 22, ACCENT, 6)
            + path('M50 48 L40 64 H48 L44 80 L58 60 H50 Z', WARM, False) + rect(30, 24, 6, 58, STEEL_L, 3, False, ' opacity="0.4"'))


def steel_pipe():
    return rot(-40, rect(10, 38, 76, 20, STEEL, 4) + rect(8, 34, 12, 28, STEEL_D, 3) + rect(76, 34, 12, 28, STEEL_D, 3)
               + rect(22, 41, 52, 5, STEEL_L, 2, False))


def spring():
    pts = ' '.join(f'L{30 if i % 2 else 66} {14 + i * 6}' for i in range(12))
    return line('M48 10 L66 14 ' + pts + ' L48 86', OUT, 9) + line('M48 10 L66 14 ' + pts + ' L48 86', STEEL_L, 4)


def flask(liquid):
    return (path('M40 12 H56 V36 L76 76 Q80 88 68 88 H28 Q16 88 20 76 L40 36 Z', '#cfe3e8')
            + path('M28 64 H68 L74 78 Q76 84 68 84 H28 Q20 84 22 78 Z', liquid, False)
            + path('M40 12 H56 V36 L76 76 Q80 88 68 88 H28 Q16 88 20 76 L40 36 Z', 'none')
            + circle(44, 74, 3, '#ffffff', False, ' opacity="0.6"') + circle(56, 68, 2, '#ffffff', False, ' opacity="0.6"'))


def chemicals():
    return flask('#7cd05a')


def raw_meat():
    return (path('M16 52 Q16 22 48 20 Q84 20 82 50 Q80 80 48 80 Q18 80 16 52 Z', BLOOD)
            + path('M26 50 Q28 32 48 30 Q70 32 70 50', 'none', False, f' stroke="#e08a7a" stroke-width="6" stroke-linecap="round"')
            + ellipse(56, 58, 8, 6, '#f0d0c0') + line('M30 62 Q40 70 52 68', BLOOD_D, 3))


def wheat(cx, cy):
    g = line(f'M{cx} {cy+14} V{cy-18}', WOOD_D, 3)
    for i in range(4):
        y = cy - 14 + i * 7
        g += ellipse(cx - 5, y, 4, 2.5, ACCENT, False) + ellipse(cx + 5, y, 4, 2.5, ACCENT, False)
    return g


def flour():
    return sack('#e8e4da', '#c9c2b0', wheat(48, 66))


def rice():
    grains = ''.join(ellipse(36 + (i % 4) * 8, 62 + (i // 4) * 8, 3, 1.8, '#ffffff', False) for i in range(8))
    return sack('#c9b98a', KHAKI, ellipse(48, 66, 18, 12, '#f2efe6') + grains)


def bean(cx, cy, a, c=WOOD_D, hi=WOOD):
    return rot(a, ellipse(cx, cy, 12, 16, c) + line(f'M{cx} {cy-12} Q{cx-5} {cy} {cx} {cy+12}', '#3a2419', 3)
               + ellipse(cx + 4, cy - 6, 3, 5, hi, False), cx, cy)


def coffee_beans():
    return bean(34, 56, -30) + bean(60, 44, 20) + bean(58, 72, 60) + bean(34, 30, 10)


# ----- equipment -----------------------------------------------------------------

def cap():
    return (path('M20 58 Q20 22 48 22 Q76 22 76 58 Z', BLUE) + path('M62 58 H92 Q90 66 76 66 H60 Z', '#24405e')
            + line('M48 22 V58', '#24405e', 3) + circle(48, 22, 4, BLUE) + path('M28 50 Q30 30 44 28', 'none', False, f' stroke="#4a6f96" stroke-width="5" stroke-linecap="round"')
            + rect(18, 56, 46, 8, '#24405e', 2))


def helmet(body, visor, hi, extra=''):
    return (path('M14 62 Q12 18 48 16 Q84 18 82 62 L78 76 H18 Z', body) + path('M30 44 H80 V62 Q64 70 30 62 Z', visor)
            + path('M22 48 Q22 26 44 22', 'none', False, f' stroke="{hi}" stroke-width="6" stroke-linecap="round"') + extra)


def moto_helmet():
    return helmet(BLOOD, SHADOW, '#e06a5c', line('M36 50 H70', STEEL, 2))


def riot_helmet():
    return helmet(SKY, '#7aa8c4', STEEL, rect(18, 72, 60, 8, STEEL_D, 3) + line('M44 16 V40', STEEL, 3))


def headlamp():
    return (path('M16 66 Q14 26 48 24 Q82 26 80 66 Z', ACCENT) + rect(14, 62, 68, 10, '#a87420', 4)
            + circle(48, 44, 12, WARM_L) + circle(48, 44, 6, '#ffffff', False)
            + path('M24 56 Q24 34 40 28', 'none', False, f' stroke="#f0c060" stroke-width="5" stroke-linecap="round"')
            + line('M62 38 L86 26 M62 48 L88 50', WARM, 3))


def shirt(body, shade, hood=False, collar=None, extra=''):
    s = path('M30 16 L16 24 L6 50 L20 56 L26 42 V86 H70 V42 L76 56 L90 50 L80 24 L66 16 Q48 26 30 16 Z', body)
    if hood:
        s += path('M30 16 Q48 2 66 16 Q48 30 30 16 Z', shade)
    if collar:
        s += path('M34 16 L48 36 L62 16', collar)
    s += path('M30 44 V82', 'none', False, f' stroke="{shade}" stroke-width="4"') + extra
    return s


def hoodie():
    return shirt('#5a6b57', OLIVE, True, None, rect(34, 60, 28, 14, OLIVE, 4) + line('M44 26 V40 M52 26 V40', TEXT, 2))


def leather_jacket():
    return shirt(SHADOW, '#1c2028', False, SKY, line('M48 36 V86', STEEL_L, 3) + rect(30, 58, 12, 4, STEEL, 1, False))


def kevlar_vest():
    return (path('M28 14 H40 L48 24 L56 14 H68 L74 30 V86 H22 V30 Z', OLIVE)
            + rect(28, 40, 40, 16, '#2d382c', 3) + rect(28, 62, 40, 16, '#2d382c', 3) + rect(40, 24, 16, 10, KHAKI, 2)
            + line('M24 34 V80', '#5a6b57', 3))


def riot_armor():
    return (path('M26 14 H70 L80 28 V60 Q80 82 48 90 Q16 82 16 60 V28 Z', SKY)
            + path('M30 24 H66 L70 34 V58 Q70 74 48 80 Q26 74 26 58 V34 Z', STEEL_D)
            + path('M10 30 L20 22 V50 L10 54 Z M86 30 L76 22 V50 L86 54 Z', STEEL)
            + line('M48 30 V74 M32 46 H64', STEEL_L, 3))


def backpack(body, flap, scale=1.0, pocket=True):
    b = (path('M26 26 Q26 14 48 14 Q70 14 70 26 V82 Q70 88 64 88 H32 Q26 88 26 82 Z', body)
         + path('M26 30 Q48 42 70 30 V46 Q48 54 26 46 Z', flap) + line('M40 14 Q48 4 56 14', OUT, 5))
    if pocket:
        b += rect(34, 58, 28, 22, flap, 4)
    b += rect(30, 20, 5, 56, '#ffffff', 2, False, ' opacity="0.2"')
    return move(48 - 48 * scale, 52 - 52 * scale, b, scale)


def school_backpack():
    return backpack(BLOOD, '#e06a5c', 0.85)


def hiking_backpack():
    return backpack(BLUE, '#4a6f96', 0.95) + rect(22, 78, 52, 10, WOOD_L, 4)


def military_rucksack():
    return backpack(OLIVE, '#5a6b57', 1.05) + rect(14, 40, 12, 34, '#2d382c', 3) + rect(70, 40, 12, 34, '#2d382c', 3)


def fanny_pack():
    return (line('M6 46 Q48 30 90 46', OUT, 9) + line('M6 46 Q48 30 90 46', SHADOW, 5)
            + path('M20 46 Q48 36 76 46 L72 74 Q48 82 24 74 Z', '#7a4a8c') + line('M26 56 Q48 50 70 56', ACCENT, 3)
            + rect(44, 60, 8, 6, STEEL_L, 1))


# ----- throwables ------------------------------------------------------------------

def grenade():
    return (ellipse(46, 58, 24, 28, OLIVE) + line('M24 56 H68 M30 44 H62 M30 70 H62', '#2d382c', 3)
            + rect(38, 22, 18, 12, STEEL, 2) + circle(66, 22, 8, 'none') + path('M56 26 L74 38 L72 44 L54 32 Z', STEEL_L)
            + ellipse(36, 50, 5, 8, '#5a6b57', False))


def molotov():
    flame = (path('M48 22 Q34 14 40 2 Q44 10 48 4 Q52 10 58 2 Q64 14 48 22 Z', ACCENT)
             + path('M48 20 Q42 14 46 8 Q48 12 50 8 Q54 14 48 20 Z', WARM_L, False))
    return move(5, 14, bottle('#4f7a3a', WOOD, None) + rect(38, 4, 20, 10, TEXT, 2), 0.9) + flame


def glow_stick():
    return rot(35, rect(40, 10, 16, 76, '#7cff6a', 8) + rect(40, 10, 16, 12, STEEL, 4) + rect(44, 24, 5, 54, '#d8ffd0', 2, False)
               + circle(48, 48, 30, '#7cff6a', False, ' opacity="0.15"'))


def spike_trap():
    spikes = ''.join(path(f'M{x} 66 L{x+6} 34 L{x+12} 66 Z', STEEL_L) for x in (16, 30, 44, 58, 72))
    return rect(10, 64, 76, 16, WOOD, 3) + spikes + line('M14 72 H82', WOOD_D, 2)


def barricade():
    return (rect(12, 30, 72, 14, WOOD_L, 2) + rect(12, 54, 72, 14, WOOD, 2) + line('M22 22 L30 84 M74 22 L66 84', WOOD_D, 8)
            + line('M22 22 L30 84 M74 22 L66 84', WOOD, 4) + circle(24, 37, 2, OUT, False) + circle(72, 61, 2, OUT, False))


def pipe_bomb():
    return rot(-30, rect(18, 34, 60, 28, STEEL, 6) + rect(12, 30, 12, 36, STEEL_D, 3) + rect(72, 30, 12, 36, STEEL_D, 3)
               + rect(30, 38, 36, 6, STEEL_L, 2, False) + line('M84 48 Q94 40 90 30', WOOD_L, 3) + circle(90, 28, 4, WARM, False)
               + line('M40 34 V62 M56 34 V62', BLOOD, 3))


# ----- weapons (drawn on a diagonal) -------------------------------------------------------

def diag(body):
    return rot(-45, body)


def knife():
    return diag(rect(14, 42, 30, 12, OUT, 4) + rect(16, 44, 26, 8, WOOD_D, 3, False) + rect(42, 40, 6, 16, STEEL_D, 2)
                + path('M48 40 H84 Q78 52 48 56 Z', STEEL_L) + line('M52 44 H78', '#ffffff', 2))


def bat(spikes=False):
    b = path('M8 46 L14 44 Q60 36 88 38 Q92 48 88 58 Q60 60 14 52 L8 50 Z', WOOD_L) + rect(6, 42, 22, 12, '#3a2419', 3)
    b += line('M32 45 Q60 41 84 42', '#d9ae7d', 3)
    if spikes:
        b += ''.join(line(f'M{x} {y1} L{x+2} {y2}', STEEL_L, 4) for x, y1, y2 in ((56, 40, 30), (68, 39, 28), (80, 38, 28), (62, 57, 68), (76, 58, 69)))
    return diag(b)


def crowbar():
    return diag(line('M14 56 Q8 44 18 38 M18 38 L80 50 Q88 52 88 60', OUT, 11) + line('M14 56 Q8 44 18 38 M18 38 L80 50 Q88 52 88 60', BLOOD, 6)
                + line('M24 40 L70 49', '#e06a5c', 2))


def fire_axe():
    return diag(rect(8, 44, 80, 9, BLOOD, 3) + path('M62 48 L72 22 Q86 30 88 48 Q86 66 72 74 Z', STEEL_L)
                + path('M62 48 L56 36 L56 60 Z', STEEL) + line('M76 30 Q84 40 84 48', '#ffffff', 2))


def machete():
    return diag(rect(8, 44, 24, 10, '#3a2419', 3) + path('M32 42 H82 Q92 44 88 54 L36 58 L32 54 Z', STEEL_L)
                + line('M38 46 H80', '#ffffff', 2) + circle(16, 49, 2, STEEL_L, False))


def katana():
    return diag(rect(6, 45, 26, 8, SHADOW, 3) + line('M10 47 L14 51 M18 47 L22 51 M26 47 L30 51', TEXT, 2)
                + ellipse(34, 49, 4, 9, ACCENT) + path('M38 46 Q70 42 92 34 Q76 48 38 52 Z', STEEL_L) + line('M42 48 Q68 45 86 38', '#ffffff', 1.5))


def sledgehammer():
    return diag(rect(8, 45, 62, 8, WOOD_L, 3) + rect(66, 28, 24, 42, STEEL_D, 4) + rect(70, 32, 6, 34, STEEL, 2, False))


def pistol():
    return (path('M14 30 H80 V46 H44 L40 50 L46 78 H28 L22 50 H14 Z', SHADOW) + rect(16, 32, 62, 6, STEEL, 2, False)
            + path('M40 50 Q46 62 52 50', 'none') + rect(28, 56, 12, 16, WOOD_D, 2, False))


def revolver():
    return (rect(44, 32, 42, 10, STEEL, 3) + ellipse(40, 44, 12, 12, STEEL_D) + circle(40, 44, 4, SHADOW, False)
            + path('M28 36 H44 V56 L36 58 L42 82 H24 L18 56 Z', WOOD) + path('M34 56 Q40 66 46 56', 'none')
            + rect(46, 34, 36, 3, STEEL_L, 1, False))


def long_gun(stock, body, barrel_len, extra=''):
    return diag(path(f'M6 44 L28 40 V58 L6 62 Z', stock) + rect(26, 40, 34, 14, body, 3)
                + rect(58, 42, barrel_len, 7, STEEL_D, 2) + path('M36 54 L34 66 H42 L44 54', body) + extra)


def shotgun():
    return long_gun(WOOD, SHADOW, 34, rect(60, 49, 22, 6, WOOD_L, 2))


def smg():
    return diag(rect(22, 38, 44, 16, SHADOW, 3) + rect(64, 42, 18, 6, STEEL_D, 2) + rect(34, 52, 10, 26, STEEL_D, 2)
                + path('M22 42 L8 44 V54 L22 52', STEEL) + path('M50 54 L48 64 H56 L58 54', SHADOW))


def assault_rifle():
    return long_gun(SHADOW, OLIVE, 30, rect(44, 52, 10, 22, SHADOW, 2) + rect(36, 34, 20, 6, STEEL_D, 2))


def sniper_rifle():
    return long_gun(WOOD, SHADOW, 36, rect(34, 30, 26, 9, SKY, 4) + circle(34, 34, 5, '#7aa8c4'))


def crossbow():
    return (path('M12 36 Q48 12 84 36', 'none', False, f' stroke="{OUT}" stroke-width="9" stroke-linecap="round"')
            + path('M12 36 Q48 12 84 36', 'none', False, f' stroke="{WOOD_D}" stroke-width="5" stroke-linecap="round"')
            + line('M12 36 L48 46 L84 36', TEXT, 2) + rect(42, 24, 12, 64, WOOD, 3) + line('M48 10 V40', STEEL_L, 3))


def rocket_launcher():
    return diag(rect(6, 38, 84, 20, OLIVE, 6) + rect(2, 36, 10, 24, '#2d382c', 3) + rect(84, 36, 10, 24, '#2d382c', 3)
                + rect(32, 56, 8, 18, SHADOW, 2) + rect(52, 56, 8, 14, SHADOW, 2) + rect(40, 28, 16, 10, STEEL_D, 3)
                + rect(12, 41, 70, 4, '#5a6b57', 2, False))


# ----- food and medicine --------------------------------------------------------------------

def can(label, emblem, h=56):
    top = 88 - h
    return (rect(24, top, 48, h, STEEL_L, 6) + rect(24, top + 10, 48, h - 20, label, 0)
            + ellipse(48, top, 24, 6, STEEL) + emblem + rect(28, top + 12, 5, h - 24, '#ffffff', 2, False, ' opacity="0.3"'))


def canned_beans():
    beans = ''.join(ellipse(x, y, 4, 3, '#b0552e') for x, y in ((40, 58), (50, 62), (58, 56), (46, 52), (54, 66)))
    return can('#d0a030', beans)


def bread():
    return (path('M12 60 Q10 34 48 32 Q86 34 84 60 Q84 72 72 72 H24 Q12 72 12 60 Z', WOOD_L)
            + line('M30 42 L38 56 M46 38 L52 54 M62 40 L66 54', '#8a5a3c', 4)
            + path('M18 54 Q22 40 40 38', 'none', False, f' stroke="#d9b383" stroke-width="4" stroke-linecap="round"'))


def chocolate():
    squares = ''.join(rect(30 + (i % 2) * 18, 30 + (i // 2) * 16, 14, 12, '#6b3b22', 2, False) for i in range(4))
    return rot(-15, rect(24, 20, 48, 62, '#4a2815', 4) + squares + path('M24 58 H72 V82 H24 Z', BLOOD) + line('M30 66 H66', ACCENT, 3))


def water_bottle():
    return bottle('#5ab0e0', '#2f4d6e', '#2f4d6e') + line('M34 62 Q48 56 62 62', '#ffffff', 3)


def energy_drink():
    return can('#2a2e36', path('M50 44 L40 62 H48 L44 78 L58 56 H50 L54 44 Z', '#7cff6a', False), 64)


def coffee():
    return (path('M22 34 H70 L64 86 H28 Z', '#e8e4da') + rect(18, 28, 56, 10, STEEL_D, 3) + rect(26, 50, 40, 18, WOOD, 0, False)
            + line('M38 22 Q34 14 40 8 M52 22 Q48 14 54 8', STEEL_L, 3) + path('M70 44 Q86 48 78 64 L66 66', 'none'))


def noodles():
    return (path('M16 38 H80 L70 86 H26 Z', BLOOD) + ellipse(48, 38, 32, 8, '#f2e6b8') + line('M30 36 Q40 30 48 38 Q56 30 66 36', '#d9c07a', 3)
            + rect(30, 54, 36, 16, '#ffffff', 3) + line('M64 14 L46 36 M72 18 L54 38', WOOD_L, 3))


def apple():
    return (path('M48 30 Q30 16 18 36 Q8 62 28 82 Q40 90 48 84 Q56 90 68 82 Q88 62 78 36 Q66 16 48 30 Z', BLOOD)
            + line('M48 30 Q46 18 52 10', WOOD_D, 4) + path('M52 20 Q64 8 72 16 Q62 26 52 20 Z', GREEN)
            + ellipse(32, 46, 5, 10, '#e06a5c', False))


def bandage():
    return (rect(14, 30, 50, 40, TEXT, 6) + ellipse(64, 50, 16, 20, TEXT) + ellipse(64, 50, 7, 9, '#c9c2b0')
            + path('M14 62 H4 V74 H30', TEXT) + line('M22 36 V64 M34 36 V64 M46 36 V64', '#c9c2b0', 2))


def first_aid_kit():
    return (rect(12, 30, 72, 52, TEXT, 8) + rect(36, 20, 24, 12, STEEL, 3) + rect(42, 40, 12, 34, BLOOD, 1, False)
            + rect(31, 51, 34, 12, BLOOD, 1, False) + line('M12 44 H84', '#c9c2b0', 2))


def painkillers():
    pills = ''.join(circle(32 + (i % 3) * 16, 34 + (i // 3) * 22, 6, '#ffffff') for i in range(6))
    return rot(-15, rect(18, 20, 60, 56, '#c0d0dc', 6) + pills + rect(18, 70, 60, 10, '#3e7cb1', 4))


def jar(content, lid):
    return (rect(22, 30, 52, 56, '#cfe3e8', 10) + rect(26, 44, 44, 38, content, 8, False) + rect(22, 30, 52, 56, 'none', 10)
            + rect(18, 18, 60, 14, lid, 4) + rect(28, 38, 6, 40, '#ffffff', 3, False, ' opacity="0.4"'))


def herbal_remedy():
    return jar('#6b8f3a', WOOD) + leafs(48, 78, GREEN_L, WARM_L)


def grilled_meat():
    return (path('M14 54 Q14 28 46 26 Q82 26 82 52 Q80 78 48 78 Q16 78 14 54 Z', '#8a4a2a')
            + line('M28 38 L42 66 M44 34 L58 66 M60 34 L70 56', '#3a2419', 5) + path('M70 28 L88 10', 'none', False, f' stroke="{TEXT}" stroke-width="6" stroke-linecap="round"')
            + ellipse(34, 40, 6, 4, '#b06a3a', False))


def bowl(food, decoration=''):
    return (path('M10 48 H86 Q84 82 48 84 Q12 82 10 48 Z', '#e8e4da') + ellipse(48, 48, 38, 10, food)
            + decoration + line('M18 58 Q48 70 78 58', '#c9c2b0', 3))


def vegetable_stew():
    bits = ellipse(36, 46, 6, 3, ACCENT, False) + ellipse(56, 48, 5, 3, GREEN, False) + ellipse(48, 44, 4, 3, BLOOD, False)
    return bowl('#a0522d', bits + line('M36 30 Q32 20 38 12 M56 30 Q52 20 58 12', STEEL_L, 3))


def fried_rice():
    bits = ''.join(ellipse(x, y, 3, 2, c, False) for x, y, c in ((36, 46, GREEN), (50, 44, BLOOD), (60, 48, ACCENT), (44, 50, GREEN)))
    return bowl('#f0d890', bits) + line('M62 40 L84 10 M70 42 L90 14', WOOD_L, 3)


def military_ration():
    return (rect(16, 20, 64, 64, OLIVE, 6) + rect(16, 20, 64, 14, '#2d382c', 6) + rect(28, 44, 40, 26, KHAKI, 3)
            + line('M34 52 H62 M34 60 H54', '#2d382c', 3) + line('M22 28 L30 24 M66 24 L74 28', STEEL_L, 2))


def tomato():
    return (circle(48, 54, 30, BLOOD) + path('M48 26 L40 18 L48 22 L56 16 L54 26 L64 24 L56 30 H40 L32 26 Z', GREEN)
            + ellipse(34, 46, 6, 9, '#e06a5c', False))


def potato():
    return (path('M18 56 Q14 30 42 28 Q72 22 80 46 Q86 72 56 78 Q22 84 18 56 Z', WOOD_L)
            + circle(36, 44, 2.5, WOOD_D, False) + circle(58, 40, 2.5, WOOD_D, False) + circle(62, 62, 2.5, WOOD_D, False)
            + circle(40, 64, 2.5, WOOD_D, False))


def corn():
    rows = ''.join(ellipse(42 + (i % 3) * 6, 22 + (i // 3) * 8, 3, 3.5, WARM, False) for i in range(18))
    return rot(-25, path('M48 12 Q64 20 60 66 Q56 82 48 84 Q40 82 36 66 Q32 20 48 12 Z', ACCENT) + rows
               + path('M36 56 Q20 72 32 90 Q40 80 46 70 Z', GREEN) + path('M60 56 Q76 72 64 90 Q56 80 50 70 Z', GREEN_D))


def baked_potato():
    return (path('M12 58 Q12 36 48 34 Q84 36 84 58 Q82 80 48 80 Q14 80 12 58 Z', STEEL_L)
            + path('M24 48 Q48 36 72 48 Q60 62 48 58 Q36 62 24 48 Z', WOOD_L) + rect(40, 40, 14, 10, '#ffe27a', 3)
            + line('M20 64 L28 70 M70 66 L76 60', STEEL, 2))


def canned_fish():
    fish = path('M30 62 Q44 50 58 62 Q44 74 30 62 Z M58 62 L68 54 V70 Z', STEEL_L)
    return (rect(12, 44, 72, 38, STEEL, 10) + rect(12, 50, 72, 26, '#3e7cb1', 0) + fish
            + ellipse(48, 44, 36, 7, STEEL_L) + path('M70 40 Q82 30 86 38', 'none'))


def sports_drink():
    return bottle('#3ec7b8', '#e8e4da', ACCENT) + path('M42 56 L52 56 L46 68 Z', '#ffffff', False)


def adrenaline():
    return rot(-40, rect(26, 40, 44, 16, '#e8e4da', 3) + rect(30, 43, 24, 10, BLOOD, 1, False) + rect(70, 44, 10, 8, STEEL, 2)
               + line('M80 48 H94', STEEL_L, 2) + rect(10, 38, 16, 20, STEEL_D, 3) + line('M4 48 H12', STEEL, 4))


def antibiotics():
    return (rect(26, 30, 44, 56, '#f0a040', 8) + rect(22, 14, 52, 18, TEXT, 4) + rect(26, 46, 44, 24, TEXT, 0)
            + rect(34, 52, 28, 12, '#3e7cb1', 6) + line('M48 52 V64', '#ffffff', 3) + rect(30, 34, 5, 46, '#ffffff', 2, False, ' opacity="0.3"'))


# ----- cases ------------------------------------------------------------------------------

def case(body, trim, emblem, handle=True, wood=False):
    s = ''
    if handle:
        s += path('M36 22 V12 H60 V22', 'none')
    s += rect(10, 22, 76, 62, body, 8) + rect(10, 22, 76, 14, trim, 8)
    if wood:
        s += line('M14 52 H82 M14 68 H82', WOOD_D, 2) + line('M14 36 L82 84 M82 36 L14 84', WOOD_D, 3)
    s += rect(42, 32, 12, 8, STEEL_L, 2) + emblem
    return s


def emblem_circle(inner):
    return circle(48, 60, 15, TEXT) + inner


def survival_crate():
    return case(WOOD, WOOD_D, '', False, True) + rect(34, 48, 28, 22, KHAKI, 3) + line('M40 58 H56', OUT, 3)


def melee_case():
    return case(STEEL_D, SKY, emblem_circle(rot(-45, line('M40 60 H62', STEEL, 4) + line('M34 60 H40', WOOD_D, 5), 48, 60)))


def pistol_case():
    return case(SKY, STEEL_D, emblem_circle(path('M38 54 H60 V60 H48 L50 68 H42 L40 60 H38 Z', SHADOW, False)))


def medical_case():
    return case(TEXT, BLOOD, rect(43, 46, 10, 28, BLOOD, 1, False) + rect(34, 55, 28, 10, BLOOD, 1, False))


def builders_toolbox():
    return case(BLOOD, BLOOD_D, emblem_circle(rot(45, rect(46, 48, 5, 24, STEEL, 1, False) + circle(48, 48, 5, STEEL, False), 48, 60)))


def demolition_case():
    return case(OLIVE, '#2d382c', emblem_circle(circle(46, 62, 8, SHADOW, False) + line('M50 56 Q56 48 60 50', WOOD_L, 2) + circle(60, 50, 2.5, ACCENT, False)))


def travelers_pack():
    return (path('M10 44 Q10 30 26 30 H70 Q86 30 86 44 V76 Q86 84 78 84 H18 Q10 84 10 76 Z', BLUE)
            + path('M30 30 Q48 10 66 30', 'none', False, f' stroke="{OUT}" stroke-width="7"') + line('M10 50 H86', '#24405e', 4)
            + rect(36, 56, 24, 14, ACCENT, 3))


def armor_case():
    return case(STEEL, STEEL_D, path('M48 46 L62 50 V60 Q62 70 48 76 Q34 70 34 60 V50 Z', '#3e7cb1'))


def gardening_kit():
    return case('#5b7a4f', GREEN_D, leafs(48, 76, GREEN_L, WARM_L), True)


def hunters_kit():
    return case(KHAKI, '#6b6046', emblem_circle(circle(48, 60, 9, 'none') + line('M48 46 V74 M34 60 H62', BLOOD, 2)))


def coins():
    def coin(x, y):
        return ellipse(x, y + 4, 20, 8, '#a87420') + ellipse(x, y, 20, 8, ACCENT)
    return (coin(48, 74) + coin(48, 62) + coin(48, 50) + circle(60, 34, 20, ACCENT) + circle(60, 34, 13, '#f0bf5a', False)
            + path('M60 24 V44 M54 28 H64 Q68 30 64 34 H56 Q52 38 56 40 H66', 'none', False, f' stroke="#a87420" stroke-width="3"'))


def diamonds():
    return (path('M24 36 L36 20 H60 L72 36 L48 84 Z', '#5ac8e8') + path('M24 36 H72 M36 20 L44 36 L48 84 L52 36 L60 20', 'none')
            + path('M38 24 L44 34 L30 34 Z', '#d8f4ff', False))


# ----- skills (64 x 64, on a round badge) ----------------------------------------------------

def badge(inner, color=DUSK):
    return circle(32, 32, 29, color) + circle(32, 32, 23, SHADOW, False) + inner


def skill_person():
    return badge(circle(32, 24, 8, SKIN) + path('M18 50 Q18 34 32 34 Q46 34 46 50 Z', BLUE))


def skill_gourmet():
    return badge(line('M24 16 V48 M20 16 V24 Q24 30 28 24 V16', STEEL_L, 3) + path('M40 16 Q48 20 44 34 V48', 'none', False, f' stroke="{STEEL_L}" stroke-width="4" stroke-linecap="round"'))


def skill_tough():
    return badge(path('M32 50 Q14 38 16 26 Q18 16 28 18 Q32 20 32 24 Q32 20 36 18 Q46 16 48 26 Q50 38 32 50 Z', BLOOD))


def skill_treasure():
    return badge(rect(16, 30, 26, 18, WOOD, 3) + rect(16, 26, 26, 8, WOOD_L, 3) + circle(42, 26, 9, 'none') + line('M48 32 L54 40', OUT, 6) + line('M48 32 L54 40', STEEL_L, 3))


def skill_handyman():
    return badge(rot(45, rect(29, 20, 6, 30, STEEL_L, 2) + path('M24 16 Q32 8 40 16 L36 22 H28 Z', STEEL_L), 32, 32))


def skill_chef():
    return badge(path('M20 34 Q12 24 22 18 Q26 10 34 14 Q42 8 46 18 Q54 24 44 34 Z', TEXT) + rect(22, 34, 20, 12, TEXT, 2))


def skill_appetite():
    return badge(rot(-30, ellipse(28, 28, 12, 10, '#b0552e') + rect(36, 26, 14, 5, TEXT, 2) + circle(52, 26, 3, TEXT) + circle(52, 32, 3, TEXT), 32, 32))


def skill_stamina():
    return badge(path('M36 10 L20 36 H30 L26 54 L44 26 H34 L40 10 Z', WARM), '#3a4a60')


def skill_sharpshooter():
    return badge(circle(32, 32, 14, 'none', False, f' stroke="{DANGER}" stroke-width="3"') + line('M32 12 V22 M32 42 V52 M12 32 H22 M42 32 H52', DANGER, 3)
                 + circle(32, 32, 3, DANGER, False))


# ----- buffs (64 x 64) ------------------------------------------------------------------

def buff_rested():
    return badge(rect(12, 36, 40, 10, BLUE, 2) + rect(12, 30, 12, 8, TEXT, 2) + line('M12 46 V52 M52 46 V52', WOOD, 3)
                 + path('M34 12 H44 L34 22 H44', 'none', False, f' stroke="{TEXT}" stroke-width="3"'), '#2f5a4a')


def buff_night():
    return badge(path('M40 14 Q22 18 22 34 Q24 50 42 50 Q30 44 30 32 Q30 20 40 14 Z', WARM_L) + circle(46, 22, 2, WARM, False), '#23304a')


def buff_exhausted():
    return badge(rect(18, 22, 26, 20, 'none') + rect(44, 28, 4, 8, STEEL_L, 1) + rect(21, 25, 6, 14, DANGER, 1, False)
                 + path('M40 46 Q44 52 40 56 Q36 52 40 46 Z', '#5ab0e0', False), '#4a3a2a')


def buff_killer():
    return badge(path('M20 30 Q20 14 32 14 Q44 14 44 30 Q44 38 40 40 V46 H24 V40 Q20 38 20 30 Z', TEXT)
                 + circle(27, 29, 4, SHADOW, False) + circle(37, 29, 4, SHADOW, False) + line('M28 46 V50 M32 46 V50 M36 46 V50', TEXT, 2), BLOOD_D)


# ----- hero portraits (170 x 250) -------------------------------------------------------

def hero(jacket, trim, hair, pants, extra=''):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="170" height="250" viewBox="0 0 170 250">\n'
            f'  {path("M58 160 L52 236 H76 L84 176 L92 236 H116 L110 160 Z", pants)}'
            f'{rect(48, 230, 30, 12, SHADOW, 4)}{rect(90, 230, 30, 12, SHADOW, 4)}'
            f'{path("M50 84 Q84 70 118 84 L124 164 H46 Z", jacket)}'
            f'{path("M50 88 L30 150 L42 154 L58 110 Z M118 88 L138 150 L126 154 L110 110 Z", jacket)}'
            f'{circle(36, 154, 8, SKIN)}{circle(132, 154, 8, SKIN)}'
            f'{line("M84 84 V160", trim, 4)}{rect(46, 130, 78, 8, trim, 2, False)}'
            f'{rect(76, 64, 16, 20, SKIN_D, 4)}{ellipse(84, 46, 24, 28, SKIN)}'
            f'{path("M60 44 Q58 14 84 16 Q110 14 108 44 Q100 28 84 30 Q68 28 60 44 Z", hair)}'
            f'{circle(76, 48, 2.5, OUT, False)}{circle(92, 48, 2.5, OUT, False)}{line("M78 62 Q84 65 90 62", SKIN_DD, 2)}'
            f'{extra}\n</svg>\n')


def write(rel, text):
    p = os.path.join(ROOT, rel + '.svg')
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as f:
        f.write(text)


ITEMS = {
    'Item1001': ('Wood plank', plank), 'Item1002': ('Nails', nails), 'Item1003': ('Scrap metal', scrap_metal),
    'Item1004': ('Cloth', cloth), 'Item1005': ('Rope', rope), 'Item1006': ('Duct tape', duct_tape),
    'Item1007': ('Mechanical parts', mechanical_parts), 'Item1008': ('Gunpowder', gunpowder),
    'Item1009': ('Electronic parts', electronic_parts), 'Item1010': ('Glass bottle', glass_bottle),
    'Item1011': ('Gasoline', gasoline), 'Item1012': ('Leather', leather), 'Item1013': ('Pistol rounds', pistol_rounds),
    'Item1014': ('Shotgun shells', shotgun_shells), 'Item1015': ('Rifle rounds', rifle_rounds),
    'Item1016': ('Sniper rounds', sniper_rounds), 'Item1017': ('Crossbow bolts', crossbow_bolts), 'Item1018': ('Rocket', rocket),
    'Item1019': ('Herbs', herbs), 'Item1020': ('Rubbing alcohol', rubbing_alcohol), 'Item1021': ('Plastic', plastic),
    'Item1022': ('Seeds', seeds), 'Item1023': ('Fertilizer', fertilizer), 'Item1024': ('Battery', battery),
    'Item1025': ('Steel pipe', steel_pipe), 'Item1026': ('Spring', spring), 'Item1027': ('Chemicals', chemicals),
    'Item1028': ('Raw meat', raw_meat), 'Item1029': ('Flour', flour), 'Item1030': ('Rice', rice),
    'Item1031': ('Coffee beans', coffee_beans),
    'Item2001': ('Baseball cap', cap), 'Item2002': ('Motorcycle helmet', moto_helmet), 'Item2003': ('Riot helmet', riot_helmet),
    'Item2004': ("Miner's headlamp", headlamp), 'Item2011': ('Hoodie', hoodie), 'Item2012': ('Leather jacket', leather_jacket),
    'Item2013': ('Kevlar vest', kevlar_vest), 'Item2014': ('Riot armor', riot_armor), 'Item2021': ('School backpack', school_backpack),
    'Item2022': ('Hiking backpack', hiking_backpack), 'Item2023': ('Military rucksack', military_rucksack),
    'Item2024': ('Fanny pack', fanny_pack),
    'Item3001': ('Grenade', grenade), 'Item3002': ('Molotov cocktail', molotov), 'Item3003': ('Glow stick', glow_stick),
    'Item3004': ('Spike trap', spike_trap), 'Item3005': ('Barricade', barricade), 'Item3006': ('Pipe bomb', pipe_bomb),
    'Item4001': ('Kitchen knife', knife), 'Item4002': ('Baseball bat', lambda: bat(False)), 'Item4003': ('Crowbar', crowbar),
    'Item4004': ('Fire axe', fire_axe), 'Item4005': ('Machete', machete), 'Item4006': ('Katana', katana),
    'Item4007': ('Sledgehammer', sledgehammer), 'Item4008': ('Spiked bat', lambda: bat(True)), 'Item4011': ('Pistol', pistol),
    'Item4012': ('Revolver', revolver), 'Item4013': ('Shotgun', shotgun), 'Item4014': ('Submachine gun', smg),
    'Item4015': ('Assault rifle', assault_rifle), 'Item4016': ('Sniper rifle', sniper_rifle), 'Item4017': ('Crossbow', crossbow),
    'Item4018': ('Rocket launcher', rocket_launcher),
    'Item5001': ('Canned beans', canned_beans), 'Item5002': ('Bread', bread), 'Item5003': ('Chocolate bar', chocolate),
    'Item5004': ('Bottled water', water_bottle), 'Item5005': ('Energy drink', energy_drink), 'Item5006': ('Coffee', coffee),
    'Item5007': ('Instant noodles', noodles), 'Item5008': ('Apple', apple), 'Item5009': ('Bandage', bandage),
    'Item5010': ('First aid kit', first_aid_kit), 'Item5011': ('Painkillers', painkillers), 'Item5012': ('Herbal remedy', herbal_remedy),
    'Item5013': ('Grilled meat', grilled_meat), 'Item5014': ('Vegetable stew', vegetable_stew), 'Item5015': ('Fried rice', fried_rice),
    'Item5016': ('Military ration', military_ration), 'Item5017': ('Tomato', tomato), 'Item5018': ('Potato', potato),
    'Item5019': ('Corn', corn), 'Item5020': ('Baked potato', baked_potato), 'Item5021': ('Canned fish', canned_fish),
    'Item5022': ('Sports drink', sports_drink), 'Item5023': ('Adrenaline shot', adrenaline), 'Item5024': ('Antibiotics', antibiotics),
    'Item6001': ('Survival crate', survival_crate), 'Item6002': ('Melee weapon case', melee_case), 'Item6003': ('Pistol case', pistol_case),
    'Item6004': ('Medical case', medical_case), 'Item6005': ("Builder's toolbox", builders_toolbox),
    'Item6006': ('Demolition case', demolition_case), 'Item6007': ("Traveler's pack", travelers_pack),
    'Item6008': ('Armor case', armor_case), 'Item6009': ('Gardening kit', gardening_kit), 'Item6010': ("Hunter's kit", hunters_kit),
    'Item7001': ('Coins', coins), 'Item7002': ('Diamonds', diamonds),
}
SKILLS = {
    'Skill01': ('Ordinary person', skill_person), 'Skill02': ('Gourmet', skill_gourmet), 'Skill03': ('Tough body', skill_tough),
    'Skill04': ('Treasure hunter', skill_treasure), 'Skill05': ('Handyman', skill_handyman), 'Skill06': ('Master chef', skill_chef),
    'Skill07': ('Big appetite', skill_appetite), 'Skill08': ('Stamina', skill_stamina), 'Skill09': ('Sharpshooter', skill_sharpshooter),
}
BUFFS = {
    'Buff001': ('Well rested', buff_rested), 'Buff002': ('Night', buff_night), 'Buff003': ('Exhausted', buff_exhausted),
    'Buff004': ('Killer', buff_killer),
}


def main():
    for key, (title, draw) in ITEMS.items():
        write('Item/' + key, svg(draw(), 96, title))
    for key, (title, draw) in SKILLS.items():
        write('Item/' + key, svg(draw(), 64, title + ' (skill)'))
    for key, (title, draw) in BUFFS.items():
        write('Buff/' + key, svg(draw(), 64, title + ' (buff)'))
    write('Hero/Hero0', hero(BLOOD, ACCENT, WOOD_D, SHADOW, rect(58, 14, 52, 12, ACCENT, 4)))  # firefighter
    write('Hero/Hero1', hero(RED, TEXT, '#3a2419', BLUE, path('M106 30 Q130 40 120 84 Q112 60 104 44 Z', '#3a2419')))  # ponytail
    write('Hero/Hero2', hero('#2f4d6e', TEXT, STEEL_L, '#2f4d6e', path('M58 30 Q84 12 110 30 L116 36 H58 Z', BLOOD)
                              + line('M70 90 L84 112 L98 90', TEXT, 2) + circle(84, 114, 4, STEEL_L)))  # cap and whistle


if __name__ == '__main__':
    main()
