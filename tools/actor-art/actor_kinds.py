"""The special zombie and boss kinds: which attack component, second skill,
trees, anchors and extra clips each actor row carries, the looks made only for
them, and the objects they throw. make_actor_content.py asks this module while
it writes every actor."""

import json

CHIEF_SKILL_BULLET = "Prefab/Actor/Boss/Skill/ChiefSkillBullet"
CHIEF_SKILL_FIRE = "Prefab/Actor/Boss/Skill/ChiefSkillFire"
MONKEY_SKILL_BULLET = "Prefab/Actor/Boss/Skill/MonkeySkillBullet"
THROW_BRICK = "Prefab/Actor/Zombie/Throw/ZombieThrowBrick"
BOOM_FX = "Prefab/Actor/Zombie/Throw/BoomFX"
SUB = "BD/Zombie/Sub/"
HUNT = SUB + "IdleHuntPlayer"

# kind -> what the template gets
KINDS = {
    "thrower": dict(attack={"type": "ThrowZombieAttackProxy", "ThrowItemPrefab": THROW_BRICK,
                            "throwStartPH": "ThrowStartPH"},
                    attack_clip="Throw", throw_ph=True),
    "boomer": dict(attack={"type": "BoomerZombieAttackProxy"},
                   beaten={"type": "BoomerZombieBeatenProxy", "BoomFX": BOOM_FX}),
    "witch": dict(idle=SUB + "IdleWitch", sleep=True),
    "licker": dict(skill2={"type": "LickerSkill2AttackProxy"}, chase=SUB + "ChaseAttackLicker", tongue=True),
    "brickman": dict(skill2={"type": "BrickManSkill2AttackProxy"}, chase=SUB + "ChaseAttackBrickMan"),
    "wave": dict(idle=HUNT),
    "summon": dict(idle=HUNT, extra=[{"type": "SummonBuff", "isRandomTime": True, "baseTime": 20,
                                      "ranAddMaxTime": 10}]),
    "chief": dict(attack={"type": "ChiefAttackProxy", "SkillBulletPrefab": CHIEF_SKILL_BULLET},
                  chase=SUB + "ChaseAttackBossSkill", skill=True, bullet_ph=True),
    "chief_task": dict(chase=SUB + "ChaseAttackChief", skill=True, bullet_ph=True),
    "dogking": dict(attack={"type": "DogKingAttackProxy"}, chase=SUB + "ChaseAttackBossSkill", skill=True),
    "monkey": dict(attack={"type": "MonkyBossAttackProxy", "SkillBulletPrefab": MONKEY_SKILL_BULLET},
                   chase=SUB + "ChaseAttackBossSkill", skill=True, bullet_ph=True, lazy=True),
    "sweeper": dict(attack={"type": "SweeperAttackProxy"}, chase=SUB + "ChaseAttackBossSkill", skill=True),
}

ACTOR_KINDS = {
    "Z011": "thrower", "FZ011": "thrower",
    "Z013": "boomer", "FZ013": "boomer",
    "Z014": "witch", "FZ014": "witch",
    "Z018": "licker",
    "Z019": "brickman", "Z020": "brickman", "Z021": "brickman",
    "Z007": "wave", "Z008": "wave", "Z009": "wave", "Z022": "wave",
    "Z015": "summon", "Z016": "summon", "Z017": "summon",
    "B001": "chief", "B001a": "chief", "B007": "chief_task",
    "B002": "sweeper", "B002a": "sweeper",
    "B003": "monkey", "B003a": "monkey",
    "B004": "licker", "B004a": "licker",
    "B005": "dogking", "B005a": "dogking",
    "B006": "brickman",
}

ACTOR_LOOKS = {
    "Z013": "Boomer", "FZ013": "Boomer", "Z014": "Witch", "FZ014": "Witch", "Z018": "Licker",
    "B003": "BossMonkey", "B003a": "BossMonkey", "B004": "BossLicker", "B004a": "BossLicker",
}


