#!/usr/bin/env python3
"""Writes the SVG sources of the talk pictures: the speakers' heads (also
the talk portraits), the mission item pictures, the NPC bar buttons and the
action marks.

Run from the repository root: python3 tools/art/talk_art.py
Flat shapes in the palette of ART.md, a 3 px dark outline; the content build
turns them into PNG files.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from item_icons import (ROOT, OUT, SKY, SHADOW, DUSK, STEEL_D, STEEL, STEEL_L, WOOD_D, WOOD, WOOD_L, SKIN, SKIN_D,
                        SKIN_DD, BLOOD_D, BLOOD, BLUE, RED, KHAKI, OLIVE, WARM, WARM_L, ACCENT, TEXT, GOOD, DANGER,
                        path, rect, circle, ellipse, line, rot, move, svg)

HEAD = 160
HAIR = {'black': '#2a221c', 'brown': '#5b3a29', 'grey': '#9aa0aa', 'red': '#8c3a1f', 'blond': '#b8924f'}


def save(rel, text):
    p = os.path.join(ROOT, rel + '.svg')
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as f:
        f.write(text)


def frame(body, bg=DUSK):
    # A rounded portrait frame: dusk backdrop, the bust, then the frame line on top.
    return (rect(4, 4, 152, 152, bg, 18, False) + f'<g clip-path="url(#c)">{body}</g>'
            + rect(4, 4, 152, 152, 'none', 18, True) + '<rect x="8" y="8" width="144" height="3" rx="1" fill="#4a4f5a"/>')


def head_svg(body, title, bg=DUSK):
    clip = '<defs><clipPath id="c"><rect x="4" y="4" width="152" height="152" rx="18"/></clipPath></defs>'
    return svg(clip + frame(body, bg), HEAD, title)


def bust(skin, shirt, hair, style, extra='', beard=None, collar=None):
    """A survivor's head and shoulders facing the viewer, drawn in the 160 px frame."""
    b = path('M18 160 Q24 118 80 112 Q136 118 142 160 Z', shirt)
    if collar:
        b += path('M62 114 L80 136 L98 114 Z', collar)
    b += rect(68, 96, 24, 22, SKIN_D if skin == SKIN else SKIN_DD, 6)
    b += ellipse(80, 72, 32, 38, skin)
    b += ellipse(48, 74, 6, 9, skin) + ellipse(112, 74, 6, 9, skin)
    # face: eyes, brows, nose, mouth
    b += circle(68, 72, 3.5, OUT, False) + circle(92, 72, 3.5, OUT, False)
    b += line('M61 62 L74 64 M86 64 L99 62', OUT, 3)
    b += line('M80 76 L77 88 L83 88', SKIN_DD, 2.5)
    b += line('M70 98 Q80 103 90 98', OUT, 3)
    if beard:
        b += path('M50 80 Q52 112 80 114 Q108 112 110 80 Q104 100 80 100 Q56 100 50 80 Z', beard)
        b += line('M70 98 Q80 103 90 98', OUT, 3)
    hc = HAIR.get(hair, hair)
    if style == 'short':
        b += path('M47 70 Q44 32 80 30 Q116 32 113 70 Q106 48 80 46 Q54 48 47 70 Z', hc)
    elif style == 'long':
        b += path('M46 72 Q40 28 80 28 Q120 28 114 72 L118 112 L104 108 L106 62 Q96 46 80 46 Q64 46 54 62 L56 108 L42 112 Z', hc)
    elif style == 'bun':
        b += circle(80, 26, 14, hc)
        b += path('M47 70 Q44 34 80 34 Q116 34 113 70 Q106 50 80 50 Q54 50 47 70 Z', hc)
    elif style == 'bald':
        b += path('M48 66 Q52 60 56 66 M104 66 Q108 60 112 66', hc)
        b += path('M46 76 Q44 62 52 58 L52 76 Z M114 76 Q116 62 108 58 L108 76 Z', hc)
    elif style == 'spiky':
        b += path('M46 70 L44 40 L58 46 L62 26 L74 40 L82 22 L90 40 L102 26 L104 46 L116 40 L114 70 Q106 50 80 48 Q54 50 46 70 Z', hc)
    b += extra
    return b


