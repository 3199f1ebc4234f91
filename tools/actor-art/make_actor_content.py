#!/usr/bin/env python3
"""Writes the text sources of the zombie, boss and NPC actors into content/Resources:
part pictures (SVG + sprite sidecars) per look, clips and a controller per actor,
and one object template per actor row. Run from the repository root after changing
a look; the output is committed."""

import json
import os
import sys

import actor_kinds

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources")
OUTLINE = "#14161b"

# Survivor rig (RIG.md): part -> (w px, h px, pivot)
PARTS = {
    "Torso": (46, 58, (0.5, 0.0)),
    "Head": (40, 34, (0.45, 0.0)),
    "UpperArm": (14, 30, (0.5, 0.9)),
    "LowerArm": (12, 28, (0.5, 0.9)),
    "Hand": (12, 12, (0.5, 0.8)),
    "UpperLeg": (18, 46, (0.5, 0.9)),
    "LowerLeg": (16, 44, (0.5, 0.9)),
    "Foot": (26, 12, (0.3, 0.8)),
}

ZOMBIE_SKIN = ("#7d9a6a", "#5e7a4f", "#a3b88f")
ZOMBIE_GREY = ("#8a9a80", "#6b7a62", "#a9b7a0")
ZOMBIE_DARK = ("#5e7a4f", "#465c3b", "#7d9a6a")
HUMAN_SKIN = ("#d9a77c", "#b07a55", "#e8c09c")
HUMAN_DARK = ("#b07a55", "#7a5238", "#c99068")