def extra_looks(zombie_skin, zombie_grey, zombie_dark):
    return {
        "Boomer": dict(f=1.0, wx=1.7, skin=zombie_grey, shirt="#8b7d57", trousers="#3d4a3a", boots=None, hair=None,
                       zombie=True, torn=True, blood=True, belly=True, pustules=True),
        "Witch": dict(f=0.95, wx=0.85, skin=("#a9b7a0", "#7d8a76", "#c3cfbb"), shirt="#7a2e2e", trousers="#343a48",
                      boots=None, hair="#e8e4da", longhair=True, zombie=True, torn=True, blood=True),
        "Licker": dict(f=0.85, wx=1.0, skin=("#b05a4a", "#8c1c13", "#c98070"), shirt="#5e7a4f", trousers="#343a48",
                       boots=None, hair=None, brain=True, zombie=True, torn=True, blood=True),
        "BossMonkey": dict(f=1.4, wx=1.5, skin=("#8a5a3c", "#5b3a29", "#b07d4f"), shirt="#5b3a29",
                           trousers="#5b3a29", boots=None, hair="#5b3a29", zombie=True, torn=True, blood=True,
                           spikes=True),
        "BossLicker": dict(f=1.5, wx=1.3, skin=("#b05a4a", "#8c1c13", "#c98070"), shirt="#343a48",
                           trousers="#262b36", boots="#14161b", hair=None, brain=True, zombie=True, torn=True,
                           blood=True),
    }


def kind_of(actor_id):
    return KINDS.get(ACTOR_KINDS.get(actor_id, ""), {})


def look_for(actor_id, fallback):
    return ACTOR_LOOKS.get(actor_id, fallback)


def apply(actor_id, components, children, variables, f, wx):
    """Adds the kind's components, anchors and tree choices to a template."""
    kind = kind_of(actor_id)
    if not kind:
        return
    for i, c in enumerate(components):
        if c["type"] == "BasicZombieAttackProxy" and "attack" in kind:
            components[i] = dict(kind["attack"])
        if c["type"] == "ZombieBeatenProxy" and "beaten" in kind:
            components[i] = dict(kind["beaten"])
    tree_at = next(i for i, c in enumerate(components) if c["type"] == "BehaviorTree")
    before_tree = []
    if "skill2" in kind:
        before_tree.append(dict(kind["skill2"]))
    before_tree += [dict(e) for e in kind.get("extra", [])]
    if kind.get("lazy"):
        components[tree_at]["enabled"] = False
        before_tree.append({"type": "MonkeyLazyStart"})
    components[tree_at:tree_at] = before_tree
    if "idle" in kind:
        variables["idleTree"] = kind["idle"]
    if "chase" in kind:
        variables["chaseAttackTree"] = kind["chase"]
    # Thrown things start clear of the actor's own body (half width 0.25 * wx).
    if kind.get("bullet_ph"):
        children.append({"name": "SkillBulletPH", "position": [round(0.25 * wx + 0.22, 3), round(1.75 * f, 3)]})
    if kind.get("throw_ph"):
        children.append({"name": "ThrowStartPH", "position": [round(0.25 * wx + 0.15, 3), round(1.55 * f, 3)]})
    if kind.get("tongue"):
        children.append({"name": "SkillTongue", "position": [round(0.25 * wx + 0.02, 3), round(1.35 * f, 3)], "components": [
            {"type": "SpriteRenderer", "sprite": "Img/Actor/Zombie/Skill/Tongue", "drawMode": "Tiled",
             "size": [0.7, 0.35], "sortingOrder": 9}]})


def controller_extras(actor_id):
    """(extra trigger names, extra states, extra any-state transitions, state transitions on Idle)."""
    kind = kind_of(actor_id)
    triggers, states, any_state, idle_transitions = [], [], [], []
    if kind.get("skill"):
        triggers.append("playSkillTrigger")
        states.append(("Skill", {"transitions": [{"to": "Idle", "exitTime": 1}], "behaviours": [
            {"type": "AnimationStateEventProxy", "eventType": "ATTACK_FINISH"}]}))
        any_state.append({"to": "Skill", "conditions": [{"parameter": "playSkillTrigger", "mode": "if"}]})
    if "skill2" in kind:
        triggers.append("playSkill2DuringTrigger")
        states.append(("Skill2", None))
        any_state.append({"to": "Skill2", "conditions": [{"parameter": "playSkill2DuringTrigger", "mode": "if"}]})
    if kind.get("sleep"):
        states.append(("Sleep", {"transitions": [
            {"to": "Idle", "conditions": [{"parameter": "isSober", "mode": "if"}]}]}))
        idle_transitions.append({"to": "Sleep", "conditions": [{"parameter": "isSober", "mode": "ifNot"}]})
    return triggers, states, any_state, idle_transitions


