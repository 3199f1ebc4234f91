#!/usr/bin/env python3
"""Writes the SVG sources of the vault's work platform pictures, one per room
("Img/Room/Room_<id>", the room table's icon), shown by the room dialogs.

Run from the repository root: python3 tools/art/vault_room_pictures.py
Flat shapes in the palette of ART.md, one shade and one highlight per
surface, a 3 px dark outline on every prop. The content build makes PNGs.
"""
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'Resources', 'Img', 'Room')
OUT = '#14161b'
SHADOW, DUSK = '#262b36', '#343a48'
STEEL_D, STEEL, STEEL_L = '#4a4f5a', '#6b717d', '#9aa0aa'
WOOD_D, WOOD, WOOD_L = '#5b3a29', '#8a5a3c', '#b07d4f'
BLOOD_D, BLOOD = '#8c1c13', '#c0392b'
BLUE, RED, KHAKI, OLIVE = '#2f4d6e', '#7a2e2e', '#8b7d57', '#3d4a3a'
WARM, WARM_L = '#ffd27f', '#ffe9b0'
ACCENT, TEXT, GOOD = '#e0a030', '#e8e4da', '#5fae5a'
GREEN_D, GREEN_L = '#3f7d3b', '#8fd07f'
W, H = 256, 208


def rect(x, y, w, h, fill, r=0, stroke=True):
    s = f' stroke="{OUT}" stroke-width="3" stroke-linejoin="round"' if stroke else ''
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{s}/>'


def circle(cx, cy, r, fill, stroke=True):
    s = f' stroke="{OUT}" stroke-width="3"' if stroke else ''
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}/>'


def path(d, fill, stroke=True):
    s = f' stroke="{OUT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' if stroke else ''
    return f'<path d="{d}" fill="{fill}"{s}/>'


def line(d, color, width=3):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>'


def backdrop():
    # A strip of shelter wall and floor behind every platform.
    return (rect(0, 0, W, H, DUSK, 0, False) + rect(0, 150, W, 58, SHADOW, 0, False) +
            line('M0 150 H256', STEEL_D, 4) + rect(16, 20, 224, 10, '#3b4150', 3, False))


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'{backdrop()}{body}\n</svg>\n')


def generator():
    bolt = path('M132 62 L112 100 H128 L120 132 L146 90 H130 Z', WARM)
    return (rect(58, 52, 140, 110, STEEL, 10) + rect(58, 52, 140, 20, STEEL_L, 10) +
            rect(78, 80, 100, 64, STEEL_D, 6) + bolt + circle(186, 150, 10, ACCENT) +
            line('M198 120 C220 120 226 150 240 152', OUT, 5))


def bunk_bed():
    def bunk(y):
        return rect(52, y, 152, 22, BLUE, 6) + rect(58, y - 10, 38, 14, TEXT, 6)
    return (rect(44, 40, 10, 126, WOOD, 3) + rect(202, 40, 10, 126, WOOD, 3) +
            bunk(78) + bunk(138) + rect(44, 96, 168, 8, WOOD_D, 2) + rect(44, 154, 168, 8, WOOD_D, 2))


def strongbox():
    return (rect(70, 50, 116, 112, STEEL_D, 10) + rect(80, 60, 96, 92, STEEL, 6) +
            circle(128, 106, 22, STEEL_L) + circle(128, 106, 6, OUT, False) +
            line('M128 84 V92 M150 106 H142 M128 128 V120 M106 106 H114', OUT, 4) +
            rect(168, 94, 8, 24, ACCENT, 2) + circle(112, 40, 10, WARM) + circle(136, 34, 10, WARM) + circle(152, 44, 9, WARM_L))


def shelves():
    crates = ''.join(rect(x, y, 40, 30, WOOD_L if (x + y) % 3 else WOOD, 3)
                     for x, y in ((62, 62), (110, 62), (160, 66), (62, 114), (112, 116), (156, 112)))
    return (rect(50, 44, 10, 122, STEEL, 2) + rect(200, 44, 10, 122, STEEL, 2) +
            rect(50, 92, 160, 8, STEEL_L, 2) + rect(50, 144, 160, 8, STEEL_L, 2) + crates)


