#!/usr/bin/env python3
"""Writes the vault scene's content: its pictures, the scene template (the
shelter cut-away with its rooms, stairwell, entrance line and counters), the
workers' templates and animator controllers.

    tools/vault-art/make_vault_content.py [repo root]

Scene frame: the characters' parent ("Workers"), the rooms and the line
markers share one frame in which the entrance floor is at y = 11.72 and the
stairwell at x = -6.005; a room's origin stands 2.11 above its floor.
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vault_pictures  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
RES = os.path.join(ROOT, "content", "Resources")

GROUNDS = [11.72, 6.22, 0.72, -4.78]  # entrance floor, then floors 1..3
STAIR_X = -6.005
STAND = 2.11  # room origin above its floor
SHELTER_Y = -3.5  # the shelter frame inside the dragged root
ROOM_W, ROOM_H = 7.0, 4.73
SLOT_X = {"L": -11.5, "R1": -0.5, "R2": 7.5, "R3": 15.5}
# room id -> (floor, slot)
ROOMS = {1: (1, "L"), 3: (1, "R1"), 4: (1, "R2"), 5: (1, "R3"),
         2: (2, "L"), 6: (2, "R1"), 7: (2, "R2"), 8: (2, "R3"),
         9: (3, "L"), 10: (3, "R1")}
ENTER_X, BEGIN_X, OUT_X = -9.0, -16.0, -21.0
MOVE_SPOTS = [-2.6, -1.3, 0.0, 1.3, 2.6]
TEXT = "#E8E4DA"
ACCENT = "#E0A030"


def dump(rel, obj):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def obj(name, pos=(0, 0), comps=(), children=(), active=True, scale=None):
    n = {"name": name, "position": [pos[0], pos[1], 0], "components": list(comps)}
    if scale:
        n["scale"] = list(scale)
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def sprite(path, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def label(text, size, order, color=TEXT, anchor="MiddleCenter"):
    return [{"type": "TextRenderer", "text": text, "fontSize": size, "color": color, "anchor": anchor,
             "alignment": "Center", "sortingOrder": order}, {"type": "GameTextAdjust"}]


def box(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "size": list(size), "offset": list(offset)}


# --- the rooms ----------------------------------------------------------------------
def room(rid, base):
    floor, slot = ROOMS[rid]
    x, y = SLOT_X[slot], GROUNDS[floor] + STAND
    at = base + "Room%d/" % rid
    bottom = -STAND - 0.3  # the picture's floor slab is 0.3 units high
    centre = (0, bottom + ROOM_H / 2)
    comp = {"type": "VaultRoom", "RoomID": rid, "Floor": floor, "Index": rid - 1, "RoomType": rid,
            "MovePositions": MOVE_SPOTS, "img_lock": at + "BlackCover/Lock",
            "img_product_back": at + "Product", "img_product_icon": at + "Product/Icon",
            "Door": at + "Door", "BlackCover": at + "BlackCover", "blockCoverRenderer": at + "BlackCover",
            "countdown": at + "Countdown", "coverTap": at + "BlackCover", "productTap": at + "Product",
            "insideTap": at + "Inside", "nameLabel": at + "Name/Text",
            "colorBlock": "#000000FF", "colorBlock_alpha": "#00000080"}
    kids = [
        obj("Picture", (-ROOM_W / 2, bottom), [sprite("Img/Vault/Room_%d" % rid, -30)]),
        obj("Door", (-ROOM_W / 2, bottom + ROOM_H), [{"type": "Animator", "controller": "Anim/Vault/RoomDoor"}],
            [obj("Shutter", (0, 0), [sprite("Img/Vault/Shutter", -25)])]),
        obj("Inside", centre, [box((ROOM_W, ROOM_H))]),
        obj("Name", (-2.2, 1.62), [sprite("Img/Vault/NameBack", 32)], [obj("Text", (0, 0), label("", 26, 33))]),
        obj("Countdown", (1.9, 1.62), [sprite("Img/Vault/CountdownBack", 36),
                                      {"type": "Countdown", "text_countdown": at + "Countdown/Text", "room": at[:-1]}],
            [obj("Text", (0, 0), label("", 34, 37, ACCENT))], active=False),
        obj("Product", (2.2, 0.2), [sprite("Img/Vault/ProductBack", 34), box((1.2, 1.2))],
            [obj("Icon", (0, 0), [sprite("Img/Room/img_power", 35)], scale=(0.9, 0.9, 1))], active=False),
        obj("BlackCover", (-ROOM_W / 2, bottom), [sprite("Img/Vault/Cover", 30, "#000000"),
                                                   box((ROOM_W, ROOM_H), (ROOM_W / 2, ROOM_H / 2))],
            [obj("Lock", (ROOM_W / 2, ROOM_H / 2), [sprite("Img/Room/img_lock_white", 31)], scale=(1.4, 1.4, 1))]),
    ]
    return obj("Room%d" % rid, (x, y), [comp], kids)


# --- the overlay ----------------------------------------------------------------------
def rt(size, pos, amin=(.5, .5), pivot=(.5, .5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amin), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def ui(name, comps, children=(), active=True):
    n = {"name": name, "components": list(comps)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def ui_text(text, size, align="MiddleLeft", color=TEXT):
    return {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def counter(name, icon, x):
    return ui(name, [rt((200, 60), (x, -16), (1, 1), (1, 1)),
                     {"type": "Image", "sprite": "Img/UI/InsetPanel", "color": "#FFFFFF", "imageType": "Sliced",
                      "border": [16, 16, 16, 16], "raycastTarget": False}],
              [ui("Icon", [rt((52, 52), (10, 0), (0, .5), (0, .5)),
                           {"type": "Image", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]),
               ui("Num", [rt((124, 52), (-12, 0), (1, .5), (1, .5)), ui_text("0", 30, "MiddleRight")])])


def overlay():
    btn_colors = {"normal": "#FFFFFF", "pressed": "#A8A8A8", "disabled": "#6A6A6AC0"}
    top = ui("TopBar", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [.5, 1],
                         "sizeDelta": [0, 92], "anchoredPosition": [0, 0]}],
             [ui("BackBtn", [rt((150, 64), (16, -14), (0, 1), (0, 1)),
                             {"type": "Image", "sprite": "Img/UI/ButtonPlain", "imageType": "Sliced",
                              "border": [20, 20, 20, 20], "raycastTarget": True},
                             {"type": "Button", "colors": btn_colors}],
                 [ui("Label", [rt((140, 56), (0, 0)), ui_text("", 28, "MiddleCenter"),
                               {"type": "QFTextField", "isUseI18N": True, "key": "Vault_Back"}])]),
              ui("Title", [rt((420, 64), (186, -14), (0, 1), (0, 1)), ui_text("", 36, "MiddleLeft", ACCENT),
                           {"type": "QFTextField", "isUseI18N": True, "key": "Vault_Title"}]),
              counter("Power", "Img/Room/img_power", -456),
              counter("Heart", "Img/Room/img_heart", -236),
              counter("Coin", "Img/Room/img_coin", -16)])
    fly = ui("Fly", [rt((72, 72), (0, 0), (0, 0)),
                     {"type": "Image", "sprite": "Img/Room/img_power", "preserveAspect": True, "raycastTarget": False}],
             active=False)
    hint = ui("Hint", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [.5, 0],
                        "sizeDelta": [0, 44], "anchoredPosition": [0, 10]},
                       ui_text("", 24, "MiddleCenter", TEXT), {"type": "QFTextField", "isUseI18N": True, "key": "Vault_Hint"}])
    return ui("VaultUI", [{"type": "Canvas", "sortingOrder": 5},
                          {"type": "VaultUI", "Img_fly": "VaultUI/Fly", "Obj_power": "VaultUI/TopBar/Power/Icon",
                           "Obj_heart": "VaultUI/TopBar/Heart/Icon", "Obj_coin": "VaultUI/TopBar/Coin/Icon"},
                          {"type": "VaultData", "Text_power": "VaultUI/TopBar/Power/Num",
                           "Text_heart": "VaultUI/TopBar/Heart/Num", "Text_coin": "VaultUI/TopBar/Coin/Num"}],
              [top, hint, fly])


def scene():
    base = "SceneObj/Shelter/Rooms/"
    rooms = [room(rid, base) for rid in sorted(ROOMS)]
    manager = {"type": "VaultRoomManager", "Rooms": ["Room%d" % rid for rid in sorted(ROOMS)],
               "Room_width": ROOM_W, "Room_height": ROOM_H}
    shelter = obj("Shelter", (0, SHELTER_Y), [], [
        obj("Background", (0, -SHELTER_Y), [sprite("Img/Vault/Shelter", -40)]),
        obj("Rooms", (0, 0), [manager], rooms),
        obj("Markers", (0, 0), [], [obj("BeginPos", (BEGIN_X, GROUNDS[0])), obj("EnterPos", (ENTER_X, GROUNDS[0])),
                                    obj("OutPos", (OUT_X, GROUNDS[0]))]),
        obj("Workers", (0, 0)),
    ])
    code = obj("CodeRoot", (0, 0), [{
        "type": "VaultSceneManager", "SceneObj": "SceneObj", "SceneSubObj": "SceneObj/Shelter/Workers",
        "MainUI": "VaultUI", "Vault_Data": "VaultUI", "RoomManager": "SceneObj/Shelter/Rooms",
        "BeginPosObj": "SceneObj/Shelter/Markers/BeginPos", "EnterPosObj": "SceneObj/Shelter/Markers/EnterPos",
        "outPosObj": "SceneObj/Shelter/Markers/OutPos", "RestRoom": base + "Room2", "PowerRoom": base + "Room1",
        "SafeBoxRoom": base + "Room3", "StateRoomX": STAIR_X, "backBtn": "VaultUI/TopBar/BackBtn"}])
    return obj("VaultScene", (0, 0), [], [code, obj("SceneObj", (0, 0), [], [shelter]), overlay()])


# --- workers --------------------------------------------------------------------------
def clip(length, curves):
    return {"length": length, "loop": True,
            "curves": [{"path": p, "property": prop, "keys": [{"t": t, "v": v} for t, v in keys]}
                       for p, prop, keys in curves]}


def npc_clips():
    arm, low, torso = "Hips/Torso/UpperArmFront", "Hips/Torso/UpperArmFront/LowerArmFront", "Hips/Torso"
    back = "Hips/Torso/UpperArmBack"
    hammer = clip(0.6, [(arm, "rotation", [(0, 150), (0.3, 60), (0.6, 150)]),
                        (low, "rotation", [(0, 20), (0.3, 0), (0.6, 20)]),
                        (back, "rotation", [(0, 40), (0.6, 40)]),
                        (torso, "rotation", [(0, -8), (0.3, -14), (0.6, -8)])])
    bend = clip(1.2, [(torso, "rotation", [(0, -30), (0.6, -38), (1.2, -30)]),
                      (arm, "rotation", [(0, 70), (0.6, 40), (1.2, 70)]),
                      (back, "rotation", [(0, 50), (0.6, 80), (1.2, 50)]),
                      ("Hips", "position", [(0, [0, 0.88]), (0.6, [0, 0.84]), (1.2, [0, 0.88])])])
    carry = clip(1.0, [(arm, "rotation", [(0, 95), (0.5, 105), (1.0, 95)]),
                       (back, "rotation", [(0, 95), (0.5, 105), (1.0, 95)]),
                       (low, "rotation", [(0, 40), (0.5, 30), (1.0, 40)]),
                       ("Hips", "position", [(0, [0, 0.95]), (0.5, [0, 0.92]), (1.0, [0, 0.95])])])
    return hammer, bend, carry


def player_clip():
    return clip(0.6, [("Skeleton/rhand1", "rotation", [(0, 150), (0.3, 70), (0.6, 150)]),
                      ("Skeleton/rhand2", "rotation", [(0, 30), (0.3, 0), (0.6, 30)]),
                      ("Skeleton/body1", "rotation", [(0, -6), (0.3, -12), (0.6, -6)])])


TRIGGERS = ["playIdelTrigger", "playWalkTrigger", "playWorkingWalkTrigger", "playVaultWorkTrigger",
            "playWorking1Trigger", "playWorking2Trigger", "playWorking3Trigger"]


def controller(states):
    return {"parameters": [{"name": t, "type": "trigger"} for t in TRIGGERS], "defaultState": "Idle",
            "states": [{"name": n, "clip": c} for n, c, _ in states],
            "anyStateTransitions": [{"to": n, "conditions": [{"parameter": t, "mode": "if"}]} for n, _, t in states]}


def worker_prefab(source, name, controller_path, collider):
    src = json.load(open(os.path.join(RES, source)))
    rig = [c for c in src["children"] if c["name"] in ("Hips", "Skeleton")]
    return {"name": name, "components": [collider, {"type": "Animator", "controller": controller_path},
                                         {"type": "VaultWorkerAI"}],
            "children": copy.deepcopy(rig)}


def main():
    shelter = {"top": 15.5, "bottom": -8.5, "ground": GROUNDS[0], "floors": GROUNDS, "stair": STAIR_X,
               "dig_left": -15.5, "dig_right": 19.5, "dig_rights": [19.5, 19.5, 3.5], "line_end": ENTER_X - 2}
    vault_pictures.write_pictures(RES, shelter)
    dump("Prefab/Vault/VaultScene.prefab", scene())
    hammer, bend, carry = npc_clips()
    dump("Anim/Vault/NpcHammer.anim", hammer)
    dump("Anim/Vault/NpcBend.anim", bend)
    dump("Anim/Vault/NpcCarry.anim", carry)
    dump("Anim/Vault/PlayerWork.anim", player_clip())
    dump("Anim/Vault/NpcWorker.controller", controller([
        ("Idle", "Anim/Npc/Bandit/Idle", "playIdelTrigger"), ("Walk", "Anim/Npc/Bandit/Walk", "playWorkingWalkTrigger"),
        ("Work1", "Anim/Vault/NpcHammer", "playWorking1Trigger"), ("Work2", "Anim/Vault/NpcBend", "playWorking2Trigger"),
        ("Work3", "Anim/Vault/NpcCarry", "playWorking3Trigger")]))
    dump("Anim/Vault/PlayerWorker.controller", controller([
        ("Idle", "Anim/David/Idle", "playIdelTrigger"), ("Walk", "Anim/David/Walk", "playWalkTrigger"),
        ("Work", "Anim/Vault/PlayerWork", "playVaultWorkTrigger")]))
    dump("Anim/Vault/DoorClosed.anim", {"length": 0.1, "curves": [
        {"path": "Shutter", "property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.1, "v": [1, 1]}]}]})
    dump("Anim/Vault/DoorOpen.anim", {"length": 0.8, "curves": [
        {"path": "Shutter", "property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.8, "v": [1, 0.02]}]}]})
    dump("Anim/Vault/RoomDoor.controller", {
        "parameters": [{"name": "openTrigger", "type": "trigger"}], "defaultState": "Closed",
        "states": [{"name": "Closed", "clip": "Anim/Vault/DoorClosed"}, {"name": "Open", "clip": "Anim/Vault/DoorOpen"}],
        "anyStateTransitions": [{"to": "Open", "conditions": [{"parameter": "openTrigger", "mode": "if"}]}]})
    for n in range(1, 19):
        npc = "NPC%02d" % n
        dump("Prefab/Vault/%s.prefab" % npc, worker_prefab("Prefab/Actor/Npc/%s.prefab" % npc, npc,
                                                            "Anim/Vault/NpcWorker", box((0.7, 1.8), (0, 0.9))))
    dump("Prefab/Vault/PlayerCharacter_vault_Player01.prefab",
         worker_prefab("Prefab/Actor/Player/PlayerCharacter_0.prefab", "PlayerCharacter_vault_Player01",
                       "Anim/Vault/PlayerWorker", box((0.7, 1.8), (0, 0.9))))
    print("vault content ok")


if __name__ == "__main__":
    main()