def darker(colour, k=0.8):
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def lighter(colour, k=1.2):
    c = colour.lstrip("#")
    r, g, b = (min(255, int(int(c[i:i + 2], 16) * k + 8)) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (r, g, b)


# A look: height factor, width factor, colours and extras.
LOOKS = {
    "Walker": dict(f=1.0, wx=1.0, skin=ZOMBIE_SKIN, shirt="#4a4f5a", trousers="#3d4a3a", boots="#5b3a29",
                   hair="#343a48", zombie=True, torn=True, blood=True),
    "Fatty": dict(f=1.05, wx=1.45, skin=ZOMBIE_GREY, shirt="#8b7d57", trousers="#4a4f5a", boots="#5b3a29",
                  hair=None, zombie=True, torn=True, blood=True, belly=True),
    "Crawler": dict(f=0.72, wx=0.9, skin=ZOMBIE_DARK, shirt="#6b717d", trousers="#343a48", boots=None,
                    hair="#262b36", zombie=True, torn=True, blood=True),
    "Runner": dict(f=0.98, wx=0.82, skin=ZOMBIE_SKIN, shirt="#7a2e2e", trousers="#2f4d6e", boots="#4a4f5a",
                   hair="#5b3a29", zombie=True, torn=True, blood=True),
    "Worker": dict(f=1.02, wx=1.08, skin=ZOMBIE_GREY, shirt="#b07d4f", trousers="#8b7d57", boots="#5b3a29",
                   hair=None, helmet="#e0a030", zombie=True, torn=True, blood=True),
    "Riot": dict(f=1.04, wx=1.15, skin=ZOMBIE_DARK, shirt="#262b36", trousers="#262b36", boots="#14161b",
                 hair=None, helmet="#343a48", visor=True, zombie=True, torn=False, blood=True, armour=True),
    "Brute": dict(f=1.2, wx=1.3, skin=ZOMBIE_DARK, shirt="#7a2e2e", trousers="#3d4a3a", boots=None,
                  hair=None, zombie=True, torn=True, blood=True),
    "Boss": dict(f=1.5, wx=1.35, skin=ZOMBIE_DARK, shirt="#343a48", trousers="#262b36", boots="#14161b",
                 hair="#14161b", zombie=True, torn=True, blood=True, spikes=True),
    "BossPale": dict(f=1.5, wx=1.25, skin=ZOMBIE_GREY, shirt="#7a2e2e", trousers="#343a48", boots="#5b3a29",
                     hair=None, zombie=True, torn=True, blood=True, spikes=True),
    "Scavenger": dict(f=1.0, wx=1.0, skin=HUMAN_SKIN, shirt="#3d4a3a", trousers="#4a4f5a", boots="#5b3a29",
                      hair="#5b3a29", zombie=False),
    "Bandit": dict(f=1.0, wx=1.08, skin=HUMAN_DARK, shirt="#7a2e2e", trousers="#343a48", boots="#14161b",
                   hair="#14161b", zombie=False, mask=True),
    "Medic": dict(f=0.97, wx=0.95, skin=HUMAN_SKIN, shirt="#9aa0aa", trousers="#2f4d6e", boots="#4a4f5a",
                  hair="#8a5a3c", zombie=False, cross=True),
    "Soldier": dict(f=1.03, wx=1.1, skin=HUMAN_DARK, shirt="#3d4a3a", trousers="#3d4a3a", boots="#14161b",
                    hair=None, helmet="#3d4a3a", zombie=False),
}
LOOKS.update(actor_kinds.extra_looks(ZOMBIE_SKIN, ZOMBIE_GREY, ZOMBIE_DARK))


def zombie_look(actor_id):
    n = int(actor_id.lstrip("FZ") or 0)
    table = {1: "Walker", 2: "Walker", 3: "Fatty", 4: "Crawler", 5: "Crawler", 6: "Runner", 7: "Runner",
             8: "Fatty", 9: "Runner", 10: "Walker", 11: "Worker", 12: "Riot", 13: "Fatty", 14: "Worker",
             15: "Crawler", 16: "Crawler", 17: "Crawler", 18: "Worker", 19: "Brute", 20: "Brute", 21: "Brute",
             22: "Runner"}
    return actor_kinds.look_for(actor_id, table[n])


NPC_LOOKS = ["Scavenger", "Bandit", "Medic", "Soldier"]


def npc_weapon(actor_id):
    if actor_id in ("NPC01", "NPC08", "NPC09"):
        return "NpcPistol"
    if actor_id == "NPC15":
        return "NpcRifle"
    return ["NpcPipe", "NpcKnife"][int(actor_id[3:]) % 2]


# ---------------------------------------------------------------- pictures

def svg(w, h, body, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n%s</svg>\n' % (w, h, w, h, comment, body))


def rounded(w, h, r, inset=1.5):
    return ('M %.1f,%.1f L %.1f,%.1f Q %.1f,%.1f %.1f,%.1f L %.1f,%.1f Q %.1f,%.1f %.1f,%.1f '
            'L %.1f,%.1f Q %.1f,%.1f %.1f,%.1f L %.1f,%.1f Q %.1f,%.1f %.1f,%.1f Z' % (
                inset + r, inset, w - inset - r, inset, w - inset, inset, w - inset, inset + r,
                w - inset, h - inset - r, w - inset, h - inset, w - inset - r, h - inset,
                inset + r, h - inset, inset, h - inset, inset, h - inset - r,
                inset, inset + r, inset, inset, inset + r, inset))


def clipped(outline, fills):
    return ('  <defs><path id="o" d="%s"/><clipPath id="c"><use href="#o"/></clipPath></defs>\n'
            '  <g clip-path="url(#c)">\n%s  </g>\n'
            '  <use href="#o" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
            % (outline, "".join("    " + f + "\n" for f in fills), OUTLINE))


def limb(w, h, top, bottom, split, shade_k, torn):
    """A limb hanging from its joint: colour `top` above split (0..1), `bottom` below."""
    r = min(w / 2 - 1.5, 6)
    fills = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, top)]
    if split < 1.0:
        y = h * split
        if torn:
            pts = " ".join("%.1f,%.1f" % (x * w / 4, y + (2.5 if x % 2 else -2.5)) for x in range(5))
            fills.append('<polygon points="0,%.1f %s %d,%.1f %d,%d 0,%d" fill="%s"/>' % (
                y, pts, w, y, w, h, h, bottom))
        else:
            fills.append('<rect y="%.1f" width="%d" height="%.1f" fill="%s"/>' % (y, w, h - y, bottom))
    fills.append('<rect width="%.1f" height="%d" fill="#000" opacity="%.2f"/>' % (w * 0.35, h, shade_k))
    fills.append('<rect x="%.1f" y="3" width="%.1f" height="%.1f" fill="#fff" opacity="0.18"/>' % (
        w * 0.62, max(1.5, w * 0.14), h - 6))
    return clipped(rounded(w, h, r), fills)


