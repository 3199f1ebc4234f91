#!/usr/bin/env python3
"""Writes the older actors' content into content/Resources: the older player and
zombie templates (made from the current hero and walker templates, with the older
components in place of the current ones), their behaviour trees, and the scene
they stand in. Run from anywhere after changing a source template; the output is
committed."""

import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources")

# BDConfig.EVENT numbers
ALERT, SEARCH_QUIT, ATTACK_TARGET, THROW_ITEM, ATTACK_QUIT, ENTER_ATTACK, ENTER_SEARCH, NO_BULLET = 0, 2, 3, 4, 5, 6, 7, 10
# ActorCommand.TYPE numbers
IDEL, THROW, USE_ITEM, CHANGE_WEAPON, MOVE_ATTACK, MOVE_EXPLORE, MOVE = 1, 3, 4, 5, 6, 7, 8
TARGET, POS = 0, 1  # BDConfig.AIM_TYPE
ATTACK_RANGE, VIEW_RANGE = 0, 1  # ActorAttributeData.RANGE_TYPE
RIGHT = 1  # GlobalConfig.DIRECTION_2D: both drawings face right
GOOD_GUY, ROAD_BLOCK, WALL, DOOR = 2, 4, 5, 6  # GlobalConfig.ALL_TAG
LOWER_PRIORITY = 2


def load(rel):
    with open(os.path.join(ROOT, rel)) as f:
        return json.load(f)


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def var(name):
    return {"var": name}


def task(name, fields=None, children=None, ref=None):
    node = {"task": name}
    if ref:
        node["ref"] = ref
    if fields:
        node["fields"] = fields
    if children:
        node["children"] = children
    return node


def older(name, fields=None, children=None):
    return task("older." + name, fields, children)


def seq(*children, abort=None):
    return task("Sequence", {"abortType": abort} if abort is not None else None, list(children))


def sel(*children):
    return task("Selector", None, list(children))


def walk_to(aim_type, aim):
    key = "moveToTarget" if aim_type == TARGET else "moveToPosV2"
    return older("KeepMoveActor", {"aimType": aim_type, key: var(aim), "vo": var("vo")})


def in_range(aim_type, aim, **extra):
    key = "target" if aim_type == TARGET else "targetPosV2"
    fields = {"aimType": aim_type, key: var(aim), "vo": var("vo"), "isBothDirection": True}
    fields.update(extra)
    return older("IsTargetInRange", fields)


def face(aim):
    return older("TurnActorFaceToTarget", {"aimType": TARGET, "target": var(aim), "vo": var("vo")})


def send(event, *arguments):
    fields = {"eventKey": event}
    for i, a in enumerate(arguments):
        fields["argument%d" % (i + 1)] = var(a)
    return older("SendBDEvent", fields)


STOP = older("StopMoveActor")


def run(command, *steps):
    return seq(older("IsRunCommand", {"currentCommand": var("currentCommand"), "runType": command}), *steps)


