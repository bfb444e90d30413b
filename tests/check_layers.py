#!/usr/bin/env python3
"""Checks that the game's folders include only downwards: each folder may include its own
headers, the folders below it and the game's two base headers (game.h, game_object.h). The
wiring at the top of src/game (screen table, start-up, background) may include everything and
nothing below includes it."""
import pathlib
import re
import sys

# Lowest first. Folders on one line share a layer and do not include each other.
LAYERS = [
    ["frame"],
    ["analytics", "store"],
    ["language"],
    ["ui/dialogs"],
    ["parents"],
    ["menu"],
    ["workshop/common"],
    ["workshop/solid"],
    ["workshop/stuffed"],
    ["workshop/packaging"],
    ["engine_test"],
]
BASE = {"game.h", "game_object.h"}

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src" / "game"
level = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
include = re.compile(r'\s*#include\s+"game/([^"]+)"')
faults = []
for path in sorted(root.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    folder = path.parent.relative_to(root).as_posix()
    if folder == ".":
        continue  # the wiring at the top
    if folder not in level:
        faults.append(f"{path}: its folder '{folder}' has no layer")
        continue
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        m = include.match(line)
        if not m:
            continue
        target = m.group(1)
        target_folder = target.rsplit("/", 1)[0] if "/" in target else "."
        if target_folder == ".":
            if target not in BASE:
                faults.append(f"{path}:{number}: includes the wiring '{target}'")
        elif target_folder != folder and (
            target_folder not in level or level[target_folder] >= level[folder]
        ):
            faults.append(f"{path}:{number}: '{folder}' includes '{target}', which is not below it")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
