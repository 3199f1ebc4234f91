"""Pictures of the vault scene: the shelter cut-away, its rooms, covers,
locks, product badges and counter icons (SVG sources with sprite sidecars)."""
import json
import os

OUT = "#14161b"


def rect(x, y, w, h, fill, outline=True, rx=0, extra=""):
    s = ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % OUT if outline else ""
    r = ' rx="%g"' % rx if rx else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"%s%s%s/>' % (x, y, w, h, fill, r, s, extra)


def poly(points, fill, outline=True):
    s = ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % OUT if outline else ""
    return '<polygon points="%s" fill="%s"%s/>' % (" ".join("%g,%g" % p for p in points), fill, s)


def circle(x, y, r, fill, outline=True):
    s = ' stroke="%s" stroke-width="3"' % OUT if outline else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (x, y, r, fill, s)


def line(x1, y1, x2, y2, colour=OUT, width=3):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
        x1, y1, x2, y2, colour, width)


def svg(w, h, body, note):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s -->\n%s\n</svg>\n'
            % (w, h, w, h, note, "\n".join(body)))


def save(res, rel, w, h, body, note, pivot=(0.5, 0.5), ppu=100):
    path = os.path.join(res, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg(w, h, body, note))
    with open(os.path.join(res, rel + ".sprite.json"), "w") as f:
        json.dump({"pivot": list(pivot), "pixelsPerUnit": ppu}, f)
        f.write("\n")


# --- room interiors: 700 x 473 px, floor slab the bottom 30 px -------------------
RW, RH, SLAB = 700, 473, 30
FLOOR = RH - SLAB


def room_shell(wall, trim):
    return [rect(0, 0, RW, RH, wall, False), rect(0, 0, RW, 24, "#343a48", False), rect(0, 24, RW, 6, trim, False),
            rect(0, FLOOR - 70, RW, 70, "#262b36", False, extra=' opacity="0.35"'),
            rect(0, FLOOR, RW, SLAB, "#4a4f5a", False), rect(0, FLOOR, RW, 5, "#6b717d", False),
            rect(60, 40, 22, 14, "#ffe9b0", False), rect(RW - 82, 40, 22, 14, "#ffe9b0", False)]


def power_room():
    b = room_shell("#3d4452", "#4a4f5a")
    # generator block with a turbine and cables
    b += [rect(140, 200, 300, 243, "#6b717d"), rect(150, 210, 280, 40, "#9aa0aa", False),
          circle(290, 330, 80, "#4a4f5a"), circle(290, 330, 52, "#343a48"),
          poly([(290, 290), (305, 330), (290, 370), (275, 330)], "#e0a030"),
          rect(460, 260, 120, 183, "#4a4f5a"), rect(475, 280, 90, 40, "#262b36"),
          rect(485, 290, 26, 20, "#5fae5a", False), rect(520, 290, 26, 20, "#ffd27f", False),
          rect(475, 340, 90, 10, "#9aa0aa", False), rect(475, 360, 90, 10, "#9aa0aa", False),
          line(580, 300, 660, 300, "#e0a030", 6), line(660, 300, 660, 40, "#e0a030", 6)]
    return b


def dorm_room():
    b = room_shell("#4f5670", "#373c4e")
    for x in (60, 380):
        b += [rect(x, 250, 250, 18, "#8a5a3c"), rect(x, 360, 250, 18, "#8a5a3c"),
              rect(x + 10, 228, 230, 24, "#2f4d6e"), rect(x + 10, 338, 230, 24, "#7a2e2e"),
              rect(x + 14, 220, 50, 18, "#e8e4da", rx=6), rect(x + 14, 330, 50, 18, "#e8e4da", rx=6),
              rect(x, 220, 14, 223, "#5b3a29"), rect(x + 236, 220, 14, 223, "#5b3a29")]
    return b


def safe_room():
    b = room_shell("#484a55", "#5a5d68")
    b += [rect(210, 150, 280, 293, "#6b717d", rx=10), rect(230, 170, 240, 250, "#9aa0aa", rx=6),
          circle(350, 290, 62, "#4a4f5a"), circle(350, 290, 16, "#e0a030"),
          line(350, 232, 350, 348, "#343a48", 8), line(292, 290, 408, 290, "#343a48", 8),
          rect(440, 270, 18, 40, "#343a48"), rect(520, 380, 120, 63, "#b07d4f"), circle(560, 370, 16, "#ffd27f"),
          circle(600, 372, 16, "#ffd27f"), circle(580, 350, 16, "#ffd27f"), rect(60, 330, 110, 113, "#5b3a29")]
    return b


