#!/usr/bin/env python3
"""Writes the content sources of the guns and the thrown objects into
content/Resources: the gun pictures and templates (with their muzzle and
shell anchors), bullets, shells, muzzle sparks, bullet counters, the
throwables (grenade, pipe bomb, fire bottle, glow stick, spike trap,
barricade) with their fire, fragments, break-up pieces and blasts.

    python3 tools/weapon-art/make_weapon_content.py

The build turns the SVGs into PNGs; the sounds the weapon records name are
recipes under Sound/Fx."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Resources")
OUTLINE = "#14161b"
METAL = ("#4a4f5a", "#343a48", "#6b717d")  # base, shade, highlight
STEEL = ("#9aa0aa", "#6b717d", "#c9ced6")
WOOD = ("#8a5a3c", "#5b3a29", "#b07d4f")
OLIVE = ("#3d4a3a", "#2b352a", "#5e6e58")
BRASS = ("#e0a030", "#b07d4f", "#ffd27f")
WEAPON_ORDER = 9
EFFECT_ORDER = 20
PPU = 100


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_json(rel, obj):
    write(rel, json.dumps(obj, indent=1) + "\n")


def picture(rel, w, h, pivot, comment, body):
    write(f"{rel}.svg", f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                        f"  <!-- {comment} -->\n{body}</svg>\n")
    write(f"{rel}.sprite.json", json.dumps({"pivot": [round(pivot[0], 4), round(pivot[1], 4)],
                                            "pixelsPerUnit": PPU}) + "\n")


def box(x, y, w, h, colours, r=1.5, stroke=3.0, shade=True):
    base, dark, light = colours
    out = f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{base}"/>\n'
    if shade and h > 5:
        out += f'  <rect x="{x}" y="{y + h * 0.62:.1f}" width="{w}" height="{h * 0.38:.1f}" rx="{r}" fill="{dark}"/>\n'
        out += (f'  <path d="M {x + 3},{y + 2.5} L {x + w - 3},{y + 2.5}" stroke="{light}" stroke-width="1.6" '
                f'stroke-linecap="round"/>\n')
    out += (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="{stroke}" stroke-linejoin="round"/>\n')
    return out


def poly(points, colours, stroke=3.0, hi=None):
    d = "M " + " L ".join(f"{x},{y}" for x, y in points) + " Z"
    base, dark, light = colours
    out = f'  <path d="{d}" fill="{base}"/>\n'
    if hi:
        out += f'  <path d="{hi}" stroke="{light}" stroke-width="1.8" stroke-linecap="round" fill="none"/>\n'
    out += f'  <path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{stroke}" stroke-linejoin="round"/>\n'
    return out


# ---- guns, drawn pointing right; the hand holds the grip at the pivot ------

def grip(x, y, h=12, w=9, lean=3, colours=("#262b36", "#1a1d24", "#4a4f5a")):
    return poly([(x, y), (x + w, y), (x + w - lean, y + h), (x - lean, y + h)], colours,
                hi=f"M {x + 2},{y + 3} L {x + 1 - lean * 0.5:.1f},{y + h - 3}")


def guard(x, y, w=8, h=6):
    return (f'  <path d="M {x},{y} Q {x},{y + h} {x + w * 0.5},{y + h} Q {x + w},{y + h} {x + w},{y}" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="2.2"/>\n')


GUNS = {}


def gun(item, w, h, pivot_px, muzzle_px, shell_px, comment):
    def deco(fn):
        GUNS[item] = (w, h, pivot_px, muzzle_px, shell_px, comment, fn)
        return fn
    return deco


@gun("Item4011", 46, 28, (11, 17), (44, 7), (26, 5), "pistol")
def pistol():
    return (grip(7, 11, 14) + guard(15, 12) +
            box(3, 3, 40, 9, METAL) + box(38, 5, 6, 5, METAL, shade=False) +
            '  <rect x="22" y="5" width="8" height="2" fill="#1a1d24"/>\n')


@gun("Item4012", 52, 30, (10, 19), (50, 9), (22, 7), "revolver")
def revolver():
    return (grip(5, 13, 15, 10, 5, WOOD) + guard(15, 14) +
            box(24, 5, 26, 7, STEEL) + box(12, 4, 14, 12, STEEL, r=4) +
            '  <circle cx="19" cy="10" r="2" fill="#6b717d"/>\n' +
            box(10, 2, 6, 4, METAL, shade=False))


@gun("Item4013", 100, 26, (30, 17), (98, 8), (40, 6), "pump shotgun")
def shotgun():
    return (poly([(2, 8), (22, 6), (28, 11), (28, 18), (4, 22)], WOOD, hi="M 6,10 L 20,8") +
            grip(26, 11, 12, 8, 4, WOOD) +
            box(26, 4, 72, 6, METAL) + box(50, 10, 24, 6, WOOD, r=2) +
            box(28, 10, 22, 4, METAL, shade=False))


@gun("Item4014", 66, 32, (20, 19), (64, 8), (30, 6), "submachine gun")
def smg():
    return (grip(16, 12, 15) + box(32, 12, 6, 18, METAL, r=1, shade=False) + guard(24, 13) +
            box(8, 3, 44, 10, METAL) + box(50, 5, 14, 5, STEEL, shade=False) +
            poly([(2, 5), (9, 5), (9, 10), (2, 12)], ("#262b36", "#1a1d24", "#4a4f5a")))


@gun("Item4015", 96, 34, (34, 21), (94, 10), (44, 8), "assault rifle")
def rifle():
    return (poly([(2, 8), (24, 7), (26, 16), (4, 22)], ("#262b36", "#1a1d24", "#4a4f5a"), hi="M 6,10 L 20,9") +
            grip(30, 14, 15) + box(46, 14, 8, 17, METAL, r=1) + guard(37, 15) +
            box(22, 5, 44, 11, METAL) + box(64, 7, 18, 7, ("#3d4a3a", "#2b352a", "#5e6e58"), r=2) +
            box(80, 8, 14, 4, STEEL, shade=False) + box(36, 1, 14, 5, METAL, shade=False))


@gun("Item4016", 116, 32, (40, 21), (114, 11), (52, 9), "sniper rifle with a scope")
def sniper():
    return (poly([(2, 10), (28, 8), (32, 18), (4, 25)], WOOD, hi="M 6,12 L 24,10") +
            grip(36, 15, 14, 8, 4, WOOD) + guard(43, 16) +
            box(28, 9, 56, 8, WOOD, r=2) + box(60, 10, 54, 4, METAL, shade=False) +
            box(40, 1, 30, 7, METAL, r=3) + '  <circle cx="68" cy="4.5" r="2" fill="#9aa0aa"/>\n')


@gun("Item4017", 74, 44, (18, 30), (70, 20), (40, 20), "crossbow")
def crossbow():
    arms = (f'  <path d="M 56,3 Q 66,20 56,41" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>\n'
            f'  <path d="M 56,3 Q 66,20 56,41" fill="none" stroke="#8a5a3c" stroke-width="3" stroke-linecap="round"/>\n'
            f'  <path d="M 56,4 L 40,20 L 56,40" fill="none" stroke="#e8e4da" stroke-width="1.2"/>\n')
    return (arms + grip(14, 22, 14, 8, 4, WOOD) + box(4, 16, 56, 8, WOOD, r=2) +
            box(40, 18, 32, 3, STEEL, r=1, stroke=2, shade=False) +
            poly([(66, 16), (72, 19.5), (66, 23)], STEEL, stroke=2))


@gun("Item4018", 112, 34, (44, 24), (110, 12), (20, 12), "rocket launcher with a rocket loaded")
def launcher():
    return (box(8, 5, 92, 14, OLIVE, r=3) + grip(40, 18, 12, 8, 3) + grip(60, 18, 9, 7, 2) +
            box(2, 3, 10, 18, METAL, r=2) + box(96, 3, 10, 18, METAL, r=2) +
            poly([(106, 6), (111, 12), (106, 18)], ("#8c1c13", "#5b1a12", "#c0392b"), stroke=2.5) +
            box(50, 0, 12, 6, METAL, r=1, shade=False) +
            '  <rect x="24" y="9" width="14" height="4" fill="#e0a030"/>\n')


def write_guns():
    for item, (w, h, pivot, muzzle, shell, comment, fn) in GUNS.items():
        px, py = pivot
        picture(f"Img/Weapon/{item}", w, h, (px / w, 1 - py / h), f"{comment}, grip at the pivot, pointing right", fn())
        local = lambda p: [round((p[0] - px) / PPU, 3), round((py - p[1]) / PPU, 3)]  # noqa: E731
        write_json(f"Prefab/Weapon/{item}.prefab", {
            "name": item,
            "components": [{"type": "SpriteRenderer", "sprite": f"Img/Weapon/{item}", "sortingOrder": WEAPON_ORDER}],
            "children": [{"name": "sparkPH", "position": local(muzzle)},
                         {"name": "shellPH", "position": local(shell)}]})


# ---- bullets ---------------------------------------------------------------

def streak(w, h, core, glow):
    return (f'  <path d="M 1,{h / 2} Q {w * 0.5},{h * 0.15:.1f} {w - 2},{h * 0.3:.1f} Q {w - 0.5},{h / 2} {w - 2},{h * 0.7:.1f} '
            f'Q {w * 0.5},{h * 0.85:.1f} 1,{h / 2} Z" fill="{glow}" opacity="0.75"/>\n'
            f'  <rect x="{w * 0.45:.1f}" y="{h / 2 - 1.5}" width="{w * 0.55 - 1:.1f}" height="3" rx="1.5" fill="{core}" '
            f'stroke="{OUTLINE}" stroke-width="1"/>\n')


BULLETS = {
    # name: (component, speed, w, h, comment, body)
    "PistolBullet": ("GunBullet", 30, 18, 6, "pistol round in flight", lambda: streak(18, 6, "#ffe9b0", "#ffd27f")),
    "RifleBullet": ("GunBullet", 40, 24, 6, "rifle round in flight", lambda: streak(24, 6, "#ffe9b0", "#e0a030")),
    "SniperBullet": ("GunBullet", 55, 34, 6, "sniper round in flight", lambda: streak(34, 6, "#ffffff", "#ffd27f")),
    "ShotgunBullet": ("ShotGunBullet", 26, 26, 16, "a spread of shotgun pellets",
                      lambda: "".join(f'  <circle cx="{x}" cy="{y}" r="2.2" fill="#ffe9b0" stroke="{OUTLINE}" '
                                      f'stroke-width="0.8"/>\n' for x, y in
                                      ((22, 8), (17, 4), (18, 12), (11, 7), (12, 11), (6, 5), (5, 10)))),
    "CrossbowBolt": ("GunBullet", 18, 42, 10, "crossbow bolt in flight",
                     lambda: (box(6, 3.5, 28, 3, WOOD, r=1, stroke=1.5, shade=False) +
                              poly([(33, 1.5), (41, 5), (33, 8.5)], STEEL, stroke=1.5) +
                              poly([(2, 1), (10, 4), (2, 4)], ("#7a2e2e", "#5b1a12", "#c0392b"), stroke=1.2) +
                              poly([(2, 9), (10, 6), (2, 6)], ("#7a2e2e", "#5b1a12", "#c0392b"), stroke=1.2))),
    "Rocket": ("RGPGunBullet", 14, 50, 18, "rocket in flight with its exhaust",
               lambda: (f'  <path d="M 1,9 Q 6,3 14,6 L 14,12 Q 6,15 1,9 Z" fill="#ffd27f"/>\n'
                        f'  <path d="M 5,9 Q 9,6 14,7 L 14,11 Q 9,12 5,9 Z" fill="#ffe9b0"/>\n' +
                        box(14, 5, 26, 8, OLIVE, r=2, stroke=2) +
                        poly([(40, 5), (48, 9), (40, 13)], ("#8c1c13", "#5b1a12", "#c0392b"), stroke=2) +
                        poly([(14, 5), (19, 1), (22, 5)], METAL, stroke=1.5) +
                        poly([(14, 13), (19, 17), (22, 13)], METAL, stroke=1.5))),
}


def write_bullets():
    for name, (kind, speed, w, h, comment, body) in BULLETS.items():
        picture(f"Img/Weapon/Bullet/{name}", w, h, (0.9, 0.5), comment + ", pointing right", body())
        comp = {"type": kind, "speed": speed}
        if kind == "RGPGunBullet":
            comp["ExplodeEffectPrefab"] = "Prefab/FX/Explosion/RocketExplosion"
            comp["FireBullet"] = "Prefab/FX/Fire/FireBurst"
        write_json(f"Prefab/Bullet/{name}.prefab", {
            "name": name, "layer": "Effect",
            "components": [{"type": "SpriteRenderer", "sprite": f"Img/Weapon/Bullet/{name}",
                            "sortingOrder": EFFECT_ORDER}, comp]})
    # The armed NPCs' bullet keeps its picture.
    write_json("Prefab/Weapon/Npc/NpcBullet.prefab", {
        "name": "NpcBullet", "layer": "Effect",
        "components": [{"type": "SpriteRenderer", "sprite": "Img/Weapon/Npc/NpcBullet", "sortingOrder": EFFECT_ORDER},
                       {"type": "GunBullet", "speed": 28}]})


# ---- shells and muzzle sparks ----------------------------------------------

SHELLS = {
    "PistolShell": (10, 6, BRASS, None, "spent pistol case"),
    "RifleShell": (14, 6, BRASS, None, "spent rifle case"),
    "ShotgunShell": (14, 8, ("#c0392b", "#8c1c13", "#e07060"), BRASS, "spent shotgun shell"),
}


def write_shells():
    for name, (w, h, body, base, comment) in SHELLS.items():
        art = box(1.5, 1.5, w - 3, h - 3, body, r=1, stroke=1.5, shade=False)
        if base:
            art += box(1.5, 1.5, 4, h - 3, base, r=1, stroke=1.5, shade=False)
        picture(f"Img/Weapon/Shell/{name}", w, h, (0.5, 0.5), comment, art)
        write_json(f"Prefab/FX/Shell/{name}.prefab", {
            "name": name, "layer": "Effect",
            "components": [
                {"type": "SpriteRenderer", "sprite": f"Img/Weapon/Shell/{name}", "sortingOrder": EFFECT_ORDER - 1},
                {"type": "Rigidbody2D", "gravityScale": 1, "mass": 0.05, "angularDrag": 0.5},
                {"type": "BoxCollider2D", "size": [round((w - 3) / PPU, 3), round((h - 3) / PPU, 3)]},
                {"type": "ActorFxLifetime", "seconds": 1.5}]})


def flash(w, h):
    cy = h / 2
    pts = [(1, cy), (w * 0.22, cy - h * 0.46), (w * 0.36, cy - h * 0.16), (w * 0.62, cy - h * 0.34),
           (w * 0.58, cy - h * 0.08), (w - 1, cy), (w * 0.58, cy + h * 0.08), (w * 0.62, cy + h * 0.34),
           (w * 0.36, cy + h * 0.16), (w * 0.22, cy + h * 0.46)]
    d = "M " + " L ".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    return (f'  <path d="{d}" fill="#e0a030" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>\n'
            f'  <ellipse cx="{w * 0.32:.1f}" cy="{cy}" rx="{w * 0.24:.1f}" ry="{h * 0.2:.1f}" fill="#ffd27f"/>\n'
            f'  <ellipse cx="{w * 0.26:.1f}" cy="{cy}" rx="{w * 0.13:.1f}" ry="{h * 0.11:.1f}" fill="#ffe9b0"/>\n')


def write_sparks():
    for name, (w, h) in {"MuzzleSpark": (28, 20), "MuzzleSparkLarge": (44, 30)}.items():
        picture(f"Img/FX/Weapon/{name}", w, h, (0.04, 0.5), "muzzle flash, pointing right", flash(w, h))
        write_json(f"Prefab/FX/Spark/{name}.prefab", {
            "name": name, "layer": "Effect",
            "components": [
                {"type": "SpriteRenderer", "sprite": f"Img/FX/Weapon/{name}", "sortingOrder": EFFECT_ORDER},
                {"type": "Light2D", "lightType": "Point", "color": "#ffd27f", "intensity": 0.8,
                 "radius": 1.2 if name == "MuzzleSpark" else 1.8},
                {"type": "ActorFxLifetime", "seconds": 0.07}]})


def write_bullet_icons():
    for item in ("Item1013", "Item1014", "Item1015", "Item1016", "Item1017", "Item1018"):
        write_json(f"Prefab/GUI/BulletIcon/{item}.prefab", {
            "name": f"BulletIcon_{item}",
            "components": [
                {"type": "TextRenderer", "text": "", "fontSize": 18, "color": "#E8E4DA", "anchor": "MiddleLeft",
                 "alignment": "Left", "sortingOrder": 30},
                {"type": "GunBulletIconCp"}],
            "children": [{"name": "Icon", "position": [-0.16, 0], "scale": [0.3, 0.3],
                          "components": [{"type": "SpriteRenderer", "sprite": f"Img/Item/{item}",
                                          "sortingOrder": 30}]}]})


# ---- fire -------------------------------------------------------------------

def flame(w, h):
    return (f'  <path d="M {w / 2},2 Q {w * 0.9:.1f},{h * 0.45:.1f} {w - 3},{h * 0.7:.1f} Q {w - 3},{h - 2} {w / 2},{h - 2} '
            f'Q 3,{h - 2} 3,{h * 0.7:.1f} Q {w * 0.12:.1f},{h * 0.45:.1f} {w / 2},2 Z" fill="#c0392b" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'  <path d="M {w / 2},{h * 0.3:.1f} Q {w * 0.78:.1f},{h * 0.6:.1f} {w * 0.72:.1f},{h * 0.8:.1f} Q {w / 2},{h - 5} '
            f'{w * 0.28:.1f},{h * 0.8:.1f} Q {w * 0.22:.1f},{h * 0.6:.1f} {w / 2},{h * 0.3:.1f} Z" fill="#e0a030"/>\n'
            f'  <ellipse cx="{w / 2}" cy="{h * 0.8:.1f}" rx="{w * 0.14:.1f}" ry="{h * 0.1:.1f}" fill="#ffe9b0"/>\n')


def write_fire():
    picture("Img/FX/Fire/Flame", 48, 64, (0.5, 0.02), "a fire patch burning on the ground", flame(48, 64))
    picture("Img/FX/Fire/FireBlob", 16, 20, (0.5, 0.5), "a flying blob of burning fuel", flame(16, 20))
    picture("Img/FX/Fire/Glass", 8, 8, (0.5, 0.5), "a glass shard",
            poly([(1, 6), (4, 1), (7, 5), (5, 7)], ("#9aa0aa", "#6b717d", "#e8e4da"), stroke=1.2))
    fire_burst("Prefab/FX/Fire/FireBurst", "Prefab/FX/Fire/FirePatch", "BadGuy")
    # The chief's and the monkey's skill bullets burst into fire that burns the survivors.
    fire_burst("Prefab/Actor/Boss/Skill/ChiefSkillFire", "Prefab/Actor/Boss/Skill/ChiefFirePatch", "GoodGuy")
    write_json("Prefab/FX/Fire/BottleBurst.prefab", {
        "name": "BottleBurst", "layer": "Effect",
        "components": [
            {"type": "ParticleSystem", "duration": 0.1, "looping": False, "playOnAwake": True, "emissionRate": 0,
             "burstCount": 14, "startLifetime": 0.6, "startSpeed": 2.5, "angle": 90, "spread": 160,
             "gravity": [0, -9], "startColor": "#e8e4da", "endColor": "#9aa0aa80", "startSize": 0.08,
             "endSize": 0.05, "sprite": "Img/FX/Fire/Glass", "sortingOrder": EFFECT_ORDER},
            {"type": "SoundFxPlayOnEnable", "fx": "FireBoob"},
            {"type": "ActorFxLifetime", "seconds": 0.8}]})


def fire_burst(burst_path, patch_path, hurts_tag):
    """A burst of burning blobs that light fire patches hurting hurts_tag where they land."""
    write_json(patch_path + ".prefab", {
        "name": patch_path.rsplit("/", 1)[1], "layer": "Effect",
        "components": [
            {"type": "SpriteRenderer", "sprite": "Img/FX/Fire/Flame", "sortingOrder": EFFECT_ORDER - 2},
            {"type": "BoxCollider2D", "size": [0.9, 0.9], "offset": [0, 0.45], "isTrigger": True},
            {"type": "MolotovFire", "cooldown": 1, "attackValue": 8, "attackTime": 5, "hitActorTag": hurts_tag},
            {"type": "ParticleSystem", "duration": 5, "looping": False, "playOnAwake": True, "emissionRate": 18,
             "maxParticles": 60, "startLifetime": 0.7, "startSpeed": 0.9, "angle": 90, "spread": 40,
             "gravity": [0, 0.6], "startColor": "#ffd27f", "endColor": "#8c1c1300", "startSize": 0.18,
             "endSize": 0.05, "sortingOrder": EFFECT_ORDER - 1},
            {"type": "Light2D", "lightType": "Point", "color": "#e0a030", "intensity": 0.7, "radius": 2.2}]})
    fragments = []
    for i, (x, y) in enumerate(((-0.12, 0.1), (0.12, 0.1), (-0.06, 0.22), (0.06, 0.22), (0.0, 0.32), (-0.18, 0.2),
                                (0.18, 0.2))):
        fragments.append({"name": f"Fragment{i}", "position": [x, y], "layer": "Effect", "components": [
            {"type": "SpriteRenderer", "sprite": "Img/FX/Fire/FireBlob", "sortingOrder": EFFECT_ORDER},
            {"type": "Rigidbody2D", "gravityScale": 1, "mass": 0.1},
            {"type": "CircleCollider2D", "radius": 0.06},
            {"type": "MolotovBullet", "FirePrefab": patch_path}]})
    write_json(burst_path + ".prefab", {
        "name": burst_path.rsplit("/", 1)[1],
        "components": [{"type": "MolotovBulletGroup", "explosionPoint": "Point", "force": 0.45}],
        "children": [{"name": "Point", "position": [0, -0.05]}] + fragments})


# ---- blasts -----------------------------------------------------------------

def blast(name, size, smoke, fx):
    write_json(f"Prefab/FX/Explosion/{name}.prefab", {
        "name": name, "layer": "Effect",
        "components": [
            {"type": "ParticleSystem", "duration": 0.1, "looping": False, "playOnAwake": True, "emissionRate": 0,
             "burstCount": smoke, "startLifetime": 1.4, "startSpeed": 0.8 * size, "angle": 90, "spread": 200,
             "gravity": [0, 0.5], "startColor": "#4a4f5ad0", "endColor": "#262b3600", "startSize": 0.5 * size,
             "endSize": 1.0 * size, "sortingOrder": EFFECT_ORDER},
            {"type": "Light2D", "lightType": "Point", "color": "#ffd27f", "intensity": 1.0, "radius": 3.0 * size},
            {"type": "SoundFxPlayOnEnable", "fx": fx},
            {"type": "ActorFxLifetime", "seconds": 1.6}],
        "children": [
            {"name": "Flash", "components": [
                {"type": "ParticleSystem", "duration": 0.05, "looping": False, "playOnAwake": True,
                 "emissionRate": 0, "burstCount": 3, "startLifetime": 0.18, "startSpeed": 0.2, "spread": 360,
                 "startColor": "#ffe9b0", "endColor": "#e0a03000", "startSize": 1.4 * size, "endSize": 1.9 * size,
                 "sortingOrder": EFFECT_ORDER + 2}]},
            {"name": "Fireballs", "components": [
                {"type": "ParticleSystem", "duration": 0.05, "looping": False, "playOnAwake": True,
                 "emissionRate": 0, "burstCount": 16, "startLifetime": 0.5, "startSpeed": 2.6 * size,
                 "spread": 360, "gravity": [0, 1.0], "startColor": "#ffd27f", "endColor": "#c0392b00",
                 "startSize": 0.45 * size, "endSize": 0.15 * size, "sortingOrder": EFFECT_ORDER + 1}]},
            {"name": "Sparks", "components": [
                {"type": "ParticleSystem", "duration": 0.05, "looping": False, "playOnAwake": True,
                 "emissionRate": 0, "burstCount": 12, "startLifetime": 0.7, "startSpeed": 5.0 * size,
                 "spread": 360, "gravity": [0, -8], "startColor": "#ffe9b0", "endColor": "#e0a03000",
                 "startSize": 0.06, "endSize": 0.03, "sortingOrder": EFFECT_ORDER + 3}]}]})


def write_blasts():
    blast("GrenadeExplosion", 1.0, 10, "Grenade")
    blast("GrenadeExplosionSmoky", 0.9, 16, "Grenade")
    blast("RocketExplosion", 1.6, 18, "Grenade")


# ---- break-up pieces of the trap and the barricade ---------------------------

def pieces(name, sprites, count, force):
    children = []
    for i in range(count):
        x = round(-0.4 + 0.8 * i / max(1, count - 1), 3)
        y = round(0.1 + 0.15 * (i % 3), 3)
        sprite = sprites[i % len(sprites)]
        children.append({"name": f"Piece{i}", "position": [x, y], "rotation": [0, 0, (i * 47) % 180],
                         "layer": "Effect", "components": [
                             {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": EFFECT_ORDER - 1},
                             {"type": "Rigidbody2D", "gravityScale": 1, "mass": 0.3, "angularDrag": 1},
                             {"type": "BoxCollider2D", "size": [0.1, 0.06]},
                             {"type": "QFExplosion2DChild"}]})
    write_json(f"Prefab/FX/Break/{name}.prefab", {
        "name": name,
        "components": [{"type": "QFExplosion2D", "explosionPoint": "Point", "force": force},
                       {"type": "SoundFxPlayOnEnable", "fx": "BrokenDoor"}],
        "children": [{"name": "Point", "position": [0, -0.1]}] + children})


def write_breaks():
    picture("Img/FX/Break/Plank", 26, 9, (0.5, 0.5), "a broken plank", box(1.5, 1.5, 23, 6, WOOD, r=1, stroke=2,
                                                                           shade=False))
    picture("Img/FX/Break/Stripe", 22, 9, (0.5, 0.5), "a plank with a warning stripe",
            box(1.5, 1.5, 19, 6, ("#e0a030", "#b07d4f", "#ffd27f"), r=1, stroke=2, shade=False) +
            '  <rect x="9" y="2" width="4" height="5" fill="#14161b"/>\n')
    picture("Img/FX/Break/Spike", 14, 10, (0.5, 0.3), "a loose spike",
            poly([(1.5, 8.5), (7, 1.5), (12.5, 8.5)], STEEL, stroke=1.8))
    picture("Img/FX/Break/Plate", 20, 8, (0.5, 0.5), "a piece of the trap's base plate",
            box(1.5, 1.5, 17, 5, METAL, r=1, stroke=2, shade=False))
    pieces("RoadBlockBreak", ["Img/FX/Break/Plank", "Img/FX/Break/Stripe"], 7, 2.2)
    pieces("StabTrapBreak", ["Img/FX/Break/Spike", "Img/FX/Break/Plate"], 6, 1.6)


# ---- throwables ---------------------------------------------------------------

def write_throwables():
    picture("Img/Weapon/Throw/Grenade", 20, 26, (0.5, 0.4), "hand grenade",
            box(3, 8, 14, 16, OLIVE, r=6) + box(6, 3, 8, 6, METAL, r=1, stroke=2, shade=False) +
            f'  <circle cx="16" cy="4" r="3" fill="none" stroke="{OUTLINE}" stroke-width="1.6"/>\n'
            '  <path d="M 5,16 L 15,16" stroke="#2b352a" stroke-width="1.5"/>\n')
    picture("Img/Weapon/Throw/PipeBomb", 30, 14, (0.5, 0.5), "pipe bomb with a fuse",
            box(4, 2, 20, 10, METAL) + box(2, 1, 4, 12, STEEL, r=1, stroke=2, shade=False) +
            box(22, 1, 4, 12, STEEL, r=1, stroke=2, shade=False) +
            f'  <path d="M 26,7 Q 29,4 28,1" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/>\n'
            '  <circle cx="28" cy="1.5" r="1.5" fill="#ffd27f"/>\n')
    picture("Img/Weapon/Throw/Molotov", 16, 34, (0.5, 0.4), "bottle of fuel with a burning rag",
            poly([(5, 10), (11, 10), (11, 14), (14, 18), (14, 32), (2, 32), (2, 18), (5, 14)],
                 ("#5e7a4f", "#3d4a3a", "#a3b88f"), hi="M 4.5,20 L 4.5,29") +
            '  <rect x="3" y="22" width="10" height="6" fill="#b07d4f" opacity="0.8"/>\n' +
            box(5, 6, 6, 5, ("#e8e4da", "#9aa0aa", "#ffffff"), r=1, stroke=1.5, shade=False) +
            flame(12, 10).replace("<path", "<path transform=\"translate(2 -1)\"", 1))
    picture("Img/Weapon/Throw/GlowStick", 10, 30, (0.5, 0.5), "glow stick",
            box(2, 3, 6, 24, ("#5fae5a", "#3f7a3c", "#bfe8a8"), r=3, stroke=2) +
            box(2.5, 1, 5, 4, METAL, r=1, stroke=1.5, shade=False))
    planks = "".join(box(8, y, 104, 16, WOOD, r=2) for y in (18, 52, 86))
    picture("Img/Weapon/Throw/Barricade", 120, 130, (0.5, 0.0), "wooden barricade of planks on two posts",
            box(14, 4, 14, 124, WOOD, r=2) + box(92, 4, 14, 124, WOOD, r=2) + planks +
            poly([(20, 40), (100, 70), (100, 80), (20, 50)], ("#e0a030", "#b07d4f", "#ffd27f"), stroke=2.5) +
            "".join(f'  <rect x="{x}" y="{y}" width="8" height="11" fill="{OUTLINE}" transform="rotate(20 {x} {y})"/>\n'
                    for x, y in ((36, 45), (58, 53), (80, 61))))
    write("Img/FX/Weapon/GlowHalo.svg",
          '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">\n'
          "  <!-- soft green light around a glow stick -->\n"
          '  <defs><radialGradient id="g"><stop offset="0" stop-color="#bfe8a8" stop-opacity="0.9"/>'
          '<stop offset="0.35" stop-color="#5fae5a" stop-opacity="0.45"/>'
          '<stop offset="1" stop-color="#5fae5a" stop-opacity="0"/></radialGradient></defs>\n'
          '  <circle cx="60" cy="60" r="60" fill="url(#g)"/>\n</svg>\n')
    write("Img/FX/Weapon/GlowHalo.sprite.json", json.dumps({"pivot": [0.5, 0.5], "pixelsPerUnit": PPU}) + "\n")

    # The throw is a fixed impulse (11 for a grenade): these masses give arcs of about 4 units.
    def body(shape, mass=1.6):
        return [{"type": "Rigidbody2D", "gravityScale": 1, "mass": mass, "angularDrag": 0.8}, shape]

    write_json("Prefab/Item/Item3001.prefab", {
        "name": "Item3001", "layer": "Effect",
        "components": [{"type": "SpriteRenderer", "sprite": "Img/Weapon/Throw/Grenade", "sortingOrder": EFFECT_ORDER}]
        + body({"type": "CircleCollider2D", "radius": 0.09})
        + [{"type": "Grenade", "attackValue": 80, "countDown": 2.0, "explodeOffseY": 0.3,
            "ExplodeEffectPrefabArray": ["Prefab/FX/Explosion/GrenadeExplosion",
                                         "Prefab/FX/Explosion/GrenadeExplosionSmoky"]}]})
    write_json("Prefab/Item/Item3006.prefab", {
        "name": "Item3006", "layer": "Effect",
        "components": [{"type": "SpriteRenderer", "sprite": "Img/Weapon/Throw/PipeBomb", "sortingOrder": EFFECT_ORDER}]
        + body({"type": "BoxCollider2D", "size": [0.26, 0.1]})
        + [{"type": "Grenade", "attackValue": 60, "countDown": 2.5, "explodeOffseY": 0.3,
            "ExplodeEffectPrefabArray": ["Prefab/FX/Explosion/GrenadeExplosionSmoky"]}]})
    write_json("Prefab/Item/Item3002.prefab", {
        "name": "Item3002", "layer": "Effect",
        "components": [{"type": "SpriteRenderer", "sprite": "Img/Weapon/Throw/Molotov", "sortingOrder": EFFECT_ORDER},
                       {"type": "Light2D", "lightType": "Point", "color": "#e0a030", "intensity": 0.5, "radius": 1.0}]
        + body({"type": "BoxCollider2D", "size": [0.12, 0.24], "offset": [0, 0.0]})
        + [{"type": "ThrowableItemMolotov", "BulletPrefab": "Prefab/FX/Fire/FireBurst",
            "ExplodeEffectPrefab": "Prefab/FX/Fire/BottleBurst"}]})
    write_json("Prefab/Item/Item3003.prefab", {
        "name": "Item3003", "layer": "Effect",
        "components": [{"type": "SpriteRenderer", "sprite": "Img/Weapon/Throw/GlowStick", "sortingOrder": EFFECT_ORDER},
                       {"type": "Animator", "controller": "Anim/Throwable/GlowStick"}]
        + body({"type": "BoxCollider2D", "size": [0.06, 0.26]}, 2.5)
        + [{"type": "ThrowableItemGlowStick", "countDown": 20}],
        "children": [{"name": "Halo", "components": [
            {"type": "SpriteRenderer", "sprite": "Img/FX/Weapon/GlowHalo", "sortingOrder": EFFECT_ORDER - 1,
             "color": "#ffffff00"},
            {"type": "Light2D", "lightType": "Point", "color": "#5fae5a", "intensity": 0.9, "radius": 3.0}]}]})
    write_json("Prefab/Item/Item3004.prefab", {
        "name": "Item3004", "layer": "PhysicItemBlock",
        "components": [{"type": "SpriteRenderer", "sprite": "Img/Building/StabTrap", "sortingOrder": 4}]
        + body({"type": "BoxCollider2D", "size": [0.9, 0.2], "offset": [0, 0.1]}, 1.0)
        + [{"type": "ThrowableItemStab", "prefabID": "Item3004", "cooldown": 2, "attackValue": 30, "maxUseTime": 3,
            "ExplodePrefab": "Prefab/FX/Break/StabTrapBreak"}],
        "children": [{"name": "TriggerBox", "layer": "Effect", "components": [
            {"type": "BoxCollider2D", "size": [0.9, 0.5], "offset": [0, 0.25], "isTrigger": True}]}]})
    write_json("Prefab/Item/Item3005.prefab", {
        "name": "Item3005", "tag": "RoadBlock", "layer": "PhysicItemBlock",
        "components": [{"type": "SpriteRenderer", "sprite": "Img/Weapon/Throw/Barricade", "sortingOrder": 4}]
        + [{"type": "Rigidbody2D", "gravityScale": 1, "mass": 3, "freezeRotation": True},
           {"type": "BoxCollider2D", "size": [1.0, 1.26], "offset": [0, 0.63]}]
        + [{"type": "RoadBlock", "prefabID": "Item3005", "maxBlood": 150,
            "ExplodePrefab": "Prefab/FX/Break/RoadBlockBreak"}]})


def write_glow_clips():
    write_json("Anim/Throwable/GlowStick.controller", {
        "parameters": [{"name": "duringGlow", "type": "trigger"}, {"name": "glowEnding", "type": "trigger"}],
        "defaultState": "Dark",
        "states": [{"name": "Dark", "clip": "Anim/Throwable/GlowDark"},
                   {"name": "Glow", "clip": "Anim/Throwable/GlowOn"},
                   {"name": "Ending", "clip": "Anim/Throwable/GlowEnding"}],
        "anyStateTransitions": [
            {"to": "Glow", "conditions": [{"parameter": "duringGlow", "mode": "if"}]},
            {"to": "Ending", "conditions": [{"parameter": "glowEnding", "mode": "if"}]}]})
    write_json("Anim/Throwable/GlowDark.anim", {
        "length": 0.1, "curves": [{"path": "Halo", "property": "color", "keys": [{"t": 0, "v": [1, 1, 1, 0]}]}]})
    write_json("Anim/Throwable/GlowOn.anim", {
        "length": 1.6, "loop": True, "curves": [
            {"path": "Halo", "property": "color", "keys": [{"t": 0, "v": [1, 1, 1, 0.75]}, {"t": 0.8, "v": [1, 1, 1, 1]},
                                                           {"t": 1.6, "v": [1, 1, 1, 0.75]}]},
            {"path": "Halo", "property": "scale", "keys": [{"t": 0, "v": [1.6, 1.6]}, {"t": 0.8, "v": [1.8, 1.8]},
                                                           {"t": 1.6, "v": [1.6, 1.6]}]}]})
    write_json("Anim/Throwable/GlowEnding.anim", {
        "length": 2.0, "curves": [
            {"path": "Halo", "property": "color", "keys": [{"t": 0, "v": [1, 1, 1, 0.75]}, {"t": 2.0, "v": [1, 1, 1, 0]}]},
            {"path": "Halo", "property": "scale", "keys": [{"t": 0, "v": [1.6, 1.6]}, {"t": 2.0, "v": [0.6, 0.6]}]},
            {"path": "", "property": "color", "keys": [{"t": 0, "v": [1, 1, 1, 1]}, {"t": 2.0, "v": [0.5, 0.6, 0.5, 1]}]}]})


if __name__ == "__main__":
    write_guns()
    write_bullets()
    write_shells()
    write_sparks()
    write_bullet_icons()
    write_fire()
    write_blasts()
    write_breaks()
    write_throwables()
    write_glow_clips()