def player_tree():
    strike = sel(
        seq(older("IsHaveBullet", {"vo": var("vo")}),
            older("AimAttackUntilCoolDown", {"vo": var("vo")}),
            send(ATTACK_TARGET, "aimTarget")),
        # No bullet: said once, then the attack ends.
        seq(send(NO_BULLET), older("IsHaveBullet", {"vo": var("vo")})))
    attack_step = sel(
        seq(in_range(TARGET, "aimTarget", rangeType=ATTACK_RANGE), STOP, face("aimTarget"), strike,
            abort=LOWER_PRIORITY),
        walk_to(TARGET, "aimTarget"))
    commands = sel(
        run(MOVE, sel(seq(in_range(POS, "aimPosV2", isUseLocalRangeVariable=True, localRangeVariable=0.1), STOP,
                          abort=LOWER_PRIORITY),
                      walk_to(POS, "aimPosV2"))),
        run(MOVE_ATTACK, send(ENTER_ATTACK, "aimTarget"),
            older("SendEventWhenReturn", {"eventKey": ATTACK_QUIT}, [task("UntilFailure", None, [attack_step])])),
        run(MOVE_EXPLORE, send(ENTER_SEARCH, "aimTarget"),
            sel(seq(in_range(TARGET, "aimTarget", isUseLocalRangeVariable=True,
                             localRangeVariable=var("localRangeVariable")),
                    STOP, face("aimTarget"), older("UseInteractiveItem", {"target": var("aimTarget")}),
                    send(SEARCH_QUIT), abort=LOWER_PRIORITY),
                walk_to(TARGET, "aimTarget"))),
        # The thrower gets the whole command: its template and the stack it is taken from.
        run(THROW, STOP, send(THROW_ITEM, "currentCommand")),
        run(USE_ITEM, STOP),
        run(CHANGE_WEAPON, STOP),
        run(IDEL, STOP))
    root = sel(
        seq(older("IsTrigger", {"trigger": var("newCommandArriveTrigger")}), abort=LOWER_PRIORITY),
        seq(older("PopNextCommand", {"commandStack": var("commandStack"), "currentCommand": var("currentCommand")}),
            older("SyncCommanToShareVariable", {
                "currentCommand": var("currentCommand"), "aimTarget": var("aimTarget"),
                "aimPosV2": var("aimPosV2"), "localRangeVariable": var("localRangeVariable"),
                "isPlayUseInteractiveItemAnimation": var("isPlayUseInteractiveItemAnimation")}),
            commands))
    variables = [
        {"name": "commandStack", "type": "ActorCommandStack"},
        {"name": "currentCommand", "type": "ActorCommand"},
        {"name": "newCommandArriveTrigger", "type": "Bool", "value": False},
        {"name": "vo", "type": "ActorAttributeData",
         "value": {"moveSpeedX": 2.4, "originalFaceTo": RIGHT, "attackRange": 0.8, "attackCoolDown": 0.6,
                   "viewRange": 6.0, "chaseRange": 8.0, "bulletNum": -1}},
        {"name": "playBeatenEffectTrigger", "type": "Bool", "value": False},
        {"name": "aimTarget", "type": "GameObject"},
        {"name": "aimPosV2", "type": "Vector2"},
        {"name": "localRangeVariable", "type": "Float", "value": 0.0},
        {"name": "isPlayUseInteractiveItemAnimation", "type": "Bool", "value": False},
    ]
    return {"variables": variables, "root": root}


def zombie_tree():
    search = {"searchLayer": ["Actor", "PhysicStaicBlock"], "actorTagList": [GOOD_GUY],
              "obstacleTagList": [ROAD_BLOCK, WALL, DOOR]}
    evaluate = dict(search, vo=var("vo"), aimTarget=var("aimTarget"), attackTarget=var("attackTarget"))
    look = dict(search, vo=var("vo"), rangeType=VIEW_RANGE, isBothDirection=False,
                returnedObject=var("aimTarget"))
    root = sel(
        seq(older("EvaluateCurrentAttackTarget", evaluate),
            sel(seq(in_range(TARGET, "attackTarget", rangeType=ATTACK_RANGE), STOP, face("attackTarget"),
                    older("AimAttackUntilCoolDown", {"vo": var("vo")}), send(ATTACK_TARGET, "attackTarget"),
                    abort=LOWER_PRIORITY),
                walk_to(TARGET, "attackTarget"))),
        seq(older("FindTargetInRange", look), send(ALERT)),
        STOP)
    variables = [
        {"name": "vo", "type": "ActorAttributeData",
         "value": {"moveSpeedX": 0.9, "originalFaceTo": RIGHT, "attackRange": 0.7, "attackCoolDown": 1.5,
                   "viewRange": 2.5, "chaseRange": 10.0, "closeRange": 0.5}},
        {"name": "aimTarget", "type": "GameObject"},
        {"name": "attackTarget", "type": "GameObject"},
        {"name": "playBeatenEffectTrigger", "type": "Bool", "value": False},
    ]
    return {"variables": variables, "root": root}


def rename_child(node, old, new):
    for child in node.get("children", []):
        if child.get("name") == old:
            child["name"] = new
            return True
        if rename_child(child, old, new):
            return True
    return False