def store_room():
    b = room_shell("#4b4f45", "#5a5e52")
    for x in (40, 260, 480):
        b += [rect(x, 120, 180, 323, "#5b3a29", False), rect(x, 120, 12, 323, "#8a5a3c"), rect(x + 168, 120, 12, 323, "#8a5a3c")]
        for i, y in enumerate((200, 300, 400)):
            b += [rect(x, y, 180, 12, "#8a5a3c"), rect(x + 20, y - 56, 60, 56, "#b07d4f"),
                  rect(x + 96, y - 40, 56, 40, "#6b717d" if i % 2 else "#3d4a3a")]
    return b


def kitchen_room():
    b = room_shell("#5a4f4a", "#6b5d55")
    b += [rect(60, 300, 300, 143, "#9aa0aa"), rect(60, 290, 300, 16, "#6b717d"), circle(130, 280, 30, "#4a4f5a"),
          rect(230, 250, 70, 40, "#6b717d"), line(265, 230, 265, 200, "#e8e4da", 4), line(250, 225, 250, 205, "#e8e4da", 4),
          rect(80, 330, 120, 90, "#4a4f5a"), rect(90, 345, 100, 60, "#c0392b", False, extra=' opacity="0.6"'),
          rect(420, 80, 220, 110, "#8a5a3c"), rect(430, 90, 95, 90, "#b07d4f"), rect(535, 90, 95, 90, "#b07d4f"),
          rect(430, 330, 200, 113, "#8a5a3c"), circle(480, 320, 22, "#7d9a6a"), circle(560, 320, 18, "#c0392b")]
    return b


def infirmary_room():
    b = room_shell("#5c6470", "#6e7682")
    b += [rect(70, 330, 280, 30, "#e8e4da"), rect(70, 360, 280, 20, "#9aa0aa"), rect(80, 380, 14, 63, "#6b717d"),
          rect(326, 380, 14, 63, "#6b717d"), rect(80, 305, 70, 28, "#e8e4da", rx=8),
          rect(420, 150, 150, 150, "#e8e4da", rx=10), rect(475, 170, 40, 110, "#c0392b", False),
          rect(440, 205, 110, 40, "#c0392b", False), rect(600, 250, 16, 193, "#9aa0aa"), rect(580, 240, 56, 40, "#7d9a6a", rx=6)]
    return b


def workshop_room():
    b = room_shell("#4d4a44", "#5e5a52")
    b += [rect(80, 320, 380, 24, "#8a5a3c"), rect(95, 344, 20, 99, "#5b3a29"), rect(425, 344, 20, 99, "#5b3a29"),
          rect(120, 260, 90, 60, "#6b717d"), rect(240, 290, 120, 30, "#9aa0aa"), circle(390, 300, 20, "#e0a030"),
          rect(80, 100, 380, 130, "#5b3a29"), line(120, 120, 120, 210, "#9aa0aa", 6), line(170, 120, 170, 190, "#9aa0aa", 6),
          line(220, 120, 250, 200, "#9aa0aa", 6), circle(330, 160, 34, "#6b717d"), circle(330, 160, 12, "#343a48"),
          rect(520, 300, 130, 143, "#6b717d"), rect(535, 320, 100, 12, "#343a48", False), rect(535, 350, 100, 12, "#343a48", False)]
    return b


def greenhouse_room():
    b = room_shell("#3f4d44", "#4d5c52")
    b += [rect(40, 60, 620, 20, "#ffe9b0", False, extra=' opacity="0.7"')]
    for x in (60, 280, 500):
        b += [rect(x, 360, 160, 83, "#5b3a29"), rect(x, 350, 160, 16, "#8a5a3c")]
        for dx in (30, 80, 130):
            b += [line(x + dx, 350, x + dx, 290, "#5e7a4f", 6), circle(x + dx - 12, 300, 16, "#7d9a6a"),
                  circle(x + dx + 12, 285, 14, "#a3b88f")]
    return b


def lab_room():
    b = room_shell("#48505c", "#56606c")
    b += [rect(60, 330, 580, 24, "#9aa0aa"), rect(70, 354, 200, 89, "#6b717d"), rect(430, 354, 200, 89, "#6b717d"),
          rect(110, 260, 30, 70, "#e8e4da", rx=6), rect(112, 290, 26, 38, "#8c1c13", False),
          rect(170, 240, 36, 90, "#e8e4da", rx=6), rect(172, 280, 32, 48, "#e0a030", False),
          circle(290, 305, 26, "#e8e4da"), rect(282, 250, 16, 40, "#e8e4da"), circle(290, 310, 18, "#5fae5a", False),
          rect(420, 100, 210, 150, "#343a48"), rect(432, 112, 186, 126, "#262b36", False),
          line(440, 200, 480, 150, "#5fae5a", 4), line(480, 150, 520, 190, "#5fae5a", 4), line(520, 190, 600, 130, "#5fae5a", 4)]
    return b


