#!/usr/bin/env python3
"""Gives the tutorial building's rooms their talk areas:

    tutorial_rooms.py CONTENT_DIR

Run after add_room_parts.py (and after make_room_art.py, which writes the
rooms anew). Each talk area is a child "Talk_<dialogue id>" with a trigger
box and a TutorialTalkTrigger; the areas are written anew on every run.
"""
import json
import sys
from pathlib import Path

AREA_W = 1.0
AREA_H = 2.0
# Room template -> (dialogue id, left x of the area in the room).
# Searching at the street door, fighting further in, doors and lifts before
# the next door; the way out in the last room upstairs.
TALKS = {
    "TutorialStart/Room_TutorialStart_2_A": [("Dialogue001", 1.2), ("Dialogue002", 5.5), ("Dialogue003", 12.4)],
    "TutorialRoof/Room_TutorialRoof_1_A": [("Dialogue005", 3.0)],
}


def talk_area(key, x):
    return {"name": "Talk_" + key, "position": [x + AREA_W / 2, 0.3], "components": [
        {"type": "BoxCollider2D", "size": [AREA_W, AREA_H], "offset": [0, AREA_H / 2], "isTrigger": True},
        {"type": "TutorialTalkTrigger", "talkeKey": key}]}


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    rooms = Path(argv[1], "Resources", "Prefab", "Room")
    for name in sorted(TALKS):
        file = rooms / (name + ".prefab")
        room = json.loads(file.read_text())
        children = [c for c in room.get("children", []) if not c.get("name", "").startswith("Talk_")]
        children += [talk_area(key, x) for key, x in TALKS[name]]
        room["children"] = children
        file.write_text(json.dumps(room, indent=2) + "\n")
        print("tutorial room: " + name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