def torso(w, h, look, back=False):
    skin, shirt, trousers = look["skin"], look["shirt"], look["trousers"]
    outline = ("M %.1f,4 L %.1f,4 Q %.1f,4 %.1f,11 L %.1f,%.1f L %.1f,%.1f L %.1f,%.1f L %.1f,%.1f L %.1f,11 Q %.1f,4 %.1f,4 Z"
               % (w * 0.26, w * 0.74, w * 0.87, w * 0.88, w * 0.85, h * 0.76, w * 0.82, h - 1.5, w * 0.18, h - 1.5,
                  w * 0.15, h * 0.76, w * 0.12, w * 0.13, w * 0.26))
    band = h * 0.19
    fills = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, shirt)]
    if look.get("belly"):
        fills.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (
            w * 0.62, h * 0.55, w * 0.3, h * 0.26, skin[0]))
        fills.append('<path d="M %.1f,%.1f Q %.1f,%.1f %.1f,%.1f" stroke="%s" stroke-width="1.5" fill="none"/>' % (
            w * 0.5, h * 0.6, w * 0.62, h * 0.66, w * 0.74, h * 0.6, skin[1]))
    if look.get("pustules"):
        for cx, cy, r in ((0.3, 0.3, 3.5), (0.7, 0.4, 4.5), (0.45, 0.62, 3), (0.8, 0.7, 2.5)):
            fills.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#a3b88f" stroke="#5e7a4f" stroke-width="1.2"/>' % (
                w * cx, h * cy, r))
    if look.get("armour"):
        fills.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="#4a4f5a"/>' % (
            w * 0.2, h * 0.12, w * 0.62, h * 0.5))
        fills.append('<rect x="%.1f" y="%.1f" width="%.1f" height="3" fill="#9aa0aa"/>' % (
            w * 0.25, h * 0.2, w * 0.5))
    if look.get("cross"):
        fills.append('<path d="M %.1f,%.1f h 4 v 5 h 5 v 4 h -5 v 5 h -4 v -5 h -5 v -4 h 5 z" fill="#c0392b"/>' % (
            w * 0.55, h * 0.18))
    if look.get("torn"):
        y = h - band - 4
        pts = " ".join("%.1f,%.1f" % (i * w / 6, y - (4 if i % 2 else 0)) for i in range(7))
        fills.append('<polygon points="%s %d,%.1f 0,%.1f" fill="%s"/>' % (pts, w, h - band, h - band, skin[1]))
    if look.get("blood"):
        fills.append('<path d="M %.1f,%.1f q 5,-4 9,1 q 3,6 -2,9 q -5,2 -8,-3 z" fill="#8c1c13"/>' % (
            w * 0.55, h * 0.32))
        fills.append('<circle cx="%.1f" cy="%.1f" r="1.8" fill="#8c1c13"/>' % (w * 0.7, h * 0.55))
    fills.append('<rect y="%.1f" width="%d" height="%.1f" fill="%s"/>' % (h - band, w, band, trousers))
    fills.append('<rect y="%.1f" width="%d" height="3.5" fill="#422a1d"/>' % (h - band - 3, w))
    fills.append('<rect width="%.1f" height="%d" fill="#000" opacity="0.22"/>' % (w * 0.28, h))
    fills.append('<rect x="%.1f" y="8" width="3" height="%.1f" fill="#fff" opacity="0.18"/>' % (w * 0.74, h * 0.5))
    if back:
        fills.append('<rect width="%d" height="%d" fill="#000" opacity="0.2"/>' % (w, h))
    return clipped(outline, fills)


def head(w, h, look):
    skin = look["skin"]
    outline = ("M %.1f,%.1f Q %.1f,1.5 %.1f,1.5 Q %.1f,1.5 %.1f,%.1f L %.1f,%.1f Q %.1f,%.1f %.1f,%.1f "
               "L %.1f,%.1f Q %.1f,%.1f %.1f,%.1f Z" % (
                   w * 0.1, h * 0.55, w * 0.12, w * 0.5, w * 0.9, w * 0.9, h * 0.45,
                   w * 0.95, h * 0.7, w * 0.92, h - 1.5, w * 0.7, h - 1.5,
                   w * 0.3, h - 1.5, w * 0.08, h - 1.5, w * 0.1, h * 0.55))
    fills = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, skin[0]),
             '<rect width="%.1f" height="%d" fill="%s"/>' % (w * 0.3, h, skin[1]),
             '<rect x="%.1f" y="%.1f" width="%.1f" height="3" fill="%s"/>' % (w * 0.55, h * 0.2, w * 0.25, skin[2])]
    ex, ey = w * 0.72, h * 0.48
    if look["zombie"]:
        fills.append('<ellipse cx="%.1f" cy="%.1f" rx="4.5" ry="3.5" fill="%s"/>' % (ex, ey, skin[1]))
        fills.append('<circle cx="%.1f" cy="%.1f" r="2.6" fill="#ffe9b0"/>' % (ex, ey))
        fills.append('<circle cx="%.1f" cy="%.1f" r="1.2" fill="#c0392b"/>' % (ex + 0.6, ey))
        fills.append('<path d="M %.1f,%.1f l 3,3 l 3,-3 l 3,3" stroke="%s" stroke-width="1.6" fill="#8c1c13"/>' % (
            w * 0.62, h * 0.76, OUTLINE))
        fills.append('<path d="M %.1f,%.1f l 4,5" stroke="%s" stroke-width="1.3"/>' % (w * 0.4, h * 0.3, skin[1]))
    else:
        fills.append('<circle cx="%.1f" cy="%.1f" r="2.2" fill="%s"/>' % (ex, ey, OUTLINE))
        fills.append('<path d="M %.1f,%.1f h 6" stroke="%s" stroke-width="1.5"/>' % (w * 0.66, h * 0.78, skin[1]))
    fills.append('<ellipse cx="%.1f" cy="%.1f" rx="3.5" ry="4.5" fill="%s"/>' % (w * 0.35, h * 0.55, skin[1]))
    if look.get("mask"):
        fills.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#343a48"/>' % (
            w * 0.5, h * 0.62, w * 0.5, h * 0.38))
    if look.get("hair"):
        fills.append('<path d="M 0,0 L %d,0 L %d,%.1f Q %.1f,%.1f %.1f,%.1f L 0,%.1f Z" fill="%s"/>' % (
            w, w, h * 0.28, w * 0.6, h * 0.18, w * 0.3, h * 0.45, h * 0.6, look["hair"]))
    if look.get("longhair"):
        fills.append('<path d="M 0,0 L %d,0 L %d,%.1f L %.1f,%.1f L %.1f,%d L 0,%d Z" fill="%s"/>' % (
            w, w, h * 0.2, w * 0.45, h * 0.25, w * 0.4, h, h, look["hair"]))
        fills.append('<path d="M %.1f,%.1f L %.1f,%d" stroke="%s" stroke-width="1.5"/>' % (
            w * 0.15, h * 0.2, w * 0.12, h, darker(look["hair"])))
    if look.get("brain"):
        fills.append('<path d="M %.1f,%.1f Q %.1f,-2 %.1f,%.1f Z" fill="#e8a090"/>' % (
            w * 0.12, h * 0.4, w * 0.5, w * 0.9, h * 0.35))
        fills.append('<path d="M %.1f,%.1f q 4,-4 8,0 q 4,-4 8,0" stroke="#c0392b" stroke-width="1.5" fill="none"/>' % (
            w * 0.25, h * 0.25))
    if look.get("helmet"):
        fills.append('<path d="M 0,%.1f Q %.1f,-4 %d,%.1f L %d,%.1f L 0,%.1f Z" fill="%s"/>' % (
            h * 0.45, w * 0.5, w, h * 0.45, w, h * 0.38, h * 0.38, look["helmet"]))
        fills.append('<rect x="0" y="%.1f" width="%d" height="3" fill="%s"/>' % (h * 0.36, w, darker(look["helmet"])))
        if look.get("visor"):
            fills.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#9aa0aa" opacity="0.55"/>' % (
                w * 0.55, h * 0.38, w * 0.45, h * 0.3))
    if look.get("spikes"):
        for i in range(3):
            x = w * (0.2 + 0.25 * i)
            fills.append('<polygon points="%.1f,%.1f %.1f,0 %.1f,%.1f" fill="#a3b88f"/>' % (
                x, h * 0.25, x + 3, x + 6, h * 0.25))
    return clipped(outline, fills)


