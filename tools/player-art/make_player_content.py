#!/usr/bin/env python3
"""Writes the heroes' content sources: part pictures, outfit pictures, clips,
controllers, templates and the player's tree, into content/Resources.

    python3 tools/player-art/make_player_content.py

Run it again after changing the rig, the poses or the art; the build turns
the SVGs into PNGs."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import art  # noqa: E402
import rig  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Resources")


def darker(c, f=0.78):
    c = c.lstrip("#")
    return "#" + "".join(f"{max(0, int(int(c[i:i + 2], 16) * f)):02x}" for i in (0, 2, 4))


def dark3(c):
    return tuple(darker(x) for x in c)


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_json(rel, obj, compact_keys=False):
    write(rel, json.dumps(obj, indent=1 if not compact_keys else None) + "\n")


def picture(rel, kind, size, body, comment):
    w, h, px, py = rig.scaled_picture(kind, size)
    write(rel + ".svg", art.svg(w, h, comment, body))
    write(rel + ".sprite.json", json.dumps({"pivot": [round(px / w, 4), round(1 - py / h, 4)], "pixelsPerUnit": 100}) + "\n")


HEROES = [
    {"number": 0, "meta": "David", "folder": "David", "size": "M", "skin": art.SKIN["light"], "headKind": "short",
     "hair": ("#3b2b22", "#2a1f18", "#5b3a29"), "hairPiece": "short",
     "shirt": ("#2f4d6e", "#233a54", "#3f6489"), "trousers": ("#3d4a3a", "#2d372b", "#4f5e4b"),
     "boots": ("#5b3a29", "#3e281c", "#8a5a3c"), "belt": "#422a1d"},
    {"number": 1, "meta": "RedGril", "folder": "RedGirl", "size": "S", "skin": art.SKIN["light"], "headKind": "long",
     "hair": ("#8c1c13", "#6a150e", "#c0392b"), "hairPiece": "ponytail",
     "shirt": ("#7a2e2e", "#5e2222", "#96413f"), "trousers": ("#343a48", "#262b36", "#4a4f5a"),
     "boots": ("#262b36", "#1a1d24", "#4a4f5a"), "belt": None},
    {"number": 2, "meta": "Coach", "folder": "Coach", "size": "L", "skin": art.SKIN["dark"], "headKind": "bald",
     "hair": ("#343a48", "#262b36", "#4a4f5a"), "hairPiece": "cap", "cap": ("#7a2e2e", "#5e2222", "#96413f"),
     "shirt": ("#8b7d57", "#6e6344", "#a69a72"), "trousers": ("#262b36", "#1a1d24", "#343a48"),
     "boots": ("#9aa0aa", "#6b717d", "#e8e4da"), "belt": None},
]
HERO_BY_SIZE = {h["size"]: h for h in HEROES}

SHIRTS = {
    "Item2011": {"c": ("#6b717d", "#4a4f5a", "#9aa0aa"), "name": "hoodie"},
    "Item2012": {"c": ("#5b3a29", "#3e281c", "#8a5a3c"), "name": "leather jacket", "zip": "#9aa0aa"},
    "Item2013": {"c": ("#3d4a3a", "#2d372b", "#4f5e4b"), "name": "kevlar vest", "vest": ("#9aa0aa", "#6b717d", "#e8e4da")},
    "Item2014": {"c": ("#262b36", "#1a1d24", "#4a4f5a"), "name": "riot armour", "plates": "#4a4f5a"},
}
HATS = {
    "Item2001": ("baseball cap", lambda w, h: art.cap(w, h, ("#2f4d6e", "#233a54", "#3f6489"), badge="#e8e4da")),
    "Item2002": ("motorcycle helmet", lambda w, h: art.helmet(w, h, ("#7a2e2e", "#5e2222", "#c0392b"), "#343a48")),
    "Item2003": ("riot helmet", lambda w, h: art.helmet(w, h, ("#262b36", "#1a1d24", "#4a4f5a"), "#6b717d")),
    "Item2004": ("miner's hard hat", lambda w, h: art.helmet(w, h, ("#e0a030", "#b07d4f", "#ffd27f"), None, lamp="#ffe9b0", brim=True)),
}
BAGS = {
    "Item2021": ("school backpack", lambda w, h: art.backpack(w, h, ("#2f4d6e", "#233a54", "#3f6489"), "#14161b")),
    "Item2022": ("hiking pack", lambda w, h: art.backpack(w, h, ("#8a5a3c", "#5b3a29", "#b07d4f"), "#3d4a3a", roll="#3d4a3a")),
    "Item2023": ("military rucksack", lambda w, h: art.backpack(w, h, ("#3d4a3a", "#2d372b", "#4f5e4b"), "#5b3a29")),
    "Item2024": ("belt pouch", lambda w, h: art.backpack(w, h, ("#5b3a29", "#3e281c", "#8a5a3c"), "#262b36", small=True)),
}


def chest_details(w, h, shirt):
    d = []
    if shirt.get("zip"):
        d.append(f'<rect x="{w * 0.6:.1f}" y="2" width="2" height="{h}" fill="{shirt["zip"]}"/>')
        d.append(f'<path d="M {w * 0.3:.1f},2 L {w * 0.5:.1f},{h * 0.3:.1f} L {w * 0.66:.1f},2 Z" fill="{shirt["c"][1]}"/>')
    if shirt.get("vest"):
        d.insert(0, f'<rect x="0" y="0" width="{w}" height="{h * 0.16:.1f}" fill="{shirt["vest"][0]}"/>')
        d.append(f'<rect x="{w * 0.2:.1f}" y="{h * 0.4:.1f}" width="{w * 0.5:.1f}" height="{h * 0.22:.1f}" rx="2" fill="{shirt["c"][2]}"/>')
    if shirt.get("plates"):
        for i in range(3):
            d.append(f'<rect x="{w * 0.16:.1f}" y="{h * (0.12 + 0.27 * i):.1f}" width="{w * 0.66:.1f}" height="{h * 0.2:.1f}" rx="3" fill="{shirt["plates"]}"/>')
    if shirt.get("name") == "hoodie":
        d.append(f'<path d="M 0,0 L {w * 0.36:.1f},0 Q {w * 0.3:.1f},{h * 0.3:.1f} 0,{h * 0.34:.1f} Z" fill="{shirt["c"][1]}"/>')
        d.append(f'<rect x="{w * 0.4:.1f}" y="{h * 0.62:.1f}" width="{w * 0.4:.1f}" height="{h * 0.2:.1f}" rx="2" fill="{shirt["c"][1]}"/>')
    return d


def body_parts(hero, shirt, front_only=None):
    """part name -> (kind, svg body) for a shirt on a hero's size (hero's own
    shirt when shirt is None)."""
    size = hero["size"]
    s = shirt["c"] if shirt else hero["shirt"]
    sleeve = shirt["vest"] if shirt and shirt.get("vest") else s
    short = bool(shirt and shirt.get("vest"))
    skin = hero["skin"]
    parts = {}
    w, h, px, py = rig.scaled_picture("body1", size)
    parts["body1"] = ("body1", art.chest(w, h, s, chest_details(w, h, shirt) if shirt else []))
    w, h, px, py = rig.scaled_picture("body2", size)
    parts["body2"] = ("body2", art.waist(w, h, s, hero["trousers"], hero["belt"]))
    for side, dim in (("r", lambda c: c), ("l", dark3)):
        w, h, px, py = rig.scaled_picture("uarm", size)
        parts[side + "hand1"] = ("uarm", art.upper_arm(w, h, dim(sleeve), dim(skin), sleeveless=False))
        w, h, px, py = rig.scaled_picture("farm", size)
        parts[side + "hand2"] = ("farm", art.forearm(w, h, dim(sleeve), dim(skin), short=short,
                                                      cuff=dim(s)[1] if shirt and shirt["name"] == "hoodie" else None))
    return parts


def write_art():
    for hero in HEROES:
        size, folder = hero["size"], hero["folder"]
        base = f"Img/Actor/{folder}/"
        for name, (kind, body) in body_parts(hero, None).items():
            picture(base + name, kind, size, body, f"{folder}: {name}")
        w, h, _, _ = rig.scaled_picture("head", size)
        picture(base + "head", "head", size, art.head(w, h, hero["skin"], hero["hair"], hero["headKind"]), f"{folder}: head")
        w, h, _, _ = rig.scaled_picture("hat", size)
        piece = art.cap(w, h, hero["cap"], badge="#ffd27f") if hero["hairPiece"] == "cap" else art.hair_piece(w, h, hero["hair"], hero["hairPiece"])
        picture(base + "hat", "hat", size, piece, f"{folder}: own head piece")
        for side, dim in (("r", lambda c: c), ("l", dark3)):
            w, h, px, py = rig.scaled_picture("thigh", size)
            picture(base + side + "leg1", "thigh", size, art.thigh(w, h, dim(hero["trousers"])), f"{folder}: thigh")
            w, h, px, py = rig.scaled_picture("shin", size)
            picture(base + side + "leg2", "shin", size, art.shin(w, h, px, dim(hero["trousers"]), dim(hero["boots"])), f"{folder}: shin and boot")
        # Outfit pictures in this hero's proportions.
        for item, shirt in SHIRTS.items():
            for name, (kind, body) in body_parts(hero, shirt).items():
                picture(f"Img/Fashion/{item}_{size}_{name}", kind, size, body, f"{shirt['name']}, size {size}: {name}")
        for item, (label, draw) in HATS.items():
            w, h, _, _ = rig.scaled_picture("hat", size)
            picture(f"Img/Fashion/{item}_{size}_hat", "hat", size, draw(w, h), f"{label}, size {size}")
        for item, (label, draw) in BAGS.items():
            w, h, _, _ = rig.scaled_picture("bag", size)
            picture(f"Img/Fashion/{item}_{size}_bag", "bag", size, draw(w, h), f"{label}, size {size}")


# ---- clips ------------------------------------------------------------------

def lerp_pose(a, b, t):
    keys = set(a) | set(b)
    return {k: a.get(k, 0.0) + (b.get(k, 0.0) - a.get(k, 0.0)) * t for k in keys}


def sample(keys, t):
    for (t0, p0), (t1, p1) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            return lerp_pose(p0, p1, 0.0 if t1 == t0 else (t - t0) / (t1 - t0))
    return dict(keys[-1][1])


PARTS = ["body2", "body1", "head", "rhand1", "rhand2", "lhand1", "lhand2", "rleg1", "rleg2", "lleg1", "lleg2", "weapon"]


def clip(size, length, keys, loop, events=(), skeleton=None, step=0.05):
    times = sorted(set([round(i * step, 4) for i in range(int(length / step) + 1)] + [k[0] for k in keys] + [length]))
    times = [t for t in times if t <= length + 1e-6]
    curves = []
    solved = [(t, rig.solve(size, sample(keys, t))) for t in times]
    for part in PARTS:
        curves.append({"path": "Skeleton/" + part, "property": "position",
                       "keys": [{"t": round(t, 4), "v": [round(s[part][0][0], 4), round(s[part][0][1], 4)]} for t, s in solved]})
        curves.append({"path": "Skeleton/" + part, "property": "rotation",
                       "keys": [{"t": round(t, 4), "v": round(s[part][1], 2)} for t, s in solved]})
    if skeleton:
        for prop, ks in skeleton.items():
            curves.append({"path": "Skeleton", "property": prop, "keys": [{"t": t, "v": v} for t, v in ks]})
    out = {"length": length, "loop": loop, "curves": curves}
    if events:
        out["events"] = [{"t": t, "function": "OnReceiveAnimationEvent", "int": e} for t, e in events]
    return out


REST = {"fu": -4, "ff": 8, "bu": 4, "bf": 10, "weapon": 60}
GUARD = {0: {"fu": 70, "ff": 70, "bu": 55, "bf": 80, "weapon": 0},
         1: {"fu": 155, "ff": 25, "bu": 40, "bf": 60, "weapon": 0, "waist": 3},
         2: {"fu": 90, "ff": 0, "bu": 78, "bf": 18, "weapon": -90},
         3: {"fu": 78, "ff": 22, "bu": 96, "bf": 8, "weapon": -100, "waist": -3}}
EV = {"ATTACK_FINISH": 2, "BEATN_FINSH": 4, "SEARCH_FINISH": 6, "TRIGERR_ATTACK": 7, "TRIGGER_THROW": 8,
      "THROW_FINISH": 9, "EAT_FINISH": 10, "TRIGGER_EAT": 11, "DIED_FINISH": 12}


def merged(*ps):
    out = {}
    for p in ps:
        out.update(p)
    return out


def clips_for(size):
    c = {}
    c["Idle"] = clip(size, 1.6, [(0, REST), (0.8, merged(REST, {"hipY": -0.01, "chest": 1.5, "fu": -2, "bu": 6})), (1.6, REST)], True)
    weak = merged(REST, {"hipY": -0.03, "waist": -8, "chest": -6, "head": -10, "fu": 12, "ff": 20, "fl": 8, "fs": -14, "bl": -4, "bs": -8})
    c["IdleWeak"] = clip(size, 2.0, [(0, weak), (1.0, merged(weak, {"hipY": -0.04, "chest": -8})), (2.0, weak)], True)
    stride = [(25, -5, -25, -10, -20, 10, 20, 14), (0, -5, 0, -40, 0, 15, 0, 12), (-25, -10, 25, -5, 20, 20, -20, 16),
              (0, -40, 0, -5, 0, 15, 0, 12), (25, -5, -25, -10, -20, 10, 20, 14)]
    walk = [(i * 0.2, {"fl": a, "fs": b, "bl": cc, "bs": d, "fu": e, "ff": f, "bu": g, "bf": hh, "waist": -4,
                        "hipY": 0.0 if i % 2 == 0 else 0.03, "weapon": 60}) for i, (a, b, cc, d, e, f, g, hh) in enumerate(stride)]
    c["Walk"] = clip(size, 0.8, walk, True)
    for wt, guard in GUARD.items():
        c[f"Aim{wt}"] = clip(size, 1.0, [(0, guard), (0.5, merged(guard, {"hipY": -0.008, "chest": 1})), (1.0, guard)], True)
    punch = [(0, GUARD[0]), (0.12, merged(GUARD[0], {"fu": 50, "ff": 105, "waist": 4})),
             (0.22, merged(GUARD[0], {"fu": 92, "ff": 0, "waist": -8, "fl": 12, "bl": -10})), (0.5, GUARD[0])]
    c["Attack0"] = clip(size, 0.5, punch, False, [(0.22, EV["TRIGERR_ATTACK"]), (0.47, EV["ATTACK_FINISH"])])
    swing = [(0, GUARD[1]), (0.12, merged(GUARD[1], {"fu": 178, "ff": 35, "waist": 6})),
             (0.24, merged(GUARD[1], {"fu": 55, "ff": 0, "waist": -12, "fl": 15, "bl": -12, "weapon": -45})),
             (0.34, merged(GUARD[1], {"fu": 40, "ff": 5, "waist": -10, "weapon": -50})),
             (0.5, GUARD[1])]
    c["Attack1"] = clip(size, 0.5, swing, False, [(0.24, EV["TRIGERR_ATTACK"]), (0.47, EV["ATTACK_FINISH"])])
    for wt, kick in ((2, 14), (3, 8)):
        g = GUARD[wt]
        # Shorter than the quickest gun's cool-down, which the tree waits out after the clip.
        shot = [(0, g), (0.04, merged(g, {"fu": g["fu"] + kick, "weapon": g["weapon"] + kick, "waist": 3})), (0.15, g)]
        c[f"Attack{wt}"] = clip(size, 0.15, shot, False, [(0.02, EV["TRIGERR_ATTACK"]), (0.14, EV["ATTACK_FINISH"])])
    crouch = {"hipY": -0.2, "fl": 70, "fs": -115, "bl": 35, "bs": -95, "waist": -25, "chest": -10, "head": 15,
              "fu": 55, "ff": 35, "bu": 40, "bf": 45, "weapon": 60}
    c["Search"] = clip(size, 2.0, [(0, REST), (0.3, crouch), (0.7, merged(crouch, {"fu": 70, "ff": 10})),
                                   (1.1, merged(crouch, {"fu": 45, "ff": 50, "bu": 60})), (1.5, merged(crouch, {"fu": 70, "ff": 10})),
                                   (1.75, crouch), (2.0, REST)], False, [(1.95, EV["SEARCH_FINISH"])])
    c["Throw"] = clip(size, 0.7, [(0, REST), (0.22, merged(REST, {"fu": 215, "ff": 40, "waist": 8, "bl": -10, "fl": 10})),
                                  (0.35, merged(REST, {"fu": 95, "ff": 0, "waist": -10, "fl": 15, "bl": -15})), (0.7, REST)],
                      False, [(0.35, EV["TRIGGER_THROW"]), (0.67, EV["THROW_FINISH"])])
    mouth = merged(REST, {"fu": 35, "ff": 135, "head": 6})
    c["Eat"] = clip(size, 1.2, [(0, REST), (0.3, mouth), (0.5, merged(mouth, {"ff": 120, "head": 2})), (0.7, mouth),
                                (0.9, merged(mouth, {"ff": 122})), (1.2, REST)], False, [(0.6, EV["TRIGGER_EAT"]), (1.15, EV["EAT_FINISH"])])
    hit = merged(REST, {"hipX": -0.04, "waist": 10, "chest": 6, "head": 12, "fu": -25, "ff": 30, "bu": -20, "fl": -8, "bl": 10})
    c["Beaten"] = clip(size, 0.4, [(0, REST), (0.1, hit), (0.4, REST)], False, [(0.37, EV["BEATN_FINSH"])])
    fall = merged(REST, {"waist": 10, "head": 20, "fu": 40, "bu": 60, "fl": 20, "fs": -30})
    c["Died"] = clip(size, 1.0, [(0, REST), (0.6, fall), (1.0, fall)], False, [(0.95, EV["DIED_FINISH"])],
                     skeleton={"rotation": [(0, 0), (0.6, 80), (1.0, 88)], "position": [(0, [0, 0]), (0.6, [-0.1, 0.12]), (1.0, [-0.1, 0.14])]})
    return c


TRIGGERS = ["playBeatenTrigger", "playIdelTrigger", "playAttackTrigger", "playWalkTrigger", "playSearchTrigger",
            "playThrowTrigger", "playAttackAimTrigger", "playEatTrigger", "playDiedTrigger"]


def controller(folder):
    a = f"Anim/{folder}/"
    states = [{"name": "Idle", "clip": a + "Idle", "transitions": [{"to": "IdleWeak", "conditions": [{"parameter": "isWeak", "mode": "if"}]}]},
              {"name": "IdleWeak", "clip": a + "IdleWeak", "transitions": [{"to": "Idle", "conditions": [{"parameter": "isWeak", "mode": "ifNot"}]}]},
              {"name": "Walk", "clip": a + "Walk"}]
    for wt in range(4):
        states.append({"name": f"Aim{wt}", "clip": a + f"Aim{wt}"})
        states.append({"name": f"Attack{wt}", "clip": a + f"Attack{wt}", "transitions": [{"to": f"Aim{wt}", "exitTime": 1}]})
    for name in ("Search", "Throw", "Eat", "Beaten"):
        states.append({"name": name, "clip": a + name, "transitions": [{"to": "Idle", "exitTime": 1}]})
    states.append({"name": "Died", "clip": a + "Died"})
    t = lambda name: {"parameter": name, "mode": "if"}
    any_state = [{"to": "Died", "conditions": [t("playDiedTrigger")]},
                 {"to": "Beaten", "conditions": [t("playBeatenTrigger")], "canTransitionToSelf": True}]
    for wt in range(4):
        w = {"parameter": "weaponType", "mode": "equals", "threshold": wt}
        any_state.append({"to": f"Attack{wt}", "conditions": [t("playAttackTrigger"), w], "canTransitionToSelf": True})
        any_state.append({"to": f"Aim{wt}", "conditions": [t("playAttackAimTrigger"), w]})
    any_state += [{"to": "Search", "conditions": [t("playSearchTrigger")]},
                  {"to": "Throw", "conditions": [t("playThrowTrigger")]},
                  {"to": "Eat", "conditions": [t("playEatTrigger")]},
                  {"to": "Walk", "conditions": [t("playWalkTrigger")]},
                  {"to": "IdleWeak", "conditions": [t("playIdelTrigger"), {"parameter": "isWeak", "mode": "if"}]},
                  {"to": "Idle", "conditions": [t("playIdelTrigger"), {"parameter": "isWeak", "mode": "ifNot"}]}]
    params = [{"name": n, "type": "trigger"} for n in TRIGGERS] + [{"name": "weaponType", "type": "int"},
                                                                    {"name": "isWeak", "type": "bool"}]
    return {"parameters": params, "defaultState": "Idle", "states": states, "anyStateTransitions": any_state}


def write_clips():
    for hero in HEROES:
        for name, c in clips_for(hero["size"]).items():
            write(f"Anim/{hero['folder']}/{name}.anim", json.dumps(c, separators=(",", ":")) + "\n")
        write_json(f"Anim/{hero['folder']}/{hero['folder']}.controller", controller(hero["folder"]))


# ---- templates ----------------------------------------------------------------

ORDER = {"lhand1": 1, "lhand2": 1, "lleg1": 2, "lleg2": 2, "bag": 3, "rleg1": 4, "rleg2": 4, "body2": 5, "body1": 6,
         "head": 7, "hat": 8, "weapon": 9, "rhand1": 10, "rhand2": 11}


def sprite_node(name, folder, pos_rot, children=None, sprite=True):
    (x, y), r = pos_rot
    node = {"name": name, "position": [round(x, 4), round(y, 4)]}
    if r:
        node["rotation"] = [0, 0, round(r, 2)]
    comp = {"type": "SpriteRenderer", "sortingOrder": ORDER[name]}
    if sprite:
        comp["sprite"] = f"Img/Actor/{folder}/{name}"
    node["components"] = [comp]
    if children:
        node["children"] = children
    return node


def character(hero):
    size, folder = hero["size"], hero["folder"]
    pose = rig.solve(size, REST)
    fx, fy = rig.SIZES[size]
    L = rig.lengths(size)
    hat_at = ((0.0, 0.26 * (fy + fx) / 2), 0)
    bag_at = ((-0.2 * fx, 0.2 * fy), 0)
    skeleton = []
    for name in ["lhand1", "lhand2", "lleg1", "lleg2", "rleg1", "rleg2", "body2"]:
        skeleton.append(sprite_node(name, folder, pose[name]))
    skeleton.append(sprite_node("body1", folder, pose["body1"], [sprite_node("bag", folder, bag_at, sprite=False)]))
    skeleton.append(sprite_node("head", folder, pose["head"], [sprite_node("hat", folder, hat_at)]))
    skeleton.append({"name": "weapon", "position": [round(pose["weapon"][0][0], 4), round(pose["weapon"][0][1], 4)],
                     "rotation": [0, 0, round(pose["weapon"][1], 2)]})
    skeleton += [sprite_node("rhand1", folder, pose["rhand1"]), sprite_node("rhand2", folder, pose["rhand2"])]
    height = L["hip"] + L["waist"] + L["neck"] + 0.36 * fy
    return {
        "name": f"PlayerCharacter_{hero['number']}", "tag": "GoodGuy", "layer": "Actor",
        "components": [
            {"type": "Rigidbody2D", "freezeRotation": True, "gravityScale": 1},
            {"type": "BoxCollider2D", "size": [round(0.42 * fx, 3), round(height - 0.04, 3)], "offset": [0, round(height / 2, 3)]},
            {"type": "Animator", "controller": f"Anim/{folder}/{folder}"},
            {"type": "BDAnimationEventProxy", "isShowDevLog": False},
            {"type": "PlayerObjectHolder", "actorMetaID": hero["meta"], "FollowNodePrefab": "Prefab/Actor/Player/PlayerFollowNode",
             "HitNumFXPrefab": "Prefab/Actor/Player/PlayerHitNumFX", "hitNumPlayPosPH": "HitNumPH", "hitBloodPlayPosPH": "HitBloodPH"},
            {"type": "PlayerFashionClothMonitor", "playerSize": ["S", "M", "L"].index(size)},
            {"type": "BehaviorTree", "asset": "BD/Player/Player", "restartWhenComplete": True},
        ],
        "children": [
            {"name": "Skeleton", "children": skeleton},
            {"name": "ThrowPH", "position": [0.3, round(1.45 * fy, 3)]},
            {"name": "HitNumPH", "position": [0, round(height + 0.2, 3)]},
            {"name": "HitBloodPH", "position": [0.05, round(1.3 * fy, 3)]},
        ],
    }


def write_templates():
    for hero in HEROES:
        write_json(f"Prefab/Actor/Player/PlayerCharacter_{hero['number']}.prefab", character(hero))


MELEE = {"Item4001": ("knife", 44), "Item4002": ("bat", 80), "Item4003": ("crowbar", 66), "Item4004": ("axe", 70),
         "Item4005": ("machete", 62), "Item4006": ("katana", 92), "Item4007": ("hammer", 74), "Item4008": ("spiked", 80)}


def write_weapons():
    for item, (kind, w) in MELEE.items():
        h = 26
        write(f"Img/Weapon/{item}.svg", art.svg(w, h, f"{kind}, grip at the pivot, pointing right", art.melee(kind, w, h)))
        write(f"Img/Weapon/{item}.sprite.json", json.dumps({"pivot": [round(8 / w, 4), 0.5], "pixelsPerUnit": 100}) + "\n")
        write_json(f"Prefab/Weapon/{item}.prefab", {"name": item, "components": [
            {"type": "SpriteRenderer", "sprite": f"Img/Weapon/{item}", "sortingOrder": ORDER["weapon"]}]})


if __name__ == "__main__":
    write_weapons()
    write_art()
    write_clips()
    write_templates()
