#!/usr/bin/env python3
"""Writes the player's tree, content/Resources/BD/Player/Player.tree.

Root: a selector of
  1. [brain, pop]: re-evaluated while 2 runs (lower-priority abort); a new
     command stops the running branch and is popped at once;
  2. [the branch of the current command, pop]: when a branch ends, the next
     command (the kept one, or idle) is popped.

Walking turns to the target first, then goes on until the target is near or
a wall or door on "PhysicStaicBlock" stands right in front (IsHitDoorOrWallBD,
BODY_RAY); a walk stopped by a wall ends the search or the attack. An attack
is not made through a wall or door (ATTACK_BETWEEN). The search and attack
branches send their quit events on the bus however they end.
"""
import json
import os

# Names by number, as the program's enumerations count them.
CMD = {"IDEL": 1, "THROW_ITEM": 3, "USE_ITEM": 4, "CHANGE_WEAPON": 5, "ATTACK": 6, "EXPLORE": 7, "MOVE": 8, "BEATEN": 9}
BD_EVENT = {"SEARCH_COMMAND_QUIT": 2, "PLAY_ATTACK_COMMAND_QUIT": 5, "WANT_SHOOT_BUT_NO_BULLET": 10, "START_PLAY_SEARCH_LOADING": 14}
ANIM_EVENT = {"NONE": 0, "ATTACK_FINISH": 2, "BEATN_FINSH": 4, "SEARCH_FINISH": 6, "TRIGERR_ATTACK": 7, "TRIGGER_THROW": 8,
              "THROW_FINISH": 9, "EAT_FINISH": 10, "TRIGGER_EAT": 11}
TRIGGER = {"playBeatenTrigger": 0, "playIdelTrigger": 1, "playAttackTrigger": 2, "playWalkTrigger": 3, "playSearchTrigger": 5,
           "playThrowTrigger": 6, "playEatTrigger": 8}
SELF, LOWER, BOTH = 1, 2, 3
BODY_RAY, ATTACK_BETWEEN = 0, 1


def t(task, children=None, **fields):
    node = {"task": task}
    ref = fields.pop("ref", None)
    if ref:
        node["ref"] = ref
    if fields:
        node["fields"] = fields
    if children is not None:
        node["children"] = children
    return node


def seq(*children, abort=None):
    return t("Sequence", list(children), **({"abortType": abort} if abort else {}))


def sel(*children, abort=None):
    return t("Selector", list(children), **({"abortType": abort} if abort else {}))


def trigger(name):
    return t("AnimationTriggerBD", trigger=TRIGGER[name])


def wait(event):
    return t("WaitUntilReceiveAnimationEvent", eventKey=ANIM_EVENT[event])


def forever():
    return wait("NONE")  # no clip raises NONE: Running until aborted


def can_run(cmd):
    return t("IsCanRunCommandBD", runCommandType=CMD[cmd])


def move(on):
    return t("MoveOrStopActorBD", isMove=on)


def walk_on():
    return seq(t("TurnFaceToTargetBD"), move(True), trigger("playWalkTrigger"), forever())


def blocked(kind=BODY_RAY):
    return t("IsHitDoorOrWallBD", raycastType=kind)


def walk_until(arrived):
    # Faces the target before the wall test looks ahead; ends near it or at a wall.
    return seq(t("TurnFaceToTargetBD"),
               t("StopActorMoveWhenReturn", [sel(t(arrived), blocked(), walk_on(), abort=SELF)]))


def walk_until_near():
    return walk_until("IsNearTarget")


def pop():
    return t("PlayerPopNextCommandBD", brain="Brain", weaponType={"var": "weaponType"})


def never():
    return t("IsCanRunCommandBD", runCommandType=0)  # no command is NONE: always fails


attack = seq(
    can_run("ATTACK"),
    t("SendEventWhenReturnBD", [t("StopActorMoveWhenReturn", [seq(
        t("SendPlayerEnterAttackNotify"),
        t("SetMoveArgDuringAttack"),
        t("UntilFailure", [seq(
            t("IsCommandTargetNotNull"),
            sel(t("IsHaveBullet"), seq(t("SendEventBD", eventKey=BD_EVENT["WANT_SHOOT_BUT_NO_BULLET"], isSendNotify=True), never())),
            walk_until("IsInAttackRange"),
            seq(t("IsInAttackRange")),  # a wall stopped the walk: the attack ends (kept out of the re-evaluation)
            t("Inverter", [blocked(ATTACK_BETWEEN)]),  # nothing solid between the player and the target
            sel(
                seq(t("IsInAttackRange"), move(False), t("TurnFaceToTargetBD"),
                    t("WrapTaskAction", id="WWJfFCwMFgAOVYMv"),
                    trigger("playAttackTrigger"), wait("TRIGERR_ATTACK"),
                    t("WrapTaskAction", id="kXIizUCpbmDBUuQk"),
                    wait("ATTACK_FINISH"), abort=SELF),
                move(False)),  # the target stepped out of range: walk up again
            abort=SELF)]))])], eventKey=BD_EVENT["PLAY_ATTACK_COMMAND_QUIT"], isSendNotify=True))

explore = seq(
    can_run("EXPLORE"),
    t("SendEventWhenReturnBD", [seq(
        t("IsCommandTargetNotNull"),
        t("SendPlayerEnterSearchNotify"),
        walk_until_near(),
        t("IsNearTarget"),  # a wall stopped the walk short: no search
        sel(seq(t("IsPlaySearchAnimationBD"),
                t("SendEventBD", eventKey=BD_EVENT["START_PLAY_SEARCH_LOADING"], isSendNotify=True),
                trigger("playSearchTrigger"), wait("SEARCH_FINISH")),
            move(False)),
        t("SearchItemBD"),
        abort=SELF)], eventKey=BD_EVENT["SEARCH_COMMAND_QUIT"], isSendNotify=True))

branches = sel(
    seq(can_run("IDEL"), move(False), trigger("playIdelTrigger"), forever()),
    seq(can_run("MOVE"), walk_until_near()),
    explore,
    attack,
    seq(can_run("THROW_ITEM"), move(False), trigger("playThrowTrigger"), wait("TRIGGER_THROW"), t("ThrowItemActionBD"), wait("THROW_FINISH")),
    seq(can_run("USE_ITEM"), move(False), trigger("playEatTrigger"), wait("TRIGGER_EAT"), t("EatItemActionBD"), wait("EAT_FINISH")),
    seq(can_run("CHANGE_WEAPON"), t("ChangeWeaponActionBD"),
        t("AnimationSetIntValueBD", paramaterName="weaponType", intValue={"var": "weaponType"})),
    seq(can_run("BEATEN"), move(False), trigger("playBeatenTrigger"), wait("BEATN_FINSH")),
    move(False),
)

tree = {
    "variables": [{"name": "weaponType", "type": "Int"}],
    "root": sel(
        seq(t("PlayerBrainBD", ref="Brain"), pop(), abort=LOWER),
        seq(branches, pop())),
}

out = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Resources", "BD", "Player", "Player.tree")
os.makedirs(os.path.dirname(out), exist_ok=True)
with open(out, "w") as f:
    json.dump(tree, f, indent=1)
    f.write("\n")