def old_player():
    p = copy.deepcopy(load("Prefab/Actor/Player/PlayerCharacter_0.prefab"))
    p["name"] = "OldPlayer"
    components = []
    for c in p["components"]:
        if c["type"] == "PlayerObjectHolder":
            components.append({"type": "PlayerFacade", "FollowNodePrefab": c["FollowNodePrefab"],
                               "HitNumFXPrefab": c["HitNumFXPrefab"], "HitBloodFXPrefab": "Prefab/FX/Actor/HitBlood",
                               "hitNumPlayPosPH": c["hitNumPlayPosPH"], "hitBloodPlayPosPH": c["hitBloodPlayPosPH"]})
        elif c["type"] == "PlayerFashionClothMonitor":
            continue
        elif c["type"] == "BehaviorTree":
            components.append({"type": "BehaviorTree", "asset": "BD/Older/OldPlayer", "restartWhenComplete": True})
        else:
            components.append(c)
    p["components"] = components
    assert rename_child(p, "weapon", "weapon_rig")
    assert rename_child(p, "ThrowPH", "throwPH")
    p["children"].append({"name": "searchsmoke", "active": False, "position": [0.35, 0.5],
                          "components": [{"type": "SpriteRenderer", "sprite": "Img/FX/Smoke", "sortingOrder": 12}]})
    return p


def old_zombie():
    z = copy.deepcopy(load("Prefab/Actor/Zombie/Z001.prefab"))
    z["name"] = "OldZombie"
    components = []
    for c in z["components"]:
        if c["type"] == "ZombieObjectHolder":
            components.append({"type": "ZombieFacade", "isPreRoomZombie": True, "uniqueMarker": "NONE",
                               "prefabID": "OldZombie", "metaID": c["metaID"],
                               "FollowNodePrefab": c["FollowNodePrefab"], "HitBloodFXPrefab": c["HitBloodFXPrefab"],
                               "HitNumFXPrefab": c["HitNumFXPrefab"], "hitBloodPlayPosPH": c["hitBloodPlayPosPH"],
                               "hitNumPlayPosPH": c["hitNumPlayPosPH"], "AlertPerfab": c["AlertPerfab"],
                               "alertRoot": c["alertPH"]})
        elif c["type"] in ("ZombieBeatenProxy", "BasicZombieAttackProxy"):
            continue
        elif c["type"] == "BehaviorTree":
            components.append({"type": "BehaviorTree", "asset": "BD/Older/OldZombie", "restartWhenComplete": True})
        else:
            components.append(c)
    z["components"] = components
    return z


# The scene format has no template references: actors are written out whole.
def placed(actor, name, position, scale):
    actor["name"] = name
    actor["position"] = position
    actor["scale"] = scale
    return actor


def scene():
    street = load("Prefab/Scene/StreetScene.prefab")
    backdrop = next(c for c in street["children"] if c["name"] == "Backdrop")
    keep = [copy.deepcopy(c) for c in backdrop["children"] if c["name"] in ("Skyline", "Road", "Ground")]
    for c in keep:
        if c["name"] == "Ground":
            c["position"] = [0, -0.2, 0]
            c["components"][0]["size"] = [80, 1.0]
        else:
            c["position"] = [-40, c["position"][1], 0]
            c["components"][0]["size"] = [80, c["components"][0]["size"][1]]
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [2.5, 2.4, -10],
              "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": "#1a1d24"}],
              "children": [{"name": "Sky", "position": [0, -7, 10],
                            "components": [{"type": "SpriteRenderer", "sprite": "Img/Street/Sky",
                                            "sortingOrder": -300}]}]}
    actors = {"name": "ActorRoot", "children": [
        placed(old_player(), "OldPlayer", [0, 0.3, 0], [1, 1, 1]),
        placed(old_zombie(), "ZombieNear", [5, 0.3, 0], [-1, 1, 1]),
        placed(old_zombie(), "ZombieFar", [7.5, 0.3, 0], [-1, 1, 1]),
    ]}
    return {"name": "OldChainScene",
            "children": [camera, {"name": "Backdrop", "children": keep}, actors]}


def main():
    write("BD/Older/OldPlayer.tree", player_tree())
    write("BD/Older/OldZombie.tree", zombie_tree())
    write("Prefab/Actor/Older/OldPlayer.prefab", old_player())
    write("Prefab/Actor/Older/OldZombie.prefab", old_zombie())
    write("Prefab/Scene/OldChainScene.prefab", scene())


if __name__ == "__main__":
    main()