def cap(color, brim=None):
    return (path('M46 58 Q48 26 80 26 Q112 26 114 58 Z', color)
            + path('M44 58 H130 Q128 66 112 66 H44 Z', brim or color))


def helmet(color):
    return path('M42 62 Q42 20 80 20 Q118 20 118 62 Q112 56 80 54 Q48 56 42 62 Z', color) + line('M50 50 H110', OLIVE, 3)


def beanie(color):
    return path('M46 60 Q46 22 80 22 Q114 22 114 60 Z', color) + rect(42, 54, 76, 12, color, 5)


def hood(color):
    return path('M30 160 Q26 60 80 24 Q134 60 130 160 L110 160 Q116 80 80 64 Q44 80 50 160 Z', color)


def glasses():
    return (circle(68, 72, 9, 'none') + circle(92, 72, 9, 'none') + line('M77 72 H83', OUT, 3))


def headband(color):
    return rect(46, 50, 68, 10, color, 3)


def scarf(color):
    return path('M44 112 Q80 132 116 112 L120 126 Q80 146 40 126 Z', color)


def goggles():
    return rect(50, 44, 60, 14, STEEL, 6) + circle(66, 51, 5, WARM_L, False) + circle(94, 51, 5, WARM_L, False)


def cross_badge():
    return rect(100, 132, 18, 18, TEXT, 3) + rect(106, 135, 6, 12, BLOOD, 0, False) + rect(103, 138, 12, 6, BLOOD, 0, False)


# npc id: (skin, shirt, hair, style, extra, beard, collar, backdrop)
NPCS = {
    'NPC01': (SKIN_D, OLIVE, 'black', 'short', headband(BLOOD) , '#2a221c', KHAKI, DUSK),
    'NPC02': (SKIN, KHAKI, 'brown', 'short', beanie(BLUE), None, None, SHADOW),
    'NPC03': (SKIN, '#e8e4da', 'blond', 'bun', cross_badge(), None, '#9aa0aa', DUSK),
    'NPC04': (SKIN, '#e8e4da', 'black', 'short', path('M48 50 Q44 18 66 22 Q80 6 94 22 Q116 18 112 50 Z', '#e8e4da'), None, None, SHADOW),
    'NPC05': (SKIN_D, '#8b7d57', 'grey', 'bun', scarf('#7a2e2e'), None, None, DUSK),
    'NPC06': (SKIN_D, BLUE, 'brown', 'short', cap(ACCENT, '#b07d4f'), '#5b3a29', None, SHADOW),
    'NPC07': (SKIN, '#2f4d6e', 'black', 'long', glasses(), None, '#e8e4da', DUSK),
    'NPC08': (SKIN_DD, '#3d4a3a', 'brown', 'short', cap('#5b3a29'), '#3a2419', None, SHADOW),
    'NPC09': (SKIN, OLIVE, 'brown', 'short', helmet('#4f5a3a'), None, KHAKI, DUSK),
    'NPC10': (SKIN_D, '#4a4f5a', 'black', 'spiky', goggles(), None, None, SHADOW),
    'NPC11': (SKIN, '#e8e4da', 'red', 'long', glasses(), None, BLUE, DUSK),
    'NPC12': (SKIN, '#1f2228', 'grey', 'bald', rect(70, 114, 20, 10, TEXT, 2), None, None, SHADOW),
    'NPC13': (SKIN, '#2f4d6e', 'blond', 'short', cap('#1f2228', ACCENT), None, '#e8e4da', DUSK),
    'NPC14': (SKIN_D, '#8a5a3c', 'brown', 'short', path('M30 62 Q80 38 130 62 L112 62 Q106 24 80 24 Q54 24 48 62 Z', '#b8924f'), '#5b3a29', None, SHADOW),
    'NPC15': (SKIN, '#3d4a3a', 'black', 'short', beanie('#3d4a3a') + line('M52 82 L72 90 M88 90 L108 82', '#3d4a3a', 5), None, None, DUSK),
    'NPC16': (SKIN_D, '#262b36', 'black', 'spiky', path('M46 84 Q80 112 114 84 L112 110 Q80 122 48 110 Z', BLOOD_D), None, None, SHADOW),
    'NPC17': (SKIN, '#5b3a29', 'black', 'long', cap('#262b36'), '#2a221c', None, DUSK),
    'NPC18': (SKIN_D, ACCENT, 'black', 'short', cap(BLOOD, WOOD_L), None, None, SHADOW),
}
PLAYERS = {
    # the three heroes, coloured as their full pictures
    'Player0': (SKIN, '#2f4d6e', 'brown', 'short', '', None, '#e8e4da', DUSK),
    'Player1': (SKIN, '#7a2e2e', '#3a2419', 'long', '', None, '#e8e4da', DUSK),
    'Player2': (SKIN_D, '#3d4a3a', 'grey', 'bald', rect(40, 126, 80, 8, TEXT, 2, False), '#9aa0aa', None, DUSK),
}