def hand(w, h, skin):
    return clipped(rounded(w, h, min(w, h) / 2 - 1.5), [
        '<rect width="%d" height="%d" fill="%s"/>' % (w, h, skin[0]),
        '<rect width="%.1f" height="%d" fill="%s"/>' % (w * 0.4, h, skin[1])])


def foot(w, h, colour, skin):
    if colour is None:  # bare
        return clipped(rounded(w, h, 4), [
            '<rect width="%d" height="%d" fill="%s"/>' % (w, h, skin[0]),
            '<rect y="%.1f" width="%d" height="%.1f" fill="%s"/>' % (h * 0.6, w, h * 0.4, skin[1])])
    return clipped(rounded(w, h, 4), [
        '<rect width="%d" height="%d" fill="%s"/>' % (w, h, colour),
        '<rect y="%.1f" width="%d" height="%.1f" fill="#000" opacity="0.3"/>' % (h * 0.65, w, h * 0.35),
        '<rect x="%.1f" y="2.5" width="%.1f" height="2" fill="#fff" opacity="0.2"/>' % (w * 0.45, w * 0.4)])


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write(text)


def part_size(look, part):
    w, h, _ = PARTS[part]
    wx = look["wx"] if part in ("Torso", "UpperArm", "LowerArm", "UpperLeg", "LowerLeg") else (
        1.0 + (look["wx"] - 1.0) * 0.4)
    return max(8, round(w * look["f"] * wx)), max(8, round(h * look["f"]))


