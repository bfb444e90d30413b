#!/usr/bin/env python3
"""Checks that the include directions of src/ hold.

Across src/: each part includes only itself and the parts it is allowed to use (SRC_PARTS), so
the platform knows nothing above it, the runtime knows the platform's interfaces but none of its
implementations, the game knows the runtime and the platform's interfaces, and only the programs
in app/ put the pieces together. Neither the runtime nor the game includes SDL, OpenGL,
Emscripten or the file system's headers.

Inside src/game: each folder may include its own headers, the folders below it and the game's
two base headers (game.h, game_object.h). The wiring at the top of src/game (screen table,
start-up, background) may include everything and nothing below includes it."""
import pathlib
import re
import sys

# Each part of src/ and the parts it may include. A folder not named here belongs to the nearest
# named folder above it (runtime/skeleton is part of the runtime).
SRC_PARTS = {
    "platform": [],
    "platform/headless": ["platform"],
    "platform/packs": ["platform"],
    "platform/pages": ["platform"],
    "platform/services": ["platform"],
    "platform/sdl": [
        "platform",
        "platform/headless",
        "platform/packs",
        "platform/pages",
        "platform/services",
    ],
    "platform/web": [
        "platform",
        "platform/headless",
        "platform/packs",
        "platform/pages",
        "platform/services",
        "platform/sdl",
    ],
    "runtime": ["platform"],
    "game": ["platform", "runtime"],
    "app/skel": ["platform", "platform/headless", "platform/sdl", "runtime"],
    "app/desktop": ["platform", "platform/sdl", "runtime", "game"],
    "app/bot": [
        "platform",
        "platform/headless",
        "platform/packs",
        "platform/sdl",
        "platform/services",
        "runtime",
        "game",
    ],
    "app/web": ["platform", "platform/headless", "platform/web", "runtime", "game", "app/bot"],
}
# System headers that only the platform's implementations may include.
PLATFORM_ONLY = re.compile(r"\s*#include\s+<(SDL|GL|GLES|EGL|emscripten|filesystem|fstream|dirent|unistd)")
PLATFORM_FREE = ("runtime", "game")

# Lowest first. Folders on one line share a layer and do not include each other.
LAYERS = [
    ["base"],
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

include = re.compile(r'\s*#include\s+"([^"]+)"')


def part_of(folder):
    """The part of src/ a folder (relative to src/) belongs to, or None."""
    while folder:
        if folder in SRC_PARTS:
            return folder
        folder = folder.rsplit("/", 1)[0] if "/" in folder else ""
    return None


def sources(root):
    return [p for p in sorted(root.rglob("*")) if p.suffix in (".h", ".cpp")]


def check_src(src, faults):
    for path in sources(src):
        folder = path.parent.relative_to(src).as_posix()
        part = part_of(folder)
        if part is None:
            faults.append(f"{path}: its folder '{folder}' belongs to no part of src/")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if part in PLATFORM_FREE and PLATFORM_ONLY.match(line):
                faults.append(f"{path}:{number}: '{part}' includes a platform header: {line.strip()}")
                continue
            m = include.match(line)
            if not m or "/" not in m.group(1):
                continue  # a header of its own folder, or a library's
            target = m.group(1)
            target_part = part_of(target.rsplit("/", 1)[0])
            if target_part is None:
                if (src / target).exists():
                    faults.append(f"{path}:{number}: '{target}' belongs to no part of src/")
                continue  # a library's header (nlohmann/json.hpp...)
            if target_part != part and target_part not in SRC_PARTS[part]:
                faults.append(f"{path}:{number}: '{part}' includes '{target}' of '{target_part}'")


def check_game(root, faults):
    level = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
    game_include = re.compile(r'\s*#include\s+"game/([^"]+)"')
    for path in sources(root):
        folder = path.parent.relative_to(root).as_posix()
        if folder == ".":
            continue  # the wiring at the top
        if folder not in level:
            faults.append(f"{path}: its folder '{folder}' has no layer")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = game_include.match(line)
            if not m:
                continue
            target = m.group(1)
            target_folder = target.rsplit("/", 1)[0] if "/" in target else "."
            if target_folder == ".":
                if target not in BASE:
                    faults.append(f"{path}:{number}: includes the wiring '{target}'")
                elif folder == "base":
                    faults.append(f"{path}:{number}: the base below the game includes '{target}'")
            elif target_folder != folder and (
                target_folder not in level or level[target_folder] >= level[folder]
            ):
                faults.append(
                    f"{path}:{number}: '{folder}' includes '{target}', which is not below it"
                )


src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"
faults = []
check_src(src, faults)
check_game(src / "game", faults)
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
