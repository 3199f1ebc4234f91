#!/usr/bin/env python3
"""Writes the special sub-trees that the zombie skeleton plugs in as its idle
and chase-attack trees: the idle stroll, the witch's sleep, the boss skills and
the second skills. They are the melee chase tree with a skill branch put in
front of its attack, so every kind chases, takes lifts and breaks doors alike.
Run from the repository root; the output is committed."""

import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources")
SUB = "BD/Zombie/Sub"

# AnimationConfig.TRIGGER and .EVENT values
PLAY_IDEL, PLAY_ATTACK, PLAY_SKILL = 1, 2, 10
EVENT_ATTACK_FINISH, EVENT_TRIGGER_ATTACK = 2, 7
RANGE_CHASE, RANGE_ATTACK, RANGE_NEAR_BODY = 0, 1, 2
TARGET_ATTACK = 1

CHIEF_SKILL_BULLET = "Prefab/Actor/Boss/Skill/ChiefSkillBullet"


def task(name, fields=None, children=None, ref=None):
    node = {"task": name}
    if ref:
        node["ref"] = ref
    if fields is not None:
        node["fields"] = fields
    if children is not None:
        node["children"] = children
    return node


def seq(*children):
    return task("Sequence", children=list(children))


def write_tree(name, root, variables=None):
    path = os.path.join(ROOT, SUB, name + ".tree")
    with open(path, "w") as out:
        out.write(json.dumps({"variables": variables or [], "root": root}, indent=1) + "\n")


def load(name):
    with open(os.path.join(ROOT, SUB, name + ".tree")) as f:
        return json.load(f)


def wait(seconds, add=0.0):
    return task("ZombieWaitBD", {"seconds": seconds, "randomAdd": add})


def move(on):
    return task("ZombieMoveBD", {"isMove": on})


def in_range(range_type):
    return task("IsTargetInRangeZombieBD", {"rangeType": range_type, "targetType": TARGET_ATTACK})


def attack_selectors(tree):
    """The selectors that choose between attacking and walking on, in both the
    same-floor and the lift branch of the melee chase tree."""
    found = []

    def walk(node):
        kids = node.get("children", [])
        if node["task"] == "Selector" and kids and kids[0]["task"] == "Sequence" and \
                kids[0]["children"][0]["task"] == "IsTargetInRangeZombieBD" and \
                kids[0]["children"][0]["fields"]["rangeType"] == RANGE_ATTACK:
            found.append(node)
        for k in kids:
            walk(k)
    walk(tree["root"])
    return found


def chase_with(skill_branch, melee_range=RANGE_ATTACK):
    tree = copy.deepcopy(load("ChaseAttackMelee"))
    for selector in attack_selectors(tree):
        selector["children"][0]["children"][0]["fields"]["rangeType"] = melee_range
        selector["children"].insert(0, copy.deepcopy(skill_branch))
    return tree


def boss_skill(action):
    return seq(task("IsCanRunBossSkill"), move(False), task("AnimationTriggerBD", {"trigger": PLAY_SKILL}),
               task("AnimationWaitForEventBD", {"eventKey": EVENT_TRIGGER_ATTACK}), action,
               task("AnimationWaitForEventBD", {"eventKey": EVENT_ATTACK_FINISH}))


def skill2(gate=None):
    steps = [task("IsCanRunZombieSkill2BD")]
    if gate is not None:
        steps.append(gate)
    steps += [move(False), task("InterruptSkill2ToWhenReturn", children=[task("ZombieSkill2AttackTargetBD")]),
              task("AnimationTriggerBD", {"trigger": PLAY_IDEL})]
    return seq(*steps)


def main():
    write_tree("IdleDetect", seq(task("ZombieIdelWanderBD", {"wanderChance": 0.5, "pauseMin": 3, "pauseMax": 6,
                                                            "walkMin": 1, "walkMax": 2.5}),
                                 task("ZombieDetectRoundBD"), wait(0.2, 0.1)))
    awake = [task("IsDuringSober", {"Target": "Witch"})]
    for _ in range(10):
        awake += [task("ZombieDetectRoundBD"), wait(0.3)]
    write_tree("IdleWitch", seq(move(False), task("WitchSwitchSleepSober", ref="Witch"),
                                task("Selector", children=[seq(*awake), wait(4.0, 3.0)])))
    for name, action in (("ChaseAttackBossSkill", task("ZombieAttackTargetBD", {"attackType": 1})),
                         ("ChaseAttackChief", task("ChiefAttackTargetBD", {"SkillBulletPrefab": CHIEF_SKILL_BULLET}))):
        tree = chase_with(boss_skill(action))
        write_tree(name, tree["root"])
    write_tree("ChaseAttackBrickMan", chase_with(skill2())["root"])
    write_tree("ChaseAttackLicker", chase_with(skill2(in_range(RANGE_ATTACK)), melee_range=RANGE_NEAR_BODY)["root"])


if __name__ == "__main__":
    main()