def write_look_pictures(name, look):
    folder = "Img/Actor/%s/%s" % ("Npc" if not look["zombie"] else "Zombie", name)
    skin = look["skin"]
    sleeve_split = 0.7 if look.get("torn") else 1.0
    for side, k in (("Front", 1.0), ("Back", 0.8)):
        sk = tuple(darker(c, k) for c in skin) if k < 1 else skin
        shirt = darker(look["shirt"], k)
        trousers = darker(look["trousers"], k)
        w, h = part_size(look, "UpperArm")
        pictures = {
            "UpperArm": limb(w, h, shirt, sk[0], sleeve_split, 0.2, look.get("torn")),
            "LowerArm": limb(*part_size(look, "LowerArm"), sk[0] if look["zombie"] else shirt, sk[0],
                             1.0 if look["zombie"] else 0.75, 0.2, False),
            "Hand": hand(*part_size(look, "Hand"), sk),
            "UpperLeg": limb(*part_size(look, "UpperLeg"), trousers, trousers, 1.0, 0.2, False),
            "LowerLeg": limb(*part_size(look, "LowerLeg"), trousers, sk[0], 0.78 if look.get("torn") else 1.0,
                             0.2, look.get("torn")),
            "Foot": foot(*part_size(look, "Foot"), darker(look["boots"], k) if look["boots"] else None, sk),
        }
        for part, body in pictures.items():
            pw, ph = part_size(look, part)
            write("%s/%s%s.svg" % (folder, part, side), svg(pw, ph, body, "%s %s %s" % (name, part, side)))
            write("%s/%s%s.sprite.json" % (folder, part, side),
                  json.dumps({"pivot": list(PARTS[part][2]), "pixelsPerUnit": 100}) + "\n")
    tw, th = part_size(look, "Torso")
    write("%s/Torso.svg" % folder, svg(tw, th, torso(tw, th, look), name + " torso"))
    write("%s/Torso.sprite.json" % folder, json.dumps({"pivot": [0.5, 0], "pixelsPerUnit": 100}) + "\n")
    hw, hh = part_size(look, "Head")
    write("%s/Head.svg" % folder, svg(hw, hh, head(hw, hh, look), name + " head"))
    write("%s/Head.sprite.json" % folder, json.dumps({"pivot": [0.45, 0], "pixelsPerUnit": 100}) + "\n")
    return folder


# ---------------------------------------------------------------- rig

def sprite_node(name, folder, picture, pos, order, children=None):
    node = {"name": name, "position": [round(pos[0], 3), round(pos[1], 3)],
            "components": [{"type": "SpriteRenderer", "sprite": "%s/%s" % (folder, picture), "sortingOrder": order}]}
    if children:
        node["children"] = children
    return node


def rig(look, folder, weapon_socket_name="WeaponSocket"):
    f, wx = look["f"], look["wx"]

    def arm(side, x, order):
        return sprite_node("UpperArm" + side, folder, "UpperArm" + side, (x * wx, 0.5 * f), order, [
            sprite_node("LowerArm" + side, folder, "LowerArm" + side, (0, -0.27 * f), order, [
                sprite_node("Hand" + side, folder, "Hand" + side, (0, -0.25 * f), order,
                            [{"name": weapon_socket_name, "position": [0, round(-0.06 * f, 3)]}] if side == "Front"
                            else None)])])

    def leg(side, x, order):
        return sprite_node("UpperLeg" + side, folder, "UpperLeg" + side, (x * wx, 0.02 * f), order, [
            sprite_node("LowerLeg" + side, folder, "LowerLeg" + side, (0, -0.42 * f), order, [
                sprite_node("Foot" + side, folder, "Foot" + side, (0, -0.40 * f), order)])])

    torso_node = sprite_node("Torso", folder, "Torso", (0, -0.03 * f), 4, [
        sprite_node("Head", folder, "Head", (0.02 * wx, 0.54 * f), 6),
        arm("Back", -0.04, 1),
        arm("Front", 0.06, 8),
    ])
    return {"name": "Hips", "position": [0, round(0.95 * f, 3)],
            "children": [torso_node, leg("Back", -0.05, 2), leg("Front", 0.05, 5)]}


# ---------------------------------------------------------------- clips

def keys(pairs):
    return [{"t": t, "v": v} for t, v in pairs]


def curve(path, prop, pairs):
    return {"path": path, "property": prop, "keys": keys(pairs)}


def clip(length, loop, curves, events=None):
    out = {"length": length, "loop": loop, "curves": curves}
    if events:
        out["events"] = events
    return json.dumps(out, indent=1) + "\n"


def hips(f, pairs):
    return curve("Hips", "position", [(t, [0, round(y * f, 3)]) for t, y in pairs])


UA_F, UA_B = "Hips/Torso/UpperArmFront", "Hips/Torso/UpperArmBack"
LA_F, LA_B = UA_F + "/LowerArmFront", UA_B + "/LowerArmBack"
UL_F, UL_B = "Hips/UpperLegFront", "Hips/UpperLegBack"
LL_F, LL_B = UL_F + "/LowerLegFront", UL_B + "/LowerLegBack"


