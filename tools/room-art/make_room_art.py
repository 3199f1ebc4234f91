#!/usr/bin/env python3
"""Writes the SVG sources and object templates of the building rooms, the
outer wall block and the street backdrop from the room table.

    tools/room-art/make_room_art.py [repo root]

Rooms are drawn at 100 px per world unit: a tile is 700 x 473 px, the floor
slab is the bottom 30 px. Each style has its own wall, floor and furniture,
so that building kinds read differently; variant B mirrors and shifts the
furniture of A over a darker wall.
"""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
RES = os.path.join(ROOT, "content", "Resources")
CFG = os.path.join(ROOT, "content", "bundles", "gameconfigs")

TILE_W, TILE_H, SLAB = 700, 473, 30
FLOOR_Y = TILE_H - SLAB  # where furniture stands
OUT = "#14161b"

# Rooms another part of the game owns (safe-house rooms).
SKIP_STYLES = {"SafeBedroom", "SafeGarden", "SafeStorage", "SafeWorkshop"}


def shade(hex_colour, factor):
    c = hex_colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    f = lambda v: max(0, min(255, int(v * factor)))
    return "#%02x%02x%02x" % (f(r), f(g), f(b))


def rect(x, y, w, h, fill, outline=True, rx=0):
    s = ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % OUT if outline else ""
    r = ' rx="%g"' % rx if rx else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"%s%s/>' % (x, y, w, h, fill, r, s)


def poly(points, fill, outline=True):
    s = ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % OUT if outline else ""
    return '<polygon points="%s" fill="%s"%s/>' % (" ".join("%g,%g" % p for p in points), fill, s)


def circle(x, y, r, fill, outline=True):
    s = ' stroke="%s" stroke-width="3"' % OUT if outline else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (x, y, r, fill, s)


def line(x1, y1, x2, y2, colour=OUT, width=3):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
        x1, y1, x2, y2, colour, width)


def text(x, y, s, size, fill):
    return ('<text x="%g" y="%g" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="%g" '
            'fill="%s" text-anchor="middle">%s</text>') % (x, y, size, fill, s)


F = FLOOR_Y

# Furniture: each takes the x of its left edge and returns (svg, width).

def bed(x, sheet="#e8e4da", frame="#6b717d", hospital=False):
    p = [rect(x, F - 70, 190, 40, sheet), rect(x + 5, F - 30, 180, 30, frame), rect(x, F - 110, 20, 110, frame),
         rect(x + 170, F - 85, 20, 85, frame), rect(x + 25, F - 88, 50, 20, "#ffffff", rx=6)]
    if hospital:
        p += [line(x + 230, F, x + 230, F - 200, "#9aa0aa", 6), rect(x + 215, F - 215, 30, 40, "#a8d8e8", rx=6),
              line(x + 230, F - 175, x + 180, F - 72, "#9aa0aa", 2)]
        return "".join(p), 260
    return "".join(p), 200


def bunk(x):
    p = [rect(x, F - 200, 15, 200, "#3d4a3a"), rect(x + 175, F - 200, 15, 200, "#3d4a3a"),
         rect(x + 10, F - 60, 170, 25, "#8b7d57"), rect(x + 10, F - 160, 170, 25, "#8b7d57"),
         rect(x + 20, F - 78, 40, 18, "#e8e4da", rx=5), rect(x + 20, F - 178, 40, 18, "#e8e4da", rx=5)]
    return "".join(p), 195


def sofa(x, cloth="#7a2e2e"):
    p = [rect(x, F - 90, 220, 50, shade(cloth, 0.8), rx=10), rect(x + 10, F - 60, 200, 45, cloth, rx=8),
         rect(x - 5, F - 75, 30, 65, shade(cloth, 0.7), rx=8), rect(x + 195, F - 75, 30, 65, shade(cloth, 0.7), rx=8),
         rect(x + 15, F - 15, 12, 15, "#5b3a29"), rect(x + 193, F - 15, 12, 15, "#5b3a29")]
    return "".join(p), 230


def tv(x):
    p = [rect(x, F - 60, 150, 60, "#5b3a29"), rect(x + 15, F - 150, 120, 80, "#262b36", rx=4),
         rect(x + 25, F - 140, 100, 60, "#2f4d6e", outline=False), line(x + 75, F - 70, x + 75, F - 60)]
    return "".join(p), 160