def radio_head():
    b = rect(36, 56, 88, 76, STEEL_D, 12) + rect(44, 64, 44, 40, SHADOW, 6) + line('M50 74 H82 M50 84 H82 M50 94 H82', STEEL, 3)
    b += circle(104, 78, 10, STEEL) + circle(104, 78, 4, OUT, False) + rect(96, 98, 18, 12, GOOD, 3)
    b += line('M56 56 L44 20', STEEL_L, 5) + circle(44, 20, 5, DANGER)
    b += line('M118 40 Q128 50 118 60 M126 32 Q142 50 126 68', WARM, 4)
    return head_svg(b, 'radio voice')


def tower_head():
    b = path('M62 160 L70 70 H90 L98 160 Z', STEEL) + path('M50 70 H110 L104 48 H56 Z', STEEL_L)
    b += rect(58, 52, 44, 12, WARM_L, 3, False) + line('M80 48 V22', STEEL_L, 4) + circle(80, 20, 5, DANGER)
    b += line('M70 100 H90 M68 124 H92', STEEL_D, 3)
    b += line('M106 30 Q116 40 106 50 M114 22 Q130 40 114 58', WARM, 4)
    return head_svg(b, 'airport tower voice', SKY)


def stranger_head():
    b = path('M18 160 Q24 118 80 112 Q136 118 142 160 Z', '#3d4a3a')
    b += ellipse(80, 74, 32, 38, '#262b36', False)
    b += hood('#4a4f5a') + circle(68, 76, 3.5, WARM_L, False) + circle(92, 76, 3.5, WARM_L, False)
    b += path('M60 100 Q80 112 100 100 L96 116 Q80 122 64 116 Z', '#6b717d')
    return head_svg(b, 'hooded stranger', SHADOW)


# ----- mission items (96 x 96, item pictures) -------------------------------------