def zombie_clips(f):
    reach = 80
    return {
        "Idle": clip(1.6, True, [
            hips(f, [(0, 0.95), (0.8, 0.93), (1.6, 0.95)]),
            curve("Hips/Torso", "rotation", [(0, -6), (0.8, -2), (1.6, -6)]),
            curve("Hips/Torso/Head", "rotation", [(0, -8), (0.8, 6), (1.6, -8)]),
            curve(UA_F, "rotation", [(0, 20), (0.8, 28), (1.6, 20)]),
            curve(UA_B, "rotation", [(0, 12), (0.8, 6), (1.6, 12)]),
            curve(LA_F, "rotation", [(0, 20), (1.6, 20)]),
        ]),
        "Walk": clip(1.0, True, [
            hips(f, [(0, 0.95), (0.25, 0.92), (0.5, 0.95), (0.75, 0.92), (1.0, 0.95)]),
            curve("Hips/Torso", "rotation", [(0, -10), (0.5, -6), (1.0, -10)]),
            curve("Hips/Torso/Head", "rotation", [(0, -6), (0.5, 4), (1.0, -6)]),
            curve(UA_F, "rotation", [(0, reach), (0.5, reach + 10), (1.0, reach)]),
            curve(UA_B, "rotation", [(0, reach + 8), (0.5, reach - 4), (1.0, reach + 8)]),
            curve(LA_F, "rotation", [(0, 10), (0.5, 20), (1.0, 10)]),
            curve(LA_B, "rotation", [(0, 15), (0.5, 5), (1.0, 15)]),
            curve(UL_F, "rotation", [(0, 22), (0.25, 0), (0.5, -20), (0.75, 0), (1.0, 22)]),
            curve(LL_F, "rotation", [(0, -5), (0.5, -10), (0.75, -35), (1.0, -5)]),
            curve(UL_B, "rotation", [(0, -20), (0.25, 0), (0.5, 22), (0.75, 0), (1.0, -20)]),
            curve(LL_B, "rotation", [(0, -10), (0.25, -35), (0.5, -5), (1.0, -10)]),
        ]),
        "Alert": clip(0.6, False, [
            hips(f, [(0, 0.95), (0.3, 0.98), (0.6, 0.95)]),
            curve("Hips/Torso", "rotation", [(0, 0), (0.3, 8), (0.6, -4)]),
            curve("Hips/Torso/Head", "rotation", [(0, 0), (0.3, 18), (0.6, 6)]),
            curve(UA_F, "rotation", [(0, 20), (0.3, 130), (0.6, 85)]),
            curve(UA_B, "rotation", [(0, 10), (0.3, 120), (0.6, 90)]),
        ]),
        "Attack": clip(0.7, False, [
            hips(f, [(0, 0.95), (0.3, 0.9), (0.7, 0.95)]),
            curve("Hips/Torso", "rotation", [(0, -5), (0.2, 10), (0.32, -18), (0.7, -5)]),
            curve(UA_F, "rotation", [(0, reach), (0.2, 150), (0.32, 45), (0.7, reach)]),
            curve(UA_B, "rotation", [(0, reach), (0.22, 140), (0.36, 55), (0.7, reach)]),
            curve(LA_F, "rotation", [(0, 10), (0.2, 50), (0.32, 0), (0.7, 10)]),
            curve(UL_F, "rotation", [(0, 0), (0.3, 18), (0.7, 0)]),
            curve(UL_B, "rotation", [(0, 0), (0.3, -12), (0.7, 0)]),
        ], [{"t": 0.3, "function": "OnReceiveAnimationEvent", "int": 7}]),
        "Beaten": clip(0.4, False, [
            hips(f, [(0, 0.95), (0.12, 0.93), (0.4, 0.95)]),
            curve("Hips/Torso", "rotation", [(0, 0), (0.1, 16), (0.4, 0)]),
            curve("Hips/Torso/Head", "rotation", [(0, 0), (0.1, 22), (0.4, 0)]),
            curve(UA_F, "rotation", [(0, 40), (0.1, 10), (0.4, 40)]),
            curve(UA_B, "rotation", [(0, 40), (0.1, 0), (0.4, 40)]),
        ], [{"t": 0.38, "function": "OnReceiveAnimationEvent", "int": 4}]),
        "Died": clip(0.8, False, [
            hips(f, [(0, 0.95), (0.4, 0.6), (0.8, 0.3)]),
            curve("Hips", "rotation", [(0, 0), (0.4, 40), (0.8, 88)]),
            curve("Hips/Torso/Head", "rotation", [(0, 0), (0.8, 20)]),
            curve(UA_F, "rotation", [(0, 40), (0.8, 150)]),
            curve(UL_F, "rotation", [(0, 0), (0.8, -30)]),
        ], [{"t": 0.78, "function": "OnReceiveAnimationEvent", "int": 12}]),
    }