def electronics_room():
    b = room_shell("#444a58", "#525a6a")
    b += [rect(60, 300, 360, 24, "#6b717d"), rect(75, 324, 20, 119, "#4a4f5a"), rect(385, 324, 20, 119, "#4a4f5a"),
          rect(90, 230, 120, 70, "#343a48"), rect(100, 240, 100, 50, "#2f4d6e", False),
          rect(240, 262, 150, 38, "#3d4a3a"), circle(270, 280, 8, "#e0a030"), circle(300, 280, 8, "#c0392b"),
          circle(330, 280, 8, "#5fae5a"), rect(460, 120, 180, 323, "#4a4f5a")]
    for y in (150, 210, 270, 330, 390):
        b += [rect(475, y, 150, 40, "#343a48"), circle(495, y + 20, 6, "#5fae5a", False), circle(515, y + 20, 6, "#ffd27f", False)]
    return b


ROOM_ART = {1: power_room, 2: dorm_room, 3: safe_room, 4: store_room, 5: kitchen_room, 6: infirmary_room,
            7: workshop_room, 8: greenhouse_room, 9: lab_room, 10: electronics_room}


def shutter():
    b = [rect(0, 0, RW, RH, "#6b717d", False)]
    for y in range(0, RH, 36):
        b += [rect(0, y, RW, 30, "#9aa0aa", False), rect(0, y + 30, RW, 6, "#4a4f5a", False)]
    b += [rect(0, RH - 34, RW, 34, "#4a4f5a", False)]
    for x in range(0, RW, 70):
        b += [poly([(x, RH - 34), (x + 35, RH - 34), (x + 15, RH), (x - 20, RH)], "#e0a030", False)]
    return b


def write_pictures(res, shelter):
    for rid, art in ROOM_ART.items():
        save(res, "Img/Vault/Room_%d" % rid, RW, RH, art(), "vault room %d" % rid, (0, 0))
    save(res, "Img/Vault/Shutter", RW, RH, shutter(), "rolled-down shutter of a closed room", (0, 1))
    save(res, "Img/Vault/Cover", RW, RH, [rect(0, 0, RW, RH, "#ffffff", False)], "cover over a room that is not open", (0, 0))
    save(res, "Img/Vault/ProductBack", 120, 120,
         [circle(60, 60, 54, "#20242c"), circle(60, 60, 46, "#343a48", False), circle(60, 60, 54, "none")],
         "badge behind a waiting product")
    save(res, "Img/Vault/CountdownBack", 200, 60, [rect(3, 3, 194, 54, "#20242c", rx=27)], "countdown label")
    save(res, "Img/Vault/NameBack", 240, 40, [rect(2, 2, 236, 36, "#20242c", False, rx=8, extra=' opacity="0.85"')],
         "room name plate")
    lock = lambda colour: [rect(18, 42, 60, 46, colour, rx=8), circle(48, 62, 7, OUT, False), rect(45, 64, 6, 14, OUT, False),
                           '<path d="M30 44 V30 a18 18 0 0 1 36 0 V44" fill="none" stroke="%s" stroke-width="9"/>' % OUT,
                           '<path d="M30 44 V30 a18 18 0 0 1 36 0 V44" fill="none" stroke="%s" stroke-width="4"/>' % colour]
    save(res, "Img/Room/img_lock_white", 96, 96, lock("#e8e4da"), "lock of a locked room")
    save(res, "Img/Room/img_lock_green", 96, 96, lock("#5fae5a"), "lock of a room that can be repaired")
    save(res, "Img/Room/img_power", 96, 96,
         [poly([(56, 6), (20, 54), (44, 54), (36, 90), (76, 38), (52, 38), (62, 6)], "#ffd27f"),
          poly([(56, 12), (30, 50), (46, 50), (44, 66), (64, 42)], "#ffe9b0", False)], "power")
    save(res, "Img/Room/img_heart", 96, 96,
         ['<path d="M48 84 C20 64 8 48 8 32 C8 18 20 10 30 10 C38 10 44 14 48 22 C52 14 58 10 66 10 C76 10 88 18 88 32 '
          'C88 48 76 64 48 84 Z" fill="#c0392b" stroke="%s" stroke-width="3"/>' % OUT, circle(30, 30, 8, "#e8e4da", False)],
         "heart")
    save(res, "Img/Room/img_coin", 96, 96,
         [circle(48, 48, 40, "#e0a030"), circle(48, 48, 30, "#ffd27f", False),
          rect(42, 28, 12, 40, "#e0a030", False)], "coin")
    write_shelter(res, shelter)


# --- the shelter cut-away: 44 x 24 units at 50 px per unit ------------------------
PPU = 50