def attack_clip(actor_id):
    return kind_of(actor_id).get("attack_clip", "Attack")


# ---------------------------------------------------------------- clips

def skill_clips(f, clip, curve, hips, paths):
    ua_f, ua_b, la_f, la_b, ul_f, ul_b, ll_f, ll_b = paths
    return {
        # Both arms high, then a slam forward; the attack event at the slam.
        "Skill": clip(1.0, False, [
            hips(f, [(0, 0.95), (0.4, 1.0), (0.55, 0.88), (1.0, 0.95)]),
            curve("Hips/Torso", "rotation", [(0, 0), (0.4, 14), (0.55, -22), (1.0, 0)]),
            curve("Hips/Torso/Head", "rotation", [(0, 0), (0.4, 20), (0.55, -10), (1.0, 0)]),
            curve(ua_f, "rotation", [(0, 40), (0.4, 175), (0.55, 70), (1.0, 40)]),
            curve(ua_b, "rotation", [(0, 40), (0.4, 170), (0.58, 60), (1.0, 40)]),
            curve(la_f, "rotation", [(0, 10), (0.4, 30), (0.55, 0), (1.0, 10)]),
            curve(ul_f, "rotation", [(0, 0), (0.55, 25), (1.0, 0)]),
            curve(ul_b, "rotation", [(0, 0), (0.55, -15), (1.0, 0)]),
        ], [{"t": 0.55, "function": "OnReceiveAnimationEvent", "int": 7}]),
        # Charge or tongue: bent forward, arms swept back, short fast steps.
        "Skill2": clip(0.4, True, [
            hips(f, [(0, 0.9), (0.1, 0.86), (0.2, 0.9), (0.3, 0.86), (0.4, 0.9)]),
            curve("Hips/Torso", "rotation", [(0, -28), (0.4, -28)]),
            curve("Hips/Torso/Head", "rotation", [(0, 18), (0.2, 24), (0.4, 18)]),
            curve(ua_f, "rotation", [(0, -50), (0.4, -50)]),
            curve(ua_b, "rotation", [(0, -60), (0.4, -60)]),
            curve(ul_f, "rotation", [(0, 35), (0.2, -25), (0.4, 35)]),
            curve(ll_f, "rotation", [(0, -5), (0.1, -40), (0.4, -5)]),
            curve(ul_b, "rotation", [(0, -25), (0.2, 35), (0.4, -25)]),
            curve(ll_b, "rotation", [(0, -40), (0.3, -5), (0.4, -40)]),
        ]),
        # Thrower: the front arm winds back over the shoulder and lets go.
        "Throw": clip(0.8, False, [
            hips(f, [(0, 0.95), (0.35, 0.93), (0.8, 0.95)]),
            curve("Hips/Torso", "rotation", [(0, 0), (0.25, 12), (0.4, -14), (0.8, 0)]),
            curve(ua_f, "rotation", [(0, 30), (0.25, -150), (0.4, 110), (0.8, 30)]),
            curve(la_f, "rotation", [(0, 20), (0.25, 60), (0.4, 0), (0.8, 20)]),
            curve(ua_b, "rotation", [(0, 20), (0.25, 60), (0.4, -10), (0.8, 20)]),
        ], [{"t": 0.4, "function": "OnReceiveAnimationEvent", "int": 7}]),
        # Witch asleep: crouched, head on the knees, slow breathing.
        "Sleep": clip(2.4, True, [
            hips(f, [(0, 0.55), (1.2, 0.53), (2.4, 0.55)]),
            curve("Hips/Torso", "rotation", [(0, -40), (1.2, -43), (2.4, -40)]),
            curve("Hips/Torso/Head", "rotation", [(0, -25), (2.4, -25)]),
            curve(ua_f, "rotation", [(0, 60), (2.4, 60)]),
            curve(la_f, "rotation", [(0, 70), (2.4, 70)]),
            curve(ua_b, "rotation", [(0, 50), (2.4, 50)]),
            curve(ul_f, "rotation", [(0, 95), (2.4, 95)]),
            curve(ll_f, "rotation", [(0, -130), (2.4, -130)]),
            curve(ul_b, "rotation", [(0, 85), (2.4, 85)]),
            curve(ll_b, "rotation", [(0, -125), (2.4, -125)]),
        ]),
    }


# ---------------------------------------------------------------- thrown objects