def mission_items():
    items = {
        'MissionItem01': rect(20, 34, 56, 46, OLIVE, 6) + rect(26, 42, 24, 20, SHADOW, 3) + circle(62, 52, 7, STEEL)
        + rect(56, 66, 14, 8, GOOD, 2) + line('M30 34 L22 10', STEEL_L, 4) + circle(22, 10, 4, DANGER),
        'MissionItem02': rot(-8, rect(18, 18, 60, 62, TEXT, 3) + rect(24, 24, 48, 40, '#6b717d', 2)
                             + circle(38, 40, 6, SKIN) + circle(56, 38, 6, SKIN) + path('M30 64 Q38 48 46 64 Z M48 64 Q56 46 64 64 Z', BLUE)
                             + path('M60 60 Q68 64 66 74 Q58 70 60 60 Z', BLOOD, False)),
        'MissionItem03': path('M48 12 L74 22 Q76 56 48 84 Q20 56 22 22 Z', ACCENT) + path('M48 24 L64 30 Q64 54 48 72 Q32 54 32 30 Z', WARM)
        + path('M48 34 L52 44 L62 44 L54 50 L57 60 L48 54 L39 60 L42 50 L34 44 L44 44 Z', ACCENT, False),
        'MissionItem04': rect(14, 26, 68, 46, TEXT, 6) + rect(14, 26, 68, 12, OLIVE, 6) + rect(22, 44, 18, 20, STEEL, 2)
        + line('M46 48 H72 M46 56 H66 M46 64 H70', STEEL_D, 3) + rect(40, 18, 16, 12, STEEL_L, 3),
        'MissionItem05': circle(30, 30, 14, 'none') + circle(30, 30, 14, STEEL_L) + circle(30, 30, 6, SKY, False)
        + rot(35, rect(40, 26, 44, 10, STEEL_L, 3) + rect(70, 36, 6, 10, STEEL_L, 1) + rect(60, 36, 6, 8, STEEL_L, 1), 30, 30)
        + rect(14, 52, 26, 30, BLOOD, 5) + rect(18, 58, 18, 6, TEXT, 2, False),
        'MissionItem06': path('M12 22 L34 14 L62 22 L84 14 V74 L62 82 L34 74 L12 82 Z', '#b8924f')
        + line('M34 14 V74 M62 22 V82', WOOD, 3) + line('M18 40 Q40 52 54 36 Q66 26 78 44', BLUE, 3)
        + circle(28, 60, 6, 'none') + path('M22 54 L34 66 M34 54 L22 66', DANGER) + circle(70, 56, 6, 'none'),
        'MissionItem07': rect(22, 24, 52, 62, BLOOD, 6) + rect(30, 14, 20, 12, STEEL, 3) + rect(56, 16, 10, 10, STEEL_D, 2)
        + rect(30, 40, 36, 24, WARM, 3) + path('M48 44 Q56 54 48 60 Q40 54 48 44 Z', BLOOD, False),
        'MissionItem08': rect(18, 14, 60, 70, BLUE, 6) + rect(24, 14, 6, 70, '#1f3550', 0, False)
        + path('M40 44 L66 38 L70 42 L50 50 L54 64 L50 66 L44 52 L38 54 L36 50 Z', TEXT),
        'MissionItem09': rect(22, 14, 54, 70, TEXT, 4) + line('M30 28 H68 M30 38 H66 M30 48 H62 M30 58 H68 M30 68 H54', STEEL, 3)
        + line('M18 22 H30 M18 36 H30 M18 50 H30 M18 64 H30', STEEL_D, 4),
        'MissionItem10': rot(30, rect(40, 10, 16, 66, '#9fc4d8', 7) + rect(40, 44, 16, 32, '#7d9a6a', 7, False)
                             + rect(36, 6, 24, 10, DANGER, 3)) + circle(72, 70, 12, 'none')
        + path('M72 58 L75 66 L84 66 L77 71 L80 80 L72 75 L64 80 L67 71 L60 66 L69 66 Z', '#a3b88f'),
        'MissionItem11': rect(20, 14, 54, 70, '#7a2e2e', 6) + rect(70, 14, 8, 70, '#5a1f1f', 3)
        + rect(30, 28, 34, 14, TEXT, 2) + line('M34 35 H60', STEEL_D, 2) + path('M44 62 Q48 54 52 62 Q48 70 44 62 Z', ACCENT),
        'MissionItem12': rot(-25, rect(40, 16, 16, 56, TEXT, 5) + rect(40, 36, 16, 26, GOOD, 3, False)
                             + rect(44, 72, 8, 16, STEEL_L, 2) + rect(34, 10, 28, 8, STEEL, 3) + line('M44 28 H52 M44 44 H52', STEEL_D, 2)),
    }
    for mid, body in items.items():
        save('Item/' + mid, svg(body, 96, mid))


# ----- NPC bar buttons and action marks ------------------------------------------

def round_button(face, body, title):
    return svg(circle(40, 40, 34, face) + circle(40, 40, 28, 'none', False, ' stroke="#ffffff" stroke-opacity="0.25" stroke-width="3"')
               + body, 80, title)


