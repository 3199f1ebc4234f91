"""Pictures of the new-game road: the heroes' portraits and full-body
pictures (in the colours of their rigs, tools/player-art), and the small
interface pieces of the choice, settings and language dialogs."""
import os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'player-art'))
from make_player_content import HEROES  # noqa: E402

RES = os.path.join(HERE, '..', '..', 'content', 'Resources')
OUT = '#14161b'
ST = f'stroke="{OUT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def write(rel, w, h, comment, body):
    path = os.path.join(RES, rel + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')


def p(d, fill, stroke=True):
    return f'  <path d="{d}" fill="{fill}"{" " + ST if stroke else ""}/>\n'


def r(x, y, w, h, fill, rx=0, stroke=True):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{" " + ST if stroke else ""}/>\n'


def c(x, y, rad, fill, stroke=True):
    return f'  <circle cx="{x}" cy="{y}" r="{rad}" fill="{fill}"{" " + ST if stroke else ""}/>\n'


def face(cx, cy, s, hero):
    """A front-facing head of radius-ish s at (cx, cy): skin, shade, eyes,
    brows, mouth and the hero's hair."""
    skin, shade, hi = hero['skin']
    hair = hero['hair']
    out = ''
    kind = hero['headKind']
    if kind == 'long':  # hair falling behind the head, the ponytail to the side
        out += p(f'M{cx - s * 1.05} {cy + s * 1.1} Q{cx - s * 1.2} {cy - s * 1.2} {cx} {cy - s * 1.15} '
                 f'Q{cx + s * 1.2} {cy - s * 1.2} {cx + s * 1.05} {cy + s * 1.1} Z', hair[1])
        out += p(f'M{cx + s * 0.9} {cy - s * 0.6} Q{cx + s * 1.9} {cy - s * 0.4} {cx + s * 1.5} {cy + s * 1.3} '
                 f'Q{cx + s * 1.3} {cy + s * 0.4} {cx + s * 0.85} {cy + s * 0.1} Z', hair[0])
    out += r(cx - s * 0.32, cy + s * 0.7, s * 0.64, s * 0.85, shade, 4)  # neck
    out += c(cx - s * 0.9, cy + s * 0.1, s * 0.2, shade)  # ears
    out += c(cx + s * 0.9, cy + s * 0.1, s * 0.2, shade)
    out += p(f'M{cx - s * 0.85} {cy - s * 0.3} Q{cx - s * 0.85} {cy - s} {cx} {cy - s} Q{cx + s * 0.85} {cy - s} '
             f'{cx + s * 0.85} {cy - s * 0.3} L{cx + s * 0.8} {cy + s * 0.35} Q{cx + s * 0.6} {cy + s * 0.95} {cx} {cy + s * 0.98} '
             f'Q{cx - s * 0.6} {cy + s * 0.95} {cx - s * 0.8} {cy + s * 0.35} Z', skin)
    out += p(f'M{cx - s * 0.78} {cy + s * 0.3} Q{cx - s * 0.55} {cy + s * 0.9} {cx} {cy + s * 0.95} '
             f'Q{cx - s * 0.35} {cy + s * 0.7} {cx - s * 0.5} {cy + s * 0.2} Z', shade, False)
    out += p(f'M{cx + s * 0.42} {cy - s * 0.72} Q{cx + s * 0.7} {cy - s * 0.6} {cx + s * 0.72} {cy - s * 0.3} '
             f'Q{cx + s * 0.55} {cy - s * 0.5} {cx + s * 0.4} {cy - s * 0.62} Z', hi, False)
    # eyes, brows, nose and mouth
    for ex in (-0.34, 0.34):
        out += c(cx + s * ex, cy + s * 0.05, s * 0.08, OUT, False)
        out += f'  <path d="M{cx + s * (ex - 0.16)} {cy - s * 0.2} L{cx + s * (ex + 0.16)} {cy - s * 0.22}" stroke="{hair[1]}" stroke-width="{s * 0.09:.1f}" stroke-linecap="round"/>\n'
    out += f'  <path d="M{cx} {cy + s * 0.08} L{cx - s * 0.08} {cy + s * 0.38} L{cx + s * 0.06} {cy + s * 0.4}" fill="none" stroke="{shade}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += f'  <path d="M{cx - s * 0.24} {cy + s * 0.6} Q{cx} {cy + s * 0.68} {cx + s * 0.24} {cy + s * 0.58}" fill="none" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>\n'
    if kind == 'short':
        out += p(f'M{cx - s * 0.9} {cy - s * 0.05} Q{cx - s * 1.0} {cy - s * 1.15} {cx + s * 0.05} {cy - s * 1.12} '
                 f'Q{cx + s * 1.0} {cy - s * 1.1} {cx + s * 0.9} {cy - s * 0.1} Q{cx + s * 0.75} {cy - s * 0.55} {cx + s * 0.3} {cy - s * 0.62} '
                 f'Q{cx - s * 0.1} {cy - s * 0.45} {cx - s * 0.5} {cy - s * 0.6} Q{cx - s * 0.78} {cy - s * 0.45} {cx - s * 0.9} {cy - s * 0.05} Z', hair[0])
        out += f'  <path d="M{cx - s * 0.5} {cy - s * 0.95} Q{cx} {cy - s * 1.05} {cx + s * 0.5} {cy - s * 0.9}" fill="none" stroke="{hair[2]}" stroke-width="3" stroke-linecap="round"/>\n'
    elif kind == 'long':
        out += p(f'M{cx - s * 0.92} {cy + s * 0.2} Q{cx - s * 1.0} {cy - s * 1.15} {cx} {cy - s * 1.12} '
                 f'Q{cx + s * 1.0} {cy - s * 1.15} {cx + s * 0.92} {cy + s * 0.1} Q{cx + s * 0.7} {cy - s * 0.5} {cx + s * 0.1} {cy - s * 0.58} '
                 f'Q{cx - s * 0.4} {cy - s * 0.4} {cx - s * 0.65} {cy - s * 0.3} Q{cx - s * 0.8} {cy - s * 0.1} {cx - s * 0.92} {cy + s * 0.2} Z', hair[0])
        out += f'  <path d="M{cx - s * 0.55} {cy - s * 0.92} Q{cx} {cy - s * 1.05} {cx + s * 0.55} {cy - s * 0.9}" fill="none" stroke="{hair[2]}" stroke-width="3" stroke-linecap="round"/>\n'
    else:  # bald under the team cap, a short beard
        cap = hero['cap']
        out += p(f'M{cx - s * 0.62} {cy + s * 0.55} Q{cx} {cy + s * 1.2} {cx + s * 0.62} {cy + s * 0.55} '
                 f'Q{cx + s * 0.3} {cy + s * 0.8} {cx} {cy + s * 0.78} Q{cx - s * 0.3} {cy + s * 0.8} {cx - s * 0.62} {cy + s * 0.55} Z', hair[0])
        out += p(f'M{cx - s * 0.92} {cy - s * 0.3} Q{cx - s * 0.95} {cy - s * 1.2} {cx} {cy - s * 1.18} '
                 f'Q{cx + s * 0.95} {cy - s * 1.2} {cx + s * 0.92} {cy - s * 0.3} Z', cap[0])
        out += p(f'M{cx - s * 0.98} {cy - s * 0.32} L{cx + s * 1.2} {cy - s * 0.34} L{cx + s * 1.15} {cy - s * 0.18} L{cx - s * 0.95} {cy - s * 0.16} Z', cap[1])
        out += c(cx, cy - s * 0.72, s * 0.12, '#ffd27f')
    return out


def torso(cx, top, w, h, hero, number):
    """Shirt from the shoulders (top) down, with the hero's own details."""
    shirt = hero['shirt']
    out = p(f'M{cx - w * 0.5} {top + h} L{cx - w * 0.48} {top + h * 0.14} Q{cx - w * 0.44} {top} {cx - w * 0.2} {top} '
            f'L{cx + w * 0.2} {top} Q{cx + w * 0.44} {top} {cx + w * 0.48} {top + h * 0.14} L{cx + w * 0.5} {top + h} Z', shirt[0])
    out += p(f'M{cx - w * 0.46} {top + h * 0.2} L{cx - w * 0.47} {top + h - 2} L{cx - w * 0.28} {top + h - 2} L{cx - w * 0.3} {top + h * 0.2} Z', shirt[1], False)
    out += p(f'M{cx + w * 0.28} {top + h * 0.12} L{cx + w * 0.34} {top + h * 0.12} L{cx + w * 0.36} {top + h * 0.7} L{cx + w * 0.3} {top + h * 0.7} Z', shirt[2], False)
    if number == 0:  # work shirt: collar and button line, rolled sleeves
        out += p(f'M{cx - w * 0.18} {top} L{cx} {top + h * 0.22} L{cx + w * 0.18} {top} Z', shirt[1])
        out += f'  <path d="M{cx} {top + h * 0.22} V{top + h}" stroke="{shirt[1]}" stroke-width="3"/>\n'
        for i in range(3):
            out += c(cx + 6, top + h * (0.35 + 0.2 * i), 2.5, '#e8e4da', False)
    elif number == 1:  # jacket open over a dark top, a holster strap
        out += p(f'M{cx - w * 0.16} {top + 2} L{cx + w * 0.16} {top + 2} L{cx + w * 0.12} {top + h} L{cx - w * 0.12} {top + h} Z', '#262b36', False)
        out += f'  <path d="M{cx - w * 0.44} {top + h * 0.1} L{cx + w * 0.4} {top + h * 0.9}" stroke="#5b3a29" stroke-width="6"/>\n'
    else:  # sports polo with a whistle on a cord
        out += p(f'M{cx - w * 0.2} {top} L{cx} {top + h * 0.16} L{cx + w * 0.2} {top} Z', '#e8e4da')
        out += f'  <path d="M{cx - w * 0.16} {top + 2} Q{cx} {top + h * 0.5} {cx + w * 0.16} {top + 2}" fill="none" stroke="#e8e4da" stroke-width="2.5"/>\n'
        out += r(cx - 7, top + h * 0.42, 14, 9, '#9aa0aa', 3)
        out += r(cx - w * 0.46, top + h * 0.55, w * 0.92, 10, '#7a2e2e', 0, False)
    return out


def body(hero):
    number = hero['number']
    scale = {0: 1.0, 1: 0.93, 2: 1.08}[number]
    W, H = 240, 400
    cx = 120
    s = 34 * scale
    head_y = 70 + (1 - scale) * 60
    shoulders = head_y + s + 16
    tw = 96 * scale * (1.12 if number == 2 else 1.0)
    th = 116 * scale
    hip = shoulders + th
    skin, shade, _ = hero['skin']
    tro, boots = hero['trousers'], hero['boots']
    out = p(f'M{cx - 110} {H - 10} Q{cx} {H - 30} {cx + 110} {H - 10} Q{cx} {H + 6} {cx - 110} {H - 10} Z', '#00000055', False)
    # legs and boots
    leg_w = 34 * scale
    foot_y = H - 26
    for side in (-1, 1):
        x = cx + side * (tw * 0.24) - leg_w / 2
        out += p(f'M{x} {hip - 6} L{x + leg_w} {hip - 6} L{x + leg_w - 2} {foot_y - 20} L{x + 2} {foot_y - 20} Z', tro[0])
        out += r(x + (2 if side < 0 else leg_w - 10), hip + 6, 8, foot_y - hip - 30, tro[1] if side < 0 else tro[2], 3, False)
        out += p(f'M{x} {foot_y - 24} L{x + leg_w} {foot_y - 24} L{x + leg_w + side * 10 + (0 if side > 0 else 10)} {foot_y + 8} '
                 f'L{x - 2 + (side * 10 if side < 0 else 0)} {foot_y + 8} Z', boots[0])
        out += r(x - (10 if side < 0 else 0) - 2, foot_y + 2, leg_w + 14, 7, boots[1], 3)
    out += r(cx - tw * 0.5 + 2, hip - 16, tw - 4, 22, tro[0], 4)
    if hero.get('belt'):
        out += r(cx - tw * 0.5 + 2, hip - 18, tw - 4, 9, hero['belt'], 2)
        out += r(cx - 7, hip - 19, 14, 11, '#a69a72', 2)
    # arms behind the torso edges, hands at the hips
    arm_w = 24 * scale
    for side in (-1, 1):
        x = cx + side * (tw * 0.5 + arm_w * 0.2) - arm_w / 2
        out += p(f'M{x} {shoulders + 10} Q{x + arm_w / 2} {shoulders - 2} {x + arm_w} {shoulders + 10} '
                 f'L{x + arm_w + side * 6} {hip + 6} L{x + side * 6} {hip + 6} Z', hero['shirt'][1] if side < 0 else hero['shirt'][0])
        out += c(x + arm_w / 2 + side * 6, hip + 14, arm_w * 0.55, skin)
        if number == 0:  # rolled sleeves: bare forearms
            out += p(f'M{x + side * 3 + 1} {shoulders + th * 0.55} L{x + arm_w + side * 3 - 1} {shoulders + th * 0.55} '
                     f'L{x + arm_w + side * 6 - 1} {hip + 4} L{x + side * 6 + 1} {hip + 4} Z', skin if side > 0 else shade)
    out += torso(cx, shoulders, tw, th, hero, number)
    out += face(cx, head_y, s, hero)
    if number == 1:  # the pistol in its holster
        out += r(cx + tw * 0.5 - 6, hip - 12, 16, 34, '#4a4f5a', 3)
    write(f'Img/Hero/Body{number}', W, H, f'{hero["folder"]}: full body, front view', out)


def portrait(hero):
    number = hero['number']
    W = H = 200
    cx = 100
    out = r(2, 2, 196, 196, '#343a48', 14, False)
    out += p('M2 150 Q100 110 198 150 V184 Q198 198 184 198 H16 Q2 198 2 184 Z', '#262b36', False)
    out += torso(cx, 150, 170, 80, hero, number)
    out += face(cx, 88, 52, hero)
    write(f'Img/Hero/Portrait{number}', W, H, f'{hero["folder"]}: portrait', out)


for hero in HEROES:
    body(hero)
    portrait(hero)

# ---- interface pieces ----------------------------------------------------------
write('Img/UI/ToggleOn', 120, 56, 'Switch on', r(3, 3, 114, 50, '#5fae5a', 25) + c(89, 28, 20, '#e8e4da'))
write('Img/UI/ToggleOff', 120, 56, 'Switch off', r(3, 3, 114, 50, '#4a4f5a', 25) + c(31, 28, 20, '#9aa0aa'))
lock_body = r(14, 30, 36, 28, '#e0a030', 6) + r(29, 38, 6, 12, OUT, 3, False)
write('Img/UI/Lock', 64, 64, 'Locked hero',
      f'  <path d="M20 31 V22 Q20 10 32 10 Q44 10 44 22 V31" fill="none" stroke="{OUT}" stroke-width="9"/>\n'
      f'  <path d="M20 31 V22 Q20 10 32 10 Q44 10 44 22 V31" fill="none" stroke="#9aa0aa" stroke-width="4"/>\n' + lock_body)
write('Img/UI/Unlock', 64, 64, 'Unlocked hero',
      f'  <path d="M20 31 V22 Q20 10 32 10 Q44 10 44 18" fill="none" stroke="{OUT}" stroke-width="9"/>\n'
      f'  <path d="M20 31 V22 Q20 10 32 10 Q44 10 44 18" fill="none" stroke="#9aa0aa" stroke-width="4"/>\n'
      + r(14, 30, 36, 28, '#5fae5a', 6) + r(29, 38, 6, 12, OUT, 3, False))
write('Img/UI/LockCover', 200, 200, 'Dark cover over a locked hero',
      r(0, 0, 200, 200, '#14161bB8', 14, False)
      + f'  <path d="M76 96 V80 Q76 56 100 56 Q124 56 124 80 V96" fill="none" stroke="{OUT}" stroke-width="14"/>\n'
      + f'  <path d="M76 96 V80 Q76 56 100 56 Q124 56 124 80 V96" fill="none" stroke="#9aa0aa" stroke-width="7"/>\n'
      + r(66, 94, 68, 54, '#e0a030', 10) + r(95, 108, 10, 22, OUT, 5, False))
write('Img/UI/Check', 48, 48, 'The chosen language', c(24, 24, 20, '#5fae5a')
      + f'  <path d="M14 25 L21 32 L34 17" fill="none" stroke="#e8e4da" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n')
write('Img/UI/ProgressBg', 64, 24, 'Chip bar track; sliced with a 10 px border', r(1.5, 1.5, 61, 21, '#1a1d24', 10))
write('Img/UI/ProgressFill', 64, 24, 'Chip bar fill; sliced with a 10 px border',
      r(1.5, 1.5, 61, 21, '#e0a030', 10, False) + r(6, 4, 52, 5, '#ffd27f', 2.5, False))
write('Img/UI/HeroStage', 360, 460, 'Backdrop of the chosen hero on the start screen',
      r(1.5, 1.5, 357, 457, '#1a1d24', 14) + p('M1.5 380 Q180 340 358.5 380 V444 Q358.5 458.5 344 458.5 H16 Q1.5 458.5 1.5 444 Z', '#262b36', False)
      + f'  <circle cx="180" cy="150" r="120" fill="#ffd27f" fill-opacity="0.08"/>\n')
print('new-game pictures ok')
