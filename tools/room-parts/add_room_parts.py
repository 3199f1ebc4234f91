#!/usr/bin/env python3
"""Adds the room parts to the room templates under Resources/Prefab/Room/:
the dark cover over the room, a lamp per tile with one switch for them, and
chests suited to the room's style, one per tile.

    add_room_parts.py CONTENT_DIR [--check]

A room is named Room_<Style>_<tiles>_<A|B>; rooms that already carry a
"BlackCover" child, and the lift and safe-house rooms (which have their own
parts), are left as they are. --check only lists the rooms that lack parts
and exits 1 when there are any.
"""
import json
import re
import sys
from pathlib import Path

TILE_W = 7.0
TILE_H = 4.73
FLOOR = 0.3
SKIP_STYLES = {"Lift", "SafeWorkshop", "SafeBedroom", "SafeStorage", "SafeGarden"}
# Chest looks by room style, tried in turn for the tiles of a room.
CHESTS = {
    "Kitchen": ["FoodBox3", "FoodBox1", "TrashCan"], "Dining": ["FoodBox2", "TrashCan", "FoodBox1"],
    "Shop": ["FoodBox2", "Box2", "FoodBox1"], "Pharmacy": ["MedicalBox3", "MedicalBox2", "MedicalBox1"],
    "Ward": ["MedicalBox2", "MedicalBox1", "TrashCan"], "Lab": ["MedicalBox3", "Box3", "MedicalBox1"],
    "LabCore": ["MedicalBox3", "WeaponBox3", "Box3"], "Barracks": ["WeaponBox2", "Box2", "WeaponBox1"],
    "CommandPost": ["WeaponBox3", "Box3"], "Camp": ["WeaponBox1", "FoodBox1", "Box1"],
    "NpcCamp": ["FoodBox1", "Box1"], "Cell": ["Box1", "Closestool", "TrashCan"],
    "Locker": ["WeaponBox3", "Box2", "Box1"], "Bathroom": ["Closestool", "MedicalBox1", "TrashCan"],
    "Storage": ["Box3", "Box2", "Box1"], "Garage": ["Box2", "WeaponBox1", "TrashCan"],
    "Workshop": ["Box3", "WeaponBox1", "Box1"], "PumpRoom": ["Box2", "TrashCan"],
    "Bedroom": ["Box2", "MedicalBox1", "Box1"], "Living": ["Box1", "FoodBox1", "TrashCan"],
    "Tutorial": ["NewGuid"],
}
DEFAULT_CHESTS = ["Box1", "TrashCan", "Box2"]
SIZES = {"Box1": (90, 60), "Box2": (110, 72), "Box3": (130, 84), "FoodBox1": (80, 56), "FoodBox2": (96, 66),
         "FoodBox3": (100, 120), "WeaponBox1": (100, 56), "WeaponBox2": (124, 62), "WeaponBox3": (96, 130),
         "MedicalBox1": (76, 56), "MedicalBox2": (96, 70), "MedicalBox3": (96, 140), "TrashCan": (70, 90),
         "Closestool": (80, 100), "NewGuid": (110, 72)}


def chests_for(style):
    for key, looks in CHESTS.items():
        if style.startswith(key):
            return looks
    return DEFAULT_CHESTS


def chest(prefab, index, look, x):
    w, h = SIZES[look]
    return {"name": "Chest%d" % index, "layer": "Special", "position": [x, FLOOR], "components": [
        {"type": "SpriteRenderer", "sprite": "Img/Chest/" + look, "sortingOrder": 2},
        {"type": "BoxCollider2D", "size": [w / 100, h / 100], "offset": [0, h / 200], "isTrigger": True},
        {"type": "SceneChestBox", "chestType": look, "ID": "Chest%d" % index, "prefabID": prefab,
         "interactiveRange": 0.6, "isPlayUseInteractiveItemAnimation": True},
        {"type": "GameObjectTouchNotify", "tapBinding": "OnTapExploreItem"}],
        "children": [{"name": "IconMark", "position": [0, round(h / 100 + 0.12, 2)],
                      "components": [{"type": "SpriteRenderer", "sprite": "Img/Building/IconMark", "sortingOrder": 7}]}]}


def lamp(index, x):
    name = "Lamp%d" % index
    return {"name": name, "position": [x, 4.55], "components": [
        {"type": "SpriteRenderer", "sprite": "Img/Building/Light/LampOff", "sortingOrder": -4},
        {"type": "GameLightImg", "OnImg": "Img/Building/Light/LampOn", "OffImg": "Img/Building/Light/LampOff",
         "BrokenImg": "Img/Building/Light/LampBroken", "lightSource": name + "/Light"}],
        "children": [{"name": "Light", "active": False, "position": [0, -0.5], "components": [
            {"type": "SpriteRenderer", "sprite": "Img/Building/Light/LightGlow", "sortingOrder": -3},
            {"type": "Light2D", "lightType": "Point", "color": "#ffd27f", "intensity": 0.35, "radius": 2.4}]}]}


def parts(prefab, style, tiles, variant):
    width = TILE_W * tiles
    looks = chests_for(style)
    out = [lamp(i, TILE_W * i + 3.5) for i in range(tiles)]
    out.append({"name": "LightSwitch", "position": [0.8, 1.3], "components": [
        {"type": "SpriteRenderer", "sprite": "Img/Building/Light/SwitchOff", "sortingOrder": -4},
        {"type": "BoxCollider2D", "size": [0.5, 0.6], "isTrigger": True},
        {"type": "SceneLightSwith", "ID": "Switch", "prefabID": prefab, "OnImg": "Img/Building/Light/SwitchOn",
         "OffImg": "Img/Building/Light/SwitchOff", "interactiveRange": 0.5,
         "allLightImgArray": {str(i): "Lamp%d" % i for i in range(tiles)}},
        {"type": "GameObjectTouchNotify", "tapBinding": "OnTapExploreItem"}]})
    offset = 2.2 if variant == "A" else 4.9
    out += [chest(prefab, i, looks[i % len(looks)], TILE_W * i + offset) for i in range(tiles)]
    out.append({"name": "BlackCover", "layer": "Special", "components": [
        {"type": "BoxCollider2D", "size": [width, TILE_H], "offset": [width / 2, TILE_H / 2], "isTrigger": True},
        {"type": "SceneBlackCover", "ID": "Cover", "prefabID": prefab}],
        "children": [{"name": "Dark", "active": False, "scale": [width / 0.16, TILE_H / 0.16],
                      "components": [{"type": "SpriteRenderer", "sprite": "Img/Building/Cover", "sortingOrder": 50}]}]})
    return out


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    check = "--check" in argv
    rooms = sorted(Path(argv[1], "Resources", "Prefab", "Room").glob("*/Room_*.prefab"))
    lacking = []
    for file in rooms:
        m = re.fullmatch(r"Room_(\w+?)_(\d)_([A-Z])", file.stem)
        if not m or m.group(1) in SKIP_STYLES:
            continue
        room = json.loads(file.read_text())
        children = room.setdefault("children", [])
        if any(c.get("name") == "BlackCover" for c in children):
            continue
        lacking.append(file.stem)
        if not check:
            children.extend(parts(file.stem, m.group(1), int(m.group(2)), m.group(3)))
            file.write_text(json.dumps(room, indent=2) + "\n")
    for name in lacking:
        print(("lacks parts: " if check else "parts added: ") + name)
    return 1 if check and lacking else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
