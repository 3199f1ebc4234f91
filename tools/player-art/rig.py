"""The heroes' cut-out rig: part sizes, pivots and joints per body size.

All lengths in world units (100 px each). The skeleton is flat: every part
hangs directly under "Skeleton" (the outfit code finds them by fixed paths),
so the clips carry each part's position and rotation, worked out here by
forward kinematics from joint angles.
"""
import math

PPU = 100.0

# Body sizes: (width factor, height factor).
SIZES = {"S": (0.88, 0.95), "M": (1.0, 1.0), "L": (1.16, 1.04)}

# Base (M) lengths.
THIGH = 0.42
SHIN = 0.42
WAIST = 0.18       # hip joint to the top of body2
CHEST = 0.36       # body1 pivot to the shoulders
NECK = 0.38        # body1 pivot to the neck
UPPER_ARM = 0.28
FOREARM = 0.31
HIP_Y = 0.92

# Pictures: name -> (w px, h px, pivot x px from left, pivot y px from top), at M.
PICTURES = {
    "thigh": (20, 50, 10, 4),
    "shin": (32, 54, 10, 4),
    "body2": (42, 28, 21, 22),
    "body1": (46, 46, 23, 43),
    "head": (38, 40, 17, 37),
    "uarm": (15, 36, 7.5, 4),
    "farm": (15, 40, 7.5, 4),
    "hat": (44, 26, 20, 20),
    "bag": (24, 36, 22, 16),
}


def scaled_picture(kind, size):
    w, h, px, py = PICTURES[kind]
    fx, fy = SIZES[size]
    if kind in ("head", "hat"):
        fx = fy = (fx + fy) / 2 if size != "L" else 1.04
    return (round(w * fx), round(h * fy), px * fx, py * fy)


def lengths(size):
    fx, fy = SIZES[size]
    return {
        "thigh": THIGH * fy, "shin": SHIN * fy, "waist": WAIST * fy, "chest": CHEST * fy, "neck": NECK * fy,
        "uarm": UPPER_ARM * fy, "farm": FOREARM * fy, "hip": HIP_Y * fy, "shoulder_dx": 0.04 * fx,
        "hip_dx": 0.05 * fx,
    }


def rot(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def solve(size, pose):
    """Part name -> ((x, y), rotation) under Skeleton for a pose of joint angles.

    pose keys (degrees, counter-clockwise; 0 is hanging down / upright):
    hipY (offset), waist, chest, head, fu, ff (front arm upper/fore), bu, bf,
    fl, fs (front leg thigh/shin), bl, bs, weapon (the weapon's angle from
    square to the forearm, pointing forward; -90 lies along it).
    """
    L = lengths(size)
    g = lambda k: pose.get(k, 0.0)
    hip = (g("hipX"), L["hip"] + g("hipY"))
    out = {}
    w = g("waist")
    out["body2"] = (hip, w)
    c = w + g("chest")
    chest_at = add(hip, rot((0.0, L["waist"]), w))
    out["body1"] = (chest_at, c)
    out["head"] = (add(chest_at, rot((0.01, L["neck"]), c)), c + g("head"))
    for side, dx, u, f, un, fn in (("r", L["shoulder_dx"], "fu", "ff", "rhand1", "rhand2"),
                                    ("l", -L["shoulder_dx"], "bu", "bf", "lhand1", "lhand2")):
        shoulder = add(chest_at, rot((dx, L["chest"]), c))
        ua = c + g(u)
        out[un] = (shoulder, ua)
        elbow = add(shoulder, rot((0.0, -L["uarm"]), ua))
        fa = ua + g(f)
        out[fn] = (elbow, fa)
        if side == "r":
            hand = add(elbow, rot((0.0, -L["farm"]), fa))
            out["weapon"] = (hand, fa + g("weapon"))
    for dx, t, s, tn, sn in ((L["hip_dx"], "fl", "fs", "rleg1", "rleg2"), (-L["hip_dx"], "bl", "bs", "lleg1", "lleg2")):
        joint = add(hip, (dx, 0.02))
        ta = g(t)
        out[tn] = (joint, ta)
        knee = add(joint, rot((0.0, -L["thigh"]), ta))
        out[sn] = (knee, ta + g(s))
    return out