def lamp(x):
    p = [line(x + 20, F, x + 20, F - 180, OUT, 5), poly([(x, F - 180), (x + 40, F - 180), (x + 30, F - 220), (x + 10, F - 220)],
                                                   "#ffd27f"), rect(x + 5, F - 8, 30, 8, "#4a4f5a")]
    return "".join(p), 45


def wardrobe(x, wood="#8a5a3c"):
    p = [rect(x, F - 260, 130, 260, wood), line(x + 65, F - 255, x + 65, F - 5), circle(x + 55, F - 130, 5, "#ffd27f"),
         circle(x + 75, F - 130, 5, "#ffd27f")]
    return "".join(p), 135


def counter(x, w=220, top="#9aa0aa", body="#b07d4f"):
    p = [rect(x, F - 95, w, 95, body), rect(x - 5, F - 105, w + 10, 14, top)]
    for i in range(int(w // 75)):
        p.append(rect(x + 10 + i * 75, F - 85, 60, 70, shade(body, 0.85)))
    return "".join(p), w + 10


def fridge(x):
    p = [rect(x, F - 230, 100, 230, "#e8e4da", rx=6), line(x + 3, F - 150, x + 97, F - 150),
         rect(x + 80, F - 210, 8, 40, "#9aa0aa"), rect(x + 80, F - 130, 8, 50, "#9aa0aa")]
    return "".join(p), 105


def stove(x):
    p = [rect(x, F - 100, 110, 100, "#6b717d"), rect(x + 10, F - 80, 90, 60, "#262b36"),
         rect(x - 3, F - 108, 116, 10, "#343a48"), rect(x + 10, F - 280, 90, 60, "#9aa0aa")]
    return "".join(p), 115


def toilet(x):
    p = [rect(x + 40, F - 130, 50, 70, "#e8e4da", rx=6), poly([(x, F - 60), (x + 90, F - 60), (x + 75, F), (x + 20, F)],
                                                            "#e8e4da")]
    return "".join(p), 95


def sink(x):
    p = [rect(x + 30, F - 80, 20, 80, "#e8e4da"), rect(x, F - 100, 80, 25, "#e8e4da", rx=8),
         line(x + 40, F - 100, x + 40, F - 120), rect(x + 5, F - 250, 70, 100, "#a8d8e8", rx=4)]
    return "".join(p), 85


def bathtub(x):
    p = [rect(x, F - 80, 220, 70, "#e8e4da", rx=20), rect(x + 20, F - 12, 15, 12, "#9aa0aa"),
         rect(x + 185, F - 12, 15, 12, "#9aa0aa"), line(x + 200, F - 80, x + 200, F - 200, "#9aa0aa", 5),
         circle(x + 185, F - 200, 14, "#9aa0aa")]
    return "".join(p), 225


def desk(x, monitor=True, wood="#8a5a3c"):
    p = [rect(x, F - 80, 170, 14, wood), rect(x + 5, F - 66, 12, 66, shade(wood, 0.8)),
         rect(x + 110, F - 66, 55, 66, shade(wood, 0.8)), line(x + 115, F - 35, x + 160, F - 35)]
    if monitor:
        p += [rect(x + 40, F - 160, 90, 65, "#262b36", rx=4), rect(x + 48, F - 152, 74, 49, "#3f6489", outline=False),
              rect(x + 75, F - 95, 20, 15, "#343a48")]
    p += [rect(x + 190, F - 120, 45, 60, "#2f4d6e", rx=6), rect(x + 195, F - 60, 10, 60, "#343a48"),
          rect(x + 185, F - 65, 55, 12, "#343a48")]
    return "".join(p), 250


def cabinet(x):
    p = [rect(x, F - 170, 80, 170, "#6b717d")]
    for i in range(3):
        p += [line(x + 3, F - 170 + 56 * (i + 1), x + 77, F - 170 + 56 * (i + 1)), rect(x + 30, F - 150 + 56 * i, 20, 8, "#9aa0aa")]
    return "".join(p), 85


def shelf(x, w=180, goods=("#c0392b", "#e0a030", "#5fae5a", "#2f4d6e"), h=240, frame="#6b717d"):
    p = [rect(x, F - h, w, h, shade(frame, 0.6))]
    rows = 4
    for r in range(rows):
        y = F - h + (r + 1) * h / rows
        p.append(rect(x, y - 8, w, 8, frame))
        for i in range(int(w // 30)):
            c = goods[(i + r) % len(goods)]
            hh = 25 + ((i * 7 + r * 3) % 4) * 6
            p.append(rect(x + 6 + i * 29, y - 8 - hh, 22, hh, c, outline=False))
    p.append(rect(x, F - h, w, h, "none"))
    return "".join(p), w + 5


def crates(x, colour="#b07d4f"):
    p = [rect(x, F - 90, 90, 90, colour), line(x, F - 90, x + 90, F), line(x + 90, F - 90, x, F),
         rect(x + 95, F - 70, 70, 70, shade(colour, 0.85)), rect(x + 20, F - 160, 70, 70, shade(colour, 1.1)),
         line(x + 20, F - 160, x + 90, F - 90)]
    return "".join(p), 170


def barrel(x, colour="#2f4d6e"):
    p = [rect(x, F - 110, 70, 110, colour, rx=10), line(x + 3, F - 80, x + 67, F - 80), line(x + 3, F - 30, x + 67, F - 30)]
    return "".join(p), 75


def car(x, colour="#7a2e2e"):
    p = [poly([(x, F - 30), (x + 20, F - 80), (x + 90, F - 90), (x + 130, F - 140), (x + 250, F - 140), (x + 300, F - 90),
               (x + 350, F - 80), (x + 360, F - 30)], colour),
         poly([(x + 140, F - 130), (x + 190, F - 130), (x + 190, F - 92), (x + 105, F - 92)], "#a8d8e8"),
         poly([(x + 200, F - 130), (x + 245, F - 130), (x + 285, F - 92), (x + 200, F - 92)], "#a8d8e8"),
         circle(x + 80, F - 25, 28, "#262b36"), circle(x + 285, F - 25, 28, "#262b36"),
         circle(x + 80, F - 25, 10, "#9aa0aa"), circle(x + 285, F - 25, 10, "#9aa0aa")]
    return "".join(p), 370


def tyres(x):
    p = [circle(x + 35, F - 30, 30, "#262b36"), circle(x + 35, F - 90, 30, "#262b36"), circle(x + 35, F - 30, 10, "#4a4f5a"),
         circle(x + 35, F - 90, 10, "#4a4f5a")]
    return "".join(p), 75


def workbench(x):
    p = [rect(x, F - 100, 240, 18, "#8a5a3c"), rect(x + 10, F - 82, 15, 82, "#5b3a29"), rect(x + 215, F - 82, 15, 82, "#5b3a29"),
         rect(x + 40, F - 125, 50, 25, "#c0392b"), rect(x + 150, F - 140, 18, 40, "#6b717d"),
         rect(x + 10, F - 270, 220, 120, "#6b717d", outline=False)]
    for i in range(6):
        p.append(line(x + 30 + i * 35, F - 255, x + 30 + i * 35, F - 200, "#d9dde3", 6))
    return "".join(p), 245


def machine(x):
    p = [rect(x, F - 200, 160, 200, "#e0a030"), rect(x + 20, F - 170, 70, 60, "#262b36"),
         circle(x + 125, F - 140, 18, "#c0392b"), rect(x + 30, F - 60, 100, 20, "#343a48"),
         line(x + 160, F - 150, x + 200, F - 150, OUT, 8)]
    return "".join(p), 205


def table_chairs(x, cloth=None):
    top = cloth or "#8a5a3c"
    p = [rect(x + 50, F - 85, 140, 14, top), rect(x + 110, F - 71, 20, 71, "#5b3a29"), rect(x + 85, F - 8, 70, 8, "#5b3a29"),
         rect(x, F - 130, 12, 130, "#5b3a29"), rect(x, F - 55, 45, 10, "#5b3a29"), rect(x + 35, F - 45, 10, 45, "#5b3a29"),
         rect(x + 228, F - 130, 12, 130, "#5b3a29"), rect(x + 195, F - 55, 45, 10, "#5b3a29"), rect(x + 195, F - 45, 10, 45, "#5b3a29"),
         circle(x + 100, F - 95, 10, "#e8e4da"), circle(x + 140, F - 95, 10, "#e8e4da")]
    return "".join(p), 250


def blackboard(x):
    p = [rect(x, F - 330, 300, 150, "#3d4a3a"), rect(x - 5, F - 185, 310, 10, "#8a5a3c"),
         line(x + 30, F - 300, x + 120, F - 300, "#e8e4da", 3), line(x + 30, F - 270, x + 200, F - 270, "#e8e4da", 3),
         text(x + 230, F - 230, "2+2", 28, "#e8e4da")]
    return "".join(p), 310


def school_desk(x):
    p = [rect(x, F - 75, 90, 10, "#b07d4f"), rect(x + 10, F - 65, 8, 65, "#6b717d"), rect(x + 72, F - 65, 8, 65, "#6b717d"),
         rect(x + 100, F - 45, 40, 8, "#b07d4f"), rect(x + 130, F - 100, 8, 100, "#6b717d")]
    return "".join(p), 150


def lockers(x, n=4, colour="#2f4d6e"):
    p = []
    for i in range(n):
        p += [rect(x + i * 55, F - 240, 55, 240, colour if i % 2 == 0 else shade(colour, 0.9))]
        for k in range(4):
            p.append(line(x + i * 55 + 15, F - 225 + k * 8, x + i * 55 + 40, F - 225 + k * 8, OUT, 2))
        p.append(rect(x + i * 55 + 40, F - 130, 6, 20, "#9aa0aa", outline=False))
    return "".join(p), n * 55 + 5


def bench(x, w=200):
    p = [rect(x, F - 50, w, 14, "#8a5a3c"), rect(x + 10, F - 36, 10, 36, "#4a4f5a"), rect(x + w - 20, F - 36, 10, 36, "#4a4f5a")]
    return "".join(p), w + 5


def cell_bars(x, w=300):
    p = [rect(x, F - 330, w, 12, "#4a4f5a")]
    for i in range(int(w // 30) + 1):
        p.append(rect(x + i * 30 - 4, F - 320, 8, 320, "#6b717d"))
    p.append(rect(x, F - 170, w, 10, "#4a4f5a"))
    return "".join(p), w + 5


def lab_bench(x):
    p = [rect(x, F - 100, 230, 100, "#e8e4da"), rect(x - 5, F - 110, 240, 14, "#262b36"),
         poly([(x + 30, F - 110), (x + 60, F - 110), (x + 52, F - 150), (x + 52, F - 175), (x + 38, F - 175), (x + 38, F - 150)], "#5fae5a"),
         rect(x + 90, F - 160, 18, 50, "#a8d8e8"), rect(x + 120, F - 150, 18, 40, "#c0392b"),
         rect(x + 160, F - 145, 50, 35, "#6b717d"), circle(x + 185, F - 128, 10, "#5fae5a")]
    return "".join(p), 240


def fume_hood(x):
    p = [rect(x, F - 330, 170, 330, "#9aa0aa"), rect(x + 15, F - 290, 140, 150, "#a8d8e8"),
         rect(x + 15, F - 120, 140, 100, "#6b717d"), rect(x + 60, F - 380, 50, 50, "#9aa0aa")]
    return "".join(p), 175


def tank(x):
    p = [rect(x, F - 40, 220, 40, "#4a4f5a"), rect(x + 20, F - 340, 180, 300, "#5fae5a", rx=30),
         rect(x + 40, F - 320, 140, 260, "#a3e39b", outline=False, rx=20),
         poly([(x + 95, F - 240), (x + 125, F - 240), (x + 135, F - 130), (x + 85, F - 130)], "#5e7a4f"),
         circle(x + 110, F - 260, 22, "#5e7a4f"), rect(x + 10, F - 360, 200, 25, "#4a4f5a")]
    return "".join(p), 225


def reception(x):
    p = [rect(x, F - 120, 260, 120, "#b07d4f"), rect(x - 5, F - 132, 270, 14, "#e8e4da"),
         rect(x + 30, F - 170, 60, 38, "#262b36"), rect(x + 180, F - 150, 40, 18, "#e0a030")]
    return "".join(p), 270


def plant(x):
    p = [poly([(x + 10, F - 70), (x + 60, F - 70), (x + 52, F), (x + 18, F)], "#8a5a3c"),
         circle(x + 35, F - 110, 35, "#5e7a4f"), circle(x + 15, F - 90, 22, "#3d4a3a"), circle(x + 55, F - 95, 24, "#7d9a6a")]
    return "".join(p), 75


def chairs_row(x, n=4, colour="#2f4d6e"):
    p = [rect(x, F - 40, n * 60, 10, "#6b717d")]
    for i in range(n):
        p += [rect(x + i * 60 + 5, F - 100, 50, 60, colour, rx=6), rect(x + i * 60 + 5, F - 55, 50, 15, shade(colour, 0.8))]
    p += [rect(x + 10, F - 30, 10, 30, "#4a4f5a"), rect(x + n * 60 - 20, F - 30, 10, 30, "#4a4f5a")]
    return "".join(p), n * 60 + 5


def departures(x):
    p = [rect(x, F - 360, 240, 110, "#262b36")]
    for i in range(4):
        p.append(line(x + 20, F - 335 + i * 24, x + 140, F - 335 + i * 24, "#e0a030", 6))
        p.append(line(x + 160, F - 335 + i * 24, x + 220, F - 335 + i * 24, "#5fae5a" if i % 2 else "#d64541", 6))
    return "".join(p), 245


def microphone(x):
    p = [line(x + 30, F, x + 30, F - 150, OUT, 4), rect(x + 10, F - 6, 40, 6, "#343a48"), rect(x + 20, F - 190, 22, 45, "#6b717d", rx=10)]
    return "".join(p), 60


def console(x):
    p = [poly([(x, F - 90), (x + 260, F - 90), (x + 240, F - 130), (x + 20, F - 130)], "#4a4f5a"), rect(x + 10, F - 90, 240, 90, "#343a48")]
    for i in range(10):
        p.append(rect(x + 30 + i * 21, F - 125, 8, 22, "#e0a030" if i % 3 else "#d64541", outline=False))
    p.append(rect(x + 60, F - 230, 140, 90, "#262b36"))
    p.append(rect(x + 70, F - 220, 120, 70, "#3f6489", outline=False))
    return "".join(p), 265


def on_air(x):
    return rect(x, F - 360, 130, 45, "#d64541", rx=6) + text(x + 65, F - 327, "ON AIR", 26, "#ffe9b0"), 130


def panels(x, w, colour):
    p = []
    for i in range(int(w // 70)):
        p.append(rect(x + i * 70 + 5, 40, 60, 130, colour, outline=False, rx=4))
    return "".join(p)


def tent(x, colour="#3d4a3a"):
    p = [poly([(x, F), (x + 130, F - 170), (x + 260, F)], colour), poly([(x + 110, F), (x + 130, F - 120), (x + 150, F)], "#262b36")]
    return "".join(p), 265


def bleachers(x, w=400):
    p = []
    for i in range(4):
        p.append(rect(x + i * 30, F - 60 - i * 55, w - i * 60, 22, "#6b717d"))
        p.append(rect(x + i * 30, F - 38 - i * 55, w - i * 60, 38 + 0, "#4a4f5a", outline=False))
    return "".join(p), w + 5


def map_table(x):
    p = [rect(x, F - 90, 240, 16, "#3d4a3a"), rect(x + 10, F - 74, 14, 74, "#343a48"), rect(x + 216, F - 74, 14, 74, "#343a48"),
         rect(x + 20, F - 330, 200, 150, "#8b7d57"), line(x + 40, F - 290, x + 150, F - 220, "#c0392b", 4),
         circle(x + 150, F - 220, 8, "#c0392b"), rect(x + 160, F - 130, 60, 40, "#4a4f5a")]
    return "".join(p), 245


def sandbags(x, w=200):
    p = []
    for r in range(3):
        for i in range(int((w - r * 40) // 50)):
            p.append(rect(x + r * 20 + i * 50, F - 30 - r * 28, 50, 30, "#8b7d57", rx=12))
    return "".join(p), w + 5


def campfire(x):
    p = [line(x + 10, F - 5, x + 90, F - 25, "#5b3a29", 10), line(x + 10, F - 25, x + 90, F - 5, "#5b3a29", 10),
         poly([(x + 25, F - 15), (x + 50, F - 100), (x + 75, F - 15)], "#e0a030"),
         poly([(x + 38, F - 15), (x + 50, F - 60), (x + 62, F - 15)], "#ffe9b0", outline=False)]
    return "".join(p), 100


def sleeping_bag(x, colour="#2f4d6e"):
    return rect(x, F - 30, 180, 30, colour, rx=15) + rect(x, F - 30, 45, 30, shade(colour, 1.2), rx=15), 185


def pipes(x, w):
    p = [rect(x, 60, w, 26, "#6b717d", outline=False), rect(x, 110, w, 18, "#8a5a3c", outline=False)]
    for i in range(int(w // 140)):
        p.append(rect(x + i * 140 + 60, 55, 20, 36, "#4a4f5a", outline=False))
    return "".join(p)


def pump(x):
    p = [rect(x, F - 120, 200, 120, "#2f4d6e"), circle(x + 60, F - 150, 50, "#6b717d"), circle(x + 60, F - 150, 18, "#343a48"),
         rect(x + 120, F - 220, 30, 100, "#6b717d"), rect(x + 150, F - 90, 40, 20, "#e0a030")]
    return "".join(p), 205


def vending(x):
    p = [rect(x, F - 240, 120, 240, "#c0392b", rx=6), rect(x + 12, F - 220, 70, 150, "#a8d8e8")]
    for r in range(4):
        for c in range(3):
            p.append(rect(x + 18 + c * 22, F - 212 + r * 36, 14, 24, ("#e0a030", "#5fae5a", "#2f4d6e")[c], outline=False))
    p.append(rect(x + 90, F - 160, 20, 30, "#262b36"))
    return "".join(p), 125


def shop_counter(x):
    p = [rect(x, F - 110, 200, 110, "#2f4d6e"), rect(x - 5, F - 122, 210, 14, "#9aa0aa"),
         rect(x + 120, F - 170, 60, 48, "#343a48"), rect(x + 128, F - 162, 44, 22, "#5fae5a", outline=False)]
    return "".join(p), 210


def cross_sign(x, colour):
    return (rect(x, 60, 80, 80, "#e8e4da", rx=10) + rect(x + 30, 70, 20, 60, colour, outline=False) +
            rect(x + 10, 90, 60, 20, colour, outline=False)), 80


def window(x, w=160, h=140, y=90, night="#262b36"):
    p = [rect(x, y, w, h, night), line(x + w / 2, y, x + w / 2, y + h), line(x, y + h / 2, x + w, y + h / 2),
         circle(x + w * 0.75, y + h * 0.28, 10, "#ffe9b0", outline=False), rect(x - 8, y + h, w + 16, 10, "#9aa0aa")]
    return "".join(p)


def poster(x, y, colour):
    return rect(x, y, 70, 95, colour) + rect(x + 10, y + 12, 50, 40, shade(colour, 1.3), outline=False)


def stairs(x, w):
    p = []
    steps = 10
    for i in range(steps):
        p.append(rect(x + i * (w / steps), F - (i + 1) * (FLOOR_Y - 40) / steps, w - i * (w / steps), (FLOOR_Y - 40) / steps,
                      "#6b717d" if i % 2 == 0 else "#747a86", outline=False))
    p.append(line(x, F - 80, x + w, F - (FLOOR_Y - 40) - 80, "#9aa0aa", 6))
    return "".join(p)


# Each style: wall, lower wall, floor, optional tile pattern, furniture
# list per width in tiles, wall decor.
STYLES = {
    "Living": dict(wall="#6b5a4a", low="#5b3a29", floor="#8a5a3c", furn=[sofa, lamp, tv, plant], decor="window"),
    "Bedroom": dict(wall="#4f5670", low="#343a48", floor="#8a5a3c", furn=[bed, wardrobe, lamp, plant], decor="window"),
    "Kitchen": dict(wall="#9aa0aa", low="#6b717d", floor="#4a4f5a", tiles="#b8bec7", furn=[fridge, counter, stove, table_chairs]),
    "Bathroom": dict(wall="#8fb2b8", low="#6b8f95", floor="#9aa0aa", tiles="#a9c9ce", furn=[toilet, sink, bathtub]),
    "Corridor": dict(wall="#5a5f6b", low="#4a4f5a", floor="#343a48", furn=[bench, plant, vending], decor="posters"),
    "Office": dict(wall="#5d6b78", low="#4a4f5a", floor="#343a48", furn=[desk, cabinet, plant, desk], decor="window"),
    "Lobby": dict(wall="#7a6f60", low="#5b3a29", floor="#9aa0aa", tiles=None, furn=[reception, plant, chairs_row]),
    "Ward": dict(wall="#b5c9c2", low="#7d9a8a", floor="#9aa0aa", furn=[lambda x: bed(x, hospital=True), cabinet, lambda x: bed(x, "#a3b8d8", hospital=True)],
                 decor="red_cross"),
    "Pharmacy": dict(wall="#d0d6cf", low="#5fae5a", floor="#9aa0aa", furn=[shelf, shop_counter, shelf], decor="green_cross"),
    "Lab": dict(wall="#c8ccd2", low="#6b717d", floor="#e8e4da", tiles="#d9dde3", furn=[lab_bench, fume_hood, lab_bench]),
    "LabCore": dict(wall="#343a48", low="#262b36", floor="#4a4f5a", furn=[tank, lab_bench, tank]),
    "Cell": dict(wall="#6b717d", low="#4a4f5a", floor="#4a4f5a", furn=[lambda x: bunk(x), toilet, lambda x: cell_bars(x, 200)], overlay="bars"),
    "Locker": dict(wall="#4f6072", low="#2f4d6e", floor="#4a4f5a", furn=[lockers, bench, lambda x: lockers(x, 3, "#7a2e2e")]),
    "Workshop": dict(wall="#5a5145", low="#4a4f5a", floor="#4a4f5a", furn=[workbench, machine, barrel], decor="pipes"),
    "Storage": dict(wall="#575d66", low="#4a4f5a", floor="#4a4f5a", furn=[lambda x: shelf(x, 180, ("#b07d4f", "#8a5a3c", "#8b7d57")), crates, barrel]),
    "Garage": dict(wall="#50555e", low="#e0a030", floor="#343a48", furn=[car, tyres, barrel]),
    "Shop": dict(wall="#7f8b6a", low="#3d4a3a", floor="#9aa0aa", furn=[shelf, shop_counter, shelf, vending]),
    "Dining": dict(wall="#7a4f3f", low="#5b3a29", floor="#8a5a3c", furn=[lambda x: table_chairs(x, "#e8e4da"), plant, lambda x: table_chairs(x, "#c0392b")], decor="window"),
    "Classroom": dict(wall="#a39a78", low="#5b3a29", floor="#8a5a3c", furn=[blackboard, school_desk, school_desk], decor="window"),
    "Studio": dict(wall="#3b3550", low="#262b36", floor="#343a48", furn=[console, microphone, on_air], decor="panels"),
    "Broadcast": dict(wall="#2f3448", low="#262b36", floor="#343a48", furn=[console, console], decor="panels"),
    "Barracks": dict(wall="#5e6650", low="#3d4a3a", floor="#4a4f5a", furn=[bunk, lambda x: lockers(x, 2, "#3d4a3a"), bunk]),
    "CommandPost": dict(wall="#4c5443", low="#3d4a3a", floor="#4a4f5a", furn=[map_table, sandbags]),
    "Terminal": dict(wall="#6f7c8c", low="#4a4f5a", floor="#9aa0aa", tiles=None, furn=[chairs_row, departures, chairs_row], decor="big_window"),
    "Camp": dict(wall="#3a4a3a", low="#2d372b", floor="#5e7a4f", furn=[tent, bleachers, tent]),
    "NpcCamp": dict(wall="#4a4038", low="#3d4a3a", floor="#5b3a29", furn=[sleeping_bag, campfire, sandbags]),
    "PumpRoom": dict(wall="#4f5a60", low="#343a48", floor="#4a4f5a", furn=[pump, barrel, barrel], decor="pipes"),
    "TutorialStart": dict(wall="#6b5a4a", low="#5b3a29", floor="#8a5a3c", furn=[sofa, lamp], decor="window"),
    "TutorialHall": dict(wall="#5a5f6b", low="#4a4f5a", floor="#343a48", furn=[bench], decor="posters"),
    "TutorialStore": dict(wall="#575d66", low="#4a4f5a", floor="#4a4f5a", furn=[crates, shelf]),
    "TutorialRoof": dict(wall="#262b36", low="#343a48", floor="#4a4f5a", furn=[barrel], decor="sky"),
    "Lift": dict(wall="#4a4f5a", low="#343a48", floor="#343a48", furn=[], decor="stairs"),
}


def room_svg(style, size, variant):
    st = STYLES[style]
    w = TILE_W * size
    wall = st["wall"] if variant == "A" else shade(st["wall"], 0.85)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, TILE_H, w, TILE_H),
             "<!-- %s room, %d tile(s), variant %s -->" % (style, size, variant)]
    parts.append(rect(0, 0, w, TILE_H, wall, outline=False))
    parts.append(rect(0, 0, w, 26, "#343a48", outline=False))
    parts.append(rect(0, 26, w, 6, shade(wall, 0.7), outline=False))
    if st.get("tiles"):
        for ty in range(40, FLOOR_Y - 120, 40):
            parts.append(line(0, ty, w, ty, st["tiles"], 2))
        for tx in range(0, w, 40):
            parts.append(line(tx, 32, tx, FLOOR_Y - 120, st["tiles"], 2))
    parts.append(rect(0, FLOOR_Y - 120, w, 120, st["low"], outline=False))
    parts.append(rect(0, FLOOR_Y - 124, w, 8, shade(st["low"], 1.25), outline=False))
    decor = st.get("decor")
    if decor == "window":
        for i in range(size):
            parts.append(window(i * TILE_W + (420 if variant == "A" else 120), 150, 130, 70))
    elif decor == "big_window":
        parts.append(window(40, w - 80, 150, 60, "#1a1d24"))
    elif decor == "posters":
        for i in range(size * 2):
            parts.append(poster(60 + i * 330, 110, ("#7a2e2e", "#2f4d6e", "#8b7d57")[i % 3]))
    elif decor == "red_cross":
        parts.append(cross_sign(w - 130, "#c0392b")[0])
    elif decor == "green_cross":
        parts.append(cross_sign(40, "#5fae5a")[0])
    elif decor == "pipes":
        parts.append(pipes(0, w))
    elif decor == "panels":
        parts.append(panels(0, w, shade(wall, 0.75)))
    elif decor == "sky":
        parts.append(rect(0, 32, w, FLOOR_Y - 152, "#1a1d24", outline=False))
        for i in range(12 * size):
            parts.append(circle((i * 97) % w, 50 + (i * 53) % 180, 2, "#e8e4da", outline=False))
    elif decor == "stairs":
        parts.append(rect(60, 40, TILE_W - 120, FLOOR_Y - 40, "#343a48", outline=False))
        parts.append(stairs(80, TILE_W - 160))
        parts.append(rect(230, FLOOR_Y - 250, 240, 250, "#6b717d"))
        parts.append(rect(240, FLOOR_Y - 240, 108, 240, "#9aa0aa"))
        parts.append(rect(352, FLOOR_Y - 240, 108, 240, "#9aa0aa"))
        parts.append(rect(320, FLOOR_Y - 290, 60, 30, "#262b36", rx=4))
        parts.append(poly([(340, FLOOR_Y - 268), (350, FLOOR_Y - 282), (360, FLOOR_Y - 268)], "#e0a030", outline=False))
    # Furniture along the floor.
    furn = st["furn"]
    if furn:
        order = furn if variant == "A" else list(reversed(furn))
        x = 50 if variant == "A" else 90
        i = 0
        while x < w - 120 and i < 12:
            f = order[i % len(order)]
            svg, fw = f(x)
            if x + fw > w - 30:
                break
            parts.append(svg)
            x += fw + 45
            i += 1
    if st.get("overlay") == "bars":
        pass
    # Floor slab and ceiling lamp.
    parts.append(rect(0, FLOOR_Y, w, SLAB, "#4a4f5a", outline=False))
    parts.append(rect(0, FLOOR_Y, w, 6, st["floor"], outline=False))
    for i in range(size):
        cx = i * TILE_W + TILE_W / 2
        parts.append(rect(cx - 45, 26, 90, 12, "#9aa0aa", outline=False))
    parts.append("</svg>")
    return "\n".join(parts)


def room_prefab(prefab_id, size, is_lift):
    w = 7.0 * size
    children = [
        {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "IMG", "sortingOrder": -50}]},
        {"name": "Floor", "layer": "PhysicStaicBlock", "position": [w / 2, 0.15],
         "components": [{"type": "BoxCollider2D", "size": [w, 0.3]}]},
        {"name": "ZombieDropArea", "position": [w / 2, 0.6],
         "components": [{"type": "BoxCollider2D", "size": [max(w - 2.0, 1.0), 0.4], "isTrigger": True}]},
    ]
    node = {
        "name": prefab_id,
        "components": [{"type": "SceneActiveCreateStuffBasic", "prefabID": prefab_id}],
        "children": [{"name": "RoomBase", "children": children}],
    }
    if is_lift:
        node["tag"] = "Stair"
        # The lift itself goes on this child.
        node["children"].append({"name": "Stair", "position": [3.5, 0.3]})
        # No zombies are put down in a stairwell.
        node["children"][0]["children"] = children[:2]
    return node


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)


def main():
    scene = json.load(open(os.path.join(CFG, "SceneGenerateConfig.json")))
    paths = json.load(open(os.path.join(CFG, "PrefabConfig.json")))["PrefabPath"]
    count = 0
    for room in scene["roomList"]:
        style, size, pid = room["roomStyle"], room["roomSize"], room["prefabID"]
        if style in SKIP_STYLES:
            continue
        variant = pid.rsplit("_", 1)[-1]
        img = "Img/Room/%s/%s" % (style, pid)
        write(os.path.join(RES, img + ".svg"), room_svg(style, size, variant))
        write(os.path.join(RES, img + ".sprite.json"), json.dumps({"pivot": [0, 0], "pixelsPerUnit": 100}) + "\n")
        prefab = room_prefab(pid, size, style == "Lift")
        prefab["children"][0]["children"][0]["components"][0]["sprite"] = img
        write(os.path.join(RES, paths[pid] + ".prefab"), json.dumps(prefab, indent=2) + "\n")
        count += 1
    print("rooms:", count)


if __name__ == "__main__":
    main()