def npc_clips(f):
    clips = zombie_clips(f)
    clips["Idle"] = clip(2.0, True, [
        hips(f, [(0, 0.95), (1.0, 0.94), (2.0, 0.95)]),
        curve("Hips/Torso", "scale", [(0, [1, 1]), (1.0, [1, 1.02]), (2.0, [1, 1])]),
        curve("Hips/Torso/Head", "rotation", [(0, 0), (1.0, 1.5), (2.0, 0)]),
        curve(UA_F, "rotation", [(0, 25), (1.0, 28), (2.0, 25)]),
        curve(LA_F, "rotation", [(0, 40), (2.0, 40)]),
    ])
    clips["Walk"] = clip(0.8, True, [
        hips(f, [(0, 0.95), (0.2, 0.98), (0.4, 0.95), (0.6, 0.98), (0.8, 0.95)]),
        curve("Hips/Torso", "rotation", [(0, -4), (0.8, -4)]),
        curve(UL_F, "rotation", [(0, 25), (0.2, 0), (0.4, -25), (0.6, 0), (0.8, 25)]),
        curve(LL_F, "rotation", [(0, -5), (0.2, -5), (0.4, -10), (0.6, -40), (0.8, -5)]),
        curve(UL_B, "rotation", [(0, -25), (0.2, 0), (0.4, 25), (0.6, 0), (0.8, -25)]),
        curve(LL_B, "rotation", [(0, -10), (0.2, -40), (0.4, -5), (0.6, -5), (0.8, -10)]),
        curve(UA_F, "rotation", [(0, 30), (0.4, 20), (0.8, 30)]),
        curve(LA_F, "rotation", [(0, 45), (0.8, 45)]),
        curve(UA_B, "rotation", [(0, 20), (0.2, 0), (0.4, -20), (0.6, 0), (0.8, 20)]),
    ])
    clips["Attack"] = clip(0.6, False, [
        hips(f, [(0, 0.95), (0.3, 0.92), (0.6, 0.95)]),
        curve("Hips/Torso", "rotation", [(0, 0), (0.2, 6), (0.3, -8), (0.6, 0)]),
        curve(UA_F, "rotation", [(0, 20), (0.2, 165), (0.3, 80), (0.36, 45), (0.6, 20)]),
        curve(LA_F, "rotation", [(0, 30), (0.2, 45), (0.3, 5), (0.6, 30)]),
        curve(UA_B, "rotation", [(0, 0), (0.2, -15), (0.3, 20), (0.6, 0)]),
    ], [{"t": 0.3, "function": "OnReceiveAnimationEvent", "int": 7}])
    return clips


def controller(folder, actor_id=""):
    def state(name, extra=None):
        s = {"name": name, "clip": "%s/%s" % (folder, name)}
        if extra:
            s.update(extra)
        return s
    back = {"transitions": [{"to": "Idle", "exitTime": 1}]}
    triggers, extra_states, extra_any, idle_transitions = actor_kinds.controller_extras(actor_id)
    attack = state("Attack", dict(back, behaviours=[{"type": "AnimationStateEventProxy", "eventType": "ATTACK_FINISH"}]))
    attack["clip"] = "%s/%s" % (folder, actor_kinds.attack_clip(actor_id))
    return json.dumps({
        "parameters": [{"name": n, "type": "trigger"} for n in (
            "playIdelTrigger", "playWalkTrigger", "playAlertTrigger", "playAttackTrigger", "playBeatenTrigger",
            "playDiedTrigger")] + [{"name": n, "type": "trigger"} for n in triggers] +
        [{"name": "isSober", "type": "bool"}],
        "defaultState": "Idle",
        "states": [
            state("Idle", {"transitions": idle_transitions} if idle_transitions else None), state("Walk"),
            state("Alert", dict(back, behaviours=[{"type": "AnimationStateEventProxy", "eventType": "ALERT_FINISH"}])),
            attack,
            state("Beaten", back),
            state("Died"),
        ] + [state(name, extra) for name, extra in extra_states],
        "anyStateTransitions": extra_any + [
            {"to": "Died", "conditions": [{"parameter": "playDiedTrigger", "mode": "if"}]},
            {"to": "Beaten", "conditions": [{"parameter": "playBeatenTrigger", "mode": "if"}]},
            {"to": "Attack", "conditions": [{"parameter": "playAttackTrigger", "mode": "if"}]},
            {"to": "Alert", "conditions": [{"parameter": "playAlertTrigger", "mode": "if"}]},
            {"to": "Walk", "conditions": [{"parameter": "playWalkTrigger", "mode": "if"}]},
            {"to": "Idle", "conditions": [{"parameter": "playIdelTrigger", "mode": "if"}]},
        ],
    }, indent=1) + "\n"


# ---------------------------------------------------------------- templates

def follow_node_for(f):
    return "Prefab/Actor/Common/FollowNode%s" % ("Small" if f < 0.9 else "Big" if f > 1.3 else "")