def write_shelter(res, s):
    W, H = int(44 * PPU), int(24 * PPU)
    X = lambda x: (x + 22) * PPU
    Y = lambda y: (s["top"] - y) * PPU
    ground = s["ground"]
    b = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1a1d24"/>'
         '<stop offset="1" stop-color="#343a48"/></linearGradient></defs>',
         rect(0, 0, W, Y(ground), "url(#sky)", False)]
    # far city, ruined
    for i, (x, w, h) in enumerate([(-22, 3, 2.4), (-18.5, 2, 1.6), (-14, 2.6, 2.8), (-4, 3, 2.2), (0.5, 2, 3.0),
                                   (4, 3.4, 1.8), (9, 2.2, 2.6), (13, 3, 2.0), (18, 4, 2.9)]):
        b.append(rect(X(x), Y(ground + h), w * PPU, h * PPU, "#262b36", False))
        for wy in range(1, int(h / 0.7)):
            if (i + wy) % 3 == 0:
                b.append(rect(X(x + 0.4), Y(ground + h - wy * 0.6), 12, 10, "#ffd27f", False, extra=' opacity="0.5"'))
    b.append(circle(X(15), Y(ground + 3.2), 30, "#e8e4da", False))
    # rock and soil
    b.append(rect(0, Y(ground), W, H - Y(ground), "#343a48", False))
    b.append(rect(0, Y(ground), W, 0.5 * PPU, "#4a4f5a", False))
    b.append(rect(0, Y(ground), W, 8, "#6b717d", False))
    import random
    rnd = random.Random(7)
    for _ in range(120):
        x, y = rnd.uniform(-22, 22), rnd.uniform(s["bottom"], ground - 0.6)
        r = rnd.uniform(4, 14)
        b.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (X(x), Y(y), r * 1.6, r,
                                                                          rnd.choice(["#262b36", "#3b4150", "#2d323e"])))
    # dug-out band of every floor, with its slab
    for g, right in zip(s["floors"][1:], s["dig_rights"]):
        width = (right - s["dig_left"]) * PPU
        b.append(rect(X(s["dig_left"]), Y(g + 4.4), width, 4.4 * PPU, "#262b36", False))
        b.append(rect(X(s["dig_left"]), Y(g), width, 0.35 * PPU, "#4a4f5a", False))
        b.append(rect(X(s["dig_left"]), Y(g), width, 4, "#6b717d", False))
    # stairwell shaft with stairs and landings
    sx0, sx1 = s["stair"] - 1.2, s["stair"] + 1.2
    low = s["floors"][-1]
    b.append(rect(X(sx0), Y(ground), (sx1 - sx0) * PPU, (ground - low) * PPU, "#4a4f5a", False))
    b.append(rect(X(sx0) + 10, Y(ground), (sx1 - sx0) * PPU - 20, (ground - low) * PPU, "#262b36", False))
    for i, g in enumerate(s["floors"][1:]):
        top = s["floors"][i]
        n = 10
        for k in range(n):
            t = k / n
            x = sx0 + 0.2 + (2.0 * t if i % 2 == 0 else 2.0 * (1 - t))
            y = top - (top - g) * t
            b.append(rect(X(x) - 10, Y(y), 20, 8, "#9aa0aa", False))
        b.append(rect(X(sx0), Y(g), (sx1 - sx0) * PPU, 10, "#9aa0aa", False))
    # the entrance hut over the stairwell
    b += [rect(X(sx0 - 0.8), Y(ground + 2.6), (sx1 - sx0 + 1.6) * PPU, 2.6 * PPU, "#6b717d"),
          poly([(X(sx0 - 1.1), Y(ground + 2.6)), (X(sx1 + 1.1), Y(ground + 2.6)), (X(sx1 + 0.6), Y(ground + 3.1)),
                (X(sx0 - 0.6), Y(ground + 3.1))], "#4a4f5a"),
          rect(X(sx0 + 0.1), Y(ground + 2.0), (sx1 - sx0 - 0.2) * PPU, 2.0 * PPU, "#1a1d24"),
          rect(X(sx0 + 0.3), Y(ground + 2.4), 1.8 * PPU, 0.3 * PPU, "#e0a030", False),
          circle(X(s["stair"]), Y(ground + 2.25), 7, "#ffe9b0", False)]
    # sandbags and a fence by the line
    for i in range(4):
        b.append(rect(X(s["line_end"] - 1.6 + i * 0.5), Y(ground + 0.35), 0.5 * PPU, 0.35 * PPU, "#8b7d57", rx=8))
    for x in range(int(s["dig_right"]) - 8, 22, 1):
        b.append(line(X(x), Y(ground), X(x), Y(ground + 1.0), "#6b717d", 4))
    b.append(line(X(int(s["dig_right"]) - 8), Y(ground + 0.8), X(22), Y(ground + 0.8), "#6b717d", 4))
    save(res, "Img/Vault/Shelter", W, H, b, "the shelter cut-away, 44 x 24 units", (0.5, 0.5), PPU)