def bar_buttons():
    sword = rot(45, rect(36, 8, 8, 44, STEEL_L, 2) + rect(26, 50, 28, 7, WOOD, 2) + rect(36, 56, 8, 14, WOOD_D, 2), 40, 40)
    save('UI/NpcBar/Attack', round_button(DANGER, sword, 'attack the survivor'))
    swap = (path('M18 32 H52 V22 L66 36 L52 50 V40 H18 Z', TEXT) + path('M62 48 H28 V38 L14 52 L28 66 V56 H62 Z', WARM_L))
    save('UI/NpcBar/Trade', round_button(ACCENT, swap, 'trade with the survivor'))
    bubble = path('M16 22 H64 Q68 22 68 26 V50 Q68 54 64 54 H38 L26 66 V54 H16 Q12 54 12 50 V26 Q12 22 16 22 Z', TEXT)
    bubble += circle(28, 38, 4, BLUE, False) + circle(40, 38, 4, BLUE, False) + circle(52, 38, 4, BLUE, False)
    save('UI/NpcBar/Talk', round_button(BLUE, bubble, 'talk with the survivor'))
    save('UI/NpcBar/Bg', svg(rect(3, 3, 234, 90, '#20242c', 20, True, ' fill-opacity="0.9"'), 240, 'npc bar backing')
         .replace('width="240" height="240" viewBox="0 0 240 240"', 'width="240" height="96" viewBox="0 0 240 96"'))


def action_marks():
    enemy = (path('M40 6 L50 18 H30 Z', DANGER) + path('M40 74 L50 62 H30 Z', DANGER)
             + path('M6 40 L18 30 V50 Z', DANGER) + path('M74 40 L62 30 V50 Z', DANGER)
             + circle(40, 40, 16, 'none') + circle(40, 40, 5, DANGER))
    save('FX/ActionMark/EnemyMark', svg(enemy, 80, 'attack target mark'))
    item = path('M24 8 H56 V34 H70 L40 66 L10 34 H24 Z', ACCENT) + path('M30 14 H50 V38 H40 Z', WARM_L, False)
    save('FX/ActionMark/ItemMark', svg(item, 80, 'search or walk target mark'))
    for name in ('EnemyMark', 'ItemMark'):
        with open(os.path.join(ROOT, 'FX/ActionMark/%s.sprite.json' % name), 'w') as f:
            json.dump({"pivot": [0.5, 0.0 if name == 'ItemMark' else 0.5], "pixelsPerUnit": 100}, f)
            f.write('\n')
    for name in ('Attack', 'Trade', 'Talk', 'Bg'):
        with open(os.path.join(ROOT, 'UI/NpcBar/%s.sprite.json' % name), 'w') as f:
            json.dump({"pivot": [0.5, 0.5], "pixelsPerUnit": 100}, f)
            f.write('\n')


def ui_parts():
    lock = (rect(6, 6, 104, 104, '#14161b', 10, False, ' fill-opacity="0.78"')
            + path('M44 54 V42 Q44 28 58 28 Q72 28 72 42 V54', 'none') + line('M44 54 V42 Q44 28 58 28 Q72 28 72 42 V54', STEEL_L, 6)
            + rect(36, 52, 44, 36, ACCENT, 6) + circle(58, 66, 5, OUT, False) + rect(56, 68, 4, 10, OUT, 1, False))
    save('UI/TradeLock', svg(lock, 116, 'cover of an item the NPC will not trade yet'))
    arrow = path('M8 38 H62 V20 L92 48 L62 76 V58 H8 Z', ACCENT)
    save('UI/TradeArrow', svg(arrow, 100, 'hand-over arrow').replace('height="100"', 'height="96"').replace('0 0 100 100', '0 0 100 96'))


def main():
    for who, look in list(NPCS.items()) + list(PLAYERS.items()):
        skin, shirt, hair, style, extra, beard, collar, bg = look
        save('Npc/HeadIcon_' + who, head_svg(bust(skin, shirt, hair, style, extra, beard, collar), who + ' head', bg))
    save('Npc/HeadIcon_Radio', radio_head())
    save('Npc/HeadIcon_Tower', tower_head())
    save('Npc/HeadIcon_Stranger', stranger_head())
    mission_items()
    bar_buttons()
    action_marks()
    ui_parts()
    print('talk art ok')


if __name__ == '__main__':
    main()