def actor_template(actor_id, look_name, kind):
    look = LOOKS[look_name]
    f, wx = look["f"], look["wx"]
    img = "Img/Actor/%s/%s" % ("Npc" if kind == "npc" else "Zombie", look_name)
    anim = "Anim/%s/%s" % ("Npc" if kind == "npc" else "Zombie", look_name)
    holder = {
        "metaID": actor_id,
        "FollowNodePrefab": follow_node_for(f),
        "HitBloodFXPrefab": "Prefab/FX/Actor/HitBlood",
        "HitNumFXPrefab": "Prefab/FX/Actor/HitNum",
        "hitBloodPlayPosPH": "Hips/Torso",
        "hitNumPlayPosPH": "HitNumPH",
        "AlertPerfab": "Prefab/FX/Actor/AlertMark",
        "alertPH": "AlertPH",
        "ExplodPrefab": "Prefab/FX/Actor/BodyBurst",
        "DiedBodyChestPrefab": "Prefab/Chest/" + ("BossChest_" + actor_id if kind == "boss" else "ZombieChest_Drop1"),
    }
    variables = {}
    components = [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [round(0.5 * wx, 3), round(1.7 * f, 3)], "offset": [0, round(0.85 * f, 3)]},
        {"type": "Animator", "controller": "%s/%s" % (anim, actor_id)},
        {"type": "BDAnimationEventProxy", "isShowDevLog": False},
    ]
    tree = "BD/Zombie/ZombieSkeleton"
    if kind == "npc":
        holder["FollowNodePrefab"] = "Prefab/Actor/Npc/NpcFollowNode"  # carries the NPC's button bar
        holder["weaponMeta"] = "Meta/Weapon/Npc/" + npc_weapon(actor_id)
        components.append(dict({"type": "NPCObjectHolder"}, **holder))
        components.append({"type": "GameObjectTouchNotify", "tapBinding": "OnTapNPC"})
        components.append({"type": "NPCBeatenProxy"})
        components.append({"type": "NPCAttackProxy"})
        tree = "BD/Npc/NpcSkeleton"
    else:
        if kind == "boss":
            holder["isBoss"] = True
        if kind == "final":
            variables["idleTree"] = "BD/Zombie/Sub/IdleHuntPlayer"
        components.append(dict({"type": "ZombieObjectHolder"}, **holder))
        components.append({"type": "GameObjectTouchNotify", "tapBinding": "OnTapOnEnemey"})
        riot = look_name == "Riot"
        components.append({"type": "RitoPoliceBeatenProxy" if riot else "ZombieBeatenProxy"})
        components.append({"type": "BasicZombieAttackProxy"})
        if riot:
            tree = "BD/Zombie/RiotPoliceSkeleton"
    bt = {"type": "BehaviorTree", "asset": tree, "restartWhenComplete": True}
    components.append(bt)
    children = [
        rig(look, img, "weapon" if kind == "npc" else "WeaponSocket"),
        {"name": "AlertPH", "position": [0.1, round(2.05 * f, 3)]},
        {"name": "HitNumPH", "position": [0, round(1.85 * f, 3)]},
    ]
    if kind != "npc":
        actor_kinds.apply(actor_id, components, children, variables, f, wx)
    if variables:
        bt["variables"] = variables
    return json.dumps({
        "name": actor_id,
        "tag": "GoodGuy" if kind == "npc" else "BadGuy",
        "layer": "Actor",
        "components": components,
        "children": children,
    }, indent=1) + "\n"


def main():
    actor_kinds.write_thrown_objects(write, svg, OUTLINE)
    actors = json.load(open(os.path.join(ROOT, "..", "bundles", "gameconfigs", "ActorConfig.json")))["actorList"]
    paths = json.load(open(os.path.join(ROOT, "..", "bundles", "gameconfigs", "PrefabConfig.json")))["PrefabPath"]
    boss_looks = ["Boss", "BossPale"]
    done_looks = set()
    for row in actors:
        actor_id = row["ID"]
        if actor_id.startswith("NPC"):
            kind, look_name = "npc", NPC_LOOKS[int(actor_id[3:]) % len(NPC_LOOKS)]
        elif actor_id.startswith("B"):
            kind, look_name = "boss", actor_kinds.look_for(actor_id, boss_looks[int(actor_id[1:4]) % 2])
        elif actor_id.startswith("FZ"):
            kind, look_name = "final", zombie_look(actor_id)
        else:
            kind, look_name = "zombie", zombie_look(actor_id)
        look = LOOKS[look_name]
        anim = "Anim/%s/%s" % ("Npc" if kind == "npc" else "Zombie", look_name)
        if look_name not in done_looks:
            done_looks.add(look_name)
            write_look_pictures(look_name, look)
            clips = npc_clips(look["f"]) if kind == "npc" else zombie_clips(look["f"])
            if kind != "npc":
                clips.update(actor_kinds.skill_clips(look["f"], clip, curve, hips,
                                                     (UA_F, UA_B, LA_F, LA_B, UL_F, UL_B, LL_F, LL_B)))
            for name, text in clips.items():
                write("%s/%s.anim" % (anim, name), text)
        write("%s/%s.controller" % (anim, actor_id), controller(anim, "" if kind == "npc" else actor_id))
        path = paths.get(row["prefabID"])
        if path is None:
            print("no template path for", actor_id, file=sys.stderr)
            continue
        write(path + ".prefab", actor_template(actor_id, look_name, kind))


if __name__ == "__main__":
    main()