def write_thrown_objects(write, svg, outline):
    def picture(path, w, h, body, note):
        write(path + ".svg", svg(w, h, body, note))
        write(path + ".sprite.json", json.dumps({"pivot": [0.5, 0.5], "pixelsPerUnit": 100}) + "\n")

    img = "Img/Actor/Zombie/Skill/"
    picture(img + "Brick", 26, 16, (
        '  <rect x="1.5" y="1.5" width="23" height="13" rx="2" fill="#8a5a3c" stroke="%s" stroke-width="3"/>\n'
        '  <rect x="4" y="4" width="18" height="3" fill="#b07d4f"/>\n'
        '  <rect x="4" y="10" width="18" height="2" fill="#5b3a29"/>\n' % outline), "thrown brick")
    picture(img + "FireBall", 30, 30, (
        '  <circle cx="15" cy="15" r="12" fill="#c0392b" stroke="%s" stroke-width="3"/>\n'
        '  <circle cx="13" cy="13" r="7" fill="#e0a030"/>\n'
        '  <circle cx="11" cy="11" r="3.5" fill="#ffe9b0"/>\n' % outline), "boss fire ball")
    picture(img + "Coconut", 26, 26, (
        '  <circle cx="13" cy="13" r="10.5" fill="#5b3a29" stroke="%s" stroke-width="3"/>\n'
        '  <circle cx="10" cy="9" r="2" fill="#14161b"/><circle cx="15" cy="9" r="2" fill="#14161b"/>\n'
        '  <path d="M 7,16 q 6,5 12,0" stroke="#8a5a3c" stroke-width="2" fill="none"/>\n' % outline),
            "monkey throw")
    # The tongue is tiled along its length from its root, 0.2 units a tile.
    write(img + "Tongue.svg", svg(20, 35, (
        '  <rect x="0" y="9" width="20" height="17" fill="#c0392b"/>\n'
        '  <rect x="0" y="9" width="20" height="3" fill="#14161b"/>\n'
        '  <rect x="0" y="23" width="20" height="3" fill="#14161b"/>\n'
        '  <rect x="0" y="13" width="20" height="3" fill="#e8a090" opacity="0.6"/>\n'
        '  <circle cx="10" cy="19" r="1.6" fill="#8c1c13"/>\n'), "licker tongue tile"))
    write(img + "Tongue.sprite.json", json.dumps({"pivot": [0, 0], "pixelsPerUnit": 100}) + "\n")

    def prefab(path, obj):
        write(path + ".prefab", json.dumps(obj, indent=1) + "\n")

    # Mass sets the reach: the brick's 16 at 30 degrees carries about 6 units
    # from a thrower's hand, inside its attack range of 8.
    def thrown(name, sprite, radius, own, mass=1.0):
        return {"name": name, "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1, "mass": mass, "angularDrag": 0.5},
            {"type": "CircleCollider2D", "radius": radius},
            {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 30},
            own]}

    prefab(THROW_BRICK, thrown("ZombieThrowBrick", img + "Brick", 0.09, {"type": "ZombieThrowItem", "throwPower": 16},
                              mass=2.0))
    prefab(CHIEF_SKILL_BULLET, thrown("ChiefSkillBullet", img + "FireBall", 0.14,
                                      {"type": "ChiefSkillBullet", "BulletPrefab": CHIEF_SKILL_FIRE}))
    prefab(MONKEY_SKILL_BULLET, thrown("MonkeySkillBullet", img + "Coconut", 0.12,
                                       {"type": "ChiefSkillBullet", "BulletPrefab": CHIEF_SKILL_FIRE}))

    def burst(name, count, speed, colours, size, sprite, seconds):
        return {"name": name, "layer": "Effect", "components": [
            {"type": "ParticleSystem", "duration": 0.3, "looping": False, "playOnAwake": True, "emissionRate": 0,
             "burstCount": count, "maxParticles": count, "startLifetime": seconds * 0.8, "startSpeed": speed,
             "angle": 90, "spread": 160, "gravity": [0, -6], "startColor": colours[0], "endColor": colours[1],
             "startSize": size, "endSize": size * 0.4, "sprite": sprite, "sortingOrder": 40},
            {"type": "ActorFxLifetime", "seconds": seconds}]}

    prefab(BOOM_FX, burst("BoomFX", 48, 5.0, ("#a3b88fff", "#5e7a4f00"), 0.4, "Img/FX/Smoke", 1.2))