def stove():
    steam = line('M112 40 C104 30 120 24 112 12 M140 42 C132 32 148 26 140 14', STEEL_L, 4)
    return (rect(60, 96, 136, 66, STEEL, 8) + rect(72, 110, 112, 40, STEEL_D, 6) +
            path('M92 64 H164 L158 98 H98 Z', RED) + rect(86, 58, 84, 10, '#a04040', 4) +
            path('M96 130 C104 118 112 138 120 126 C128 138 136 118 144 130 C152 138 160 120 160 134 L96 134 Z', ACCENT, False) +
            steam)


def medical_bed():
    return (rect(44, 112, 168, 22, TEXT, 8) + rect(48, 96, 44, 20, '#ffffff', 8) +
            rect(52, 134, 8, 30, STEEL, 2) + rect(196, 134, 8, 30, STEEL, 2) +
            rect(150, 36, 52, 52, TEXT, 8) + rect(169, 44, 14, 36, BLOOD, 2, False) + rect(158, 55, 36, 14, BLOOD, 2, False) +
            line('M222 40 V110', STEEL_L, 4) + rect(212, 36, 20, 26, '#cfe8f0', 6))


def workbench():
    return (rect(40, 96, 176, 18, WOOD, 4) + rect(50, 114, 12, 50, WOOD_D, 2) + rect(194, 114, 12, 50, WOOD_D, 2) +
            rect(70, 42, 118, 10, STEEL_D, 2) +
            path('M90 52 L86 80 L98 80 Z', STEEL_L) + rect(120, 52, 8, 32, WOOD_L, 2) + rect(112, 74, 24, 14, STEEL, 3) +
            path('M156 52 C150 64 150 74 162 82 C170 72 168 62 164 52 Z', STEEL) +
            rect(78, 84, 48, 12, ACCENT, 3) + circle(176, 88, 8, STEEL_L))


def planter():
    def sprout(x):
        return (line(f'M{x} 118 V88', GREEN_D, 4) + path(f'M{x} 98 C{x-18} 92 {x-20} 78 {x-4} 80 Z', GOOD) +
                path(f'M{x} 92 C{x+18} 84 {x+22} 70 {x+4} 74 Z', GREEN_L))
    return (rect(44, 116, 168, 46, WOOD, 6) + rect(44, 116, 168, 12, WOOD_L, 6) + rect(52, 128, 152, 10, WOOD_D, 0, False) +
            sprout(80) + sprout(128) + sprout(176) + rect(96, 26, 64, 14, WARM_L, 6) + line('M128 20 V26', STEEL_L, 3))


def powder_barrels():
    def barrel(x, y, h):
        return (rect(x, y, 52, h, RED, 10) + rect(x, y + 12, 52, 8, STEEL_L, 0) + rect(x, y + h - 20, 52, 8, STEEL_L, 0) +
                circle(x + 26, y + h / 2, 9, WARM))
    return (barrel(54, 84, 78) + barrel(110, 70, 92) + barrel(166, 90, 72) +
            path('M110 56 L130 40 L150 56 Z', KHAKI) + rect(118, 56, 24, 14, KHAKI, 2))


def electronics():
    board = (rect(70, 46, 116, 70, GREEN_D, 6) + line('M84 62 H120 V80 H150 M90 100 H132 V88 H170', WARM, 3) +
             rect(140, 56, 24, 18, OUT, 2, False) + circle(96, 82, 6, ACCENT) + circle(164, 100, 5, TEXT))
    return (rect(40, 118, 176, 16, STEEL_D, 4) + rect(50, 134, 10, 30, STEEL, 2) + rect(196, 134, 10, 30, STEEL, 2) +
            board + line('M186 80 C206 80 210 104 220 118', OUT, 4) + rect(210, 96, 18, 24, STEEL_L, 4))


PICTURES = {1: generator, 2: bunk_bed, 3: strongbox, 4: shelves, 5: stove, 6: medical_bed, 7: workbench,
            8: planter, 9: powder_barrels, 10: electronics}

if __name__ == '__main__':
    os.makedirs(ROOT, exist_ok=True)
    for room, draw in PICTURES.items():
        with open(os.path.join(ROOT, f'Room_{room}.svg'), 'w') as f:
            f.write(svg(draw()))
    print('vault room pictures ok')
