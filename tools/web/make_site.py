#!/usr/bin/python3
"""Puts the browser game's site together beside the compiled game (workshop.js, workshop.wasm).

  make_site.py --data build/data --packs build/packs --source src --page web --site build-web/site

- the data goes into packages loaded beside the page: "core" (everything the start, the hall,
  the dialogs and the parents' area need) before the game starts, "rest" (the workshops'
  pictures) as soon as the hall is on screen, and "bench" (the bench scene's art) only for the
  bench ("?bench=1");
- the fonts are cut to the characters that the game's own texts use (every character of the
  game's sources, plus printable ASCII), with HarfBuzz's subsetter; collections stay collections;
- the language packs are copied into packs/ with their list packs/index.json;
- the page, its manifest, icons and the service worker (with this build's file list) go in.
Runs with Debian's python3 (fontTools from python3-fonttools).
"""
import argparse
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTCollection, TTFont

FILE_PACKAGER = "/usr/share/emscripten/tools/file_packager.py"
# Data folders that only the workshops' stages load.
REST_FOLDERS = ("games/rm_8",)
# Data the game never loads in the browser: the policy pages, which are pages of the site instead.
LEFT_OUT = ("pages",)
# Data only the bench scene draws.
BENCH_FOLDERS = ("test",)
SOURCE_SUFFIXES = (".h", ".cpp")
# Texts the game never draws itself: the policy pages are read in the browser, in its own fonts.
NOT_DRAWN = ("policy_pages_table.h",)


def text_characters(source: pathlib.Path) -> str:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(source.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.name not in NOT_DRAWN:
            chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0xA0)
    return "".join(sorted(chars))


def subset_font(src: pathlib.Path, dst: pathlib.Path, text_file: pathlib.Path, work: pathlib.Path):
    def cut(face: int, out: pathlib.Path):
        subprocess.run(["hb-subset", str(src), f"--face-index={face}", f"--text-file={text_file}",
                        "--layout-features=*", f"--output-file={out}"], check=True)
    if src.suffix.lower() == ".ttc":
        faces = len(TTCollection(str(src), lazy=True).fonts)
        collection = TTCollection()
        for face in range(faces):
            part = work / f"{src.stem}-{face}.ttf"
            cut(face, part)
            collection.fonts.append(TTFont(str(part)))
        collection.save(str(dst))
    else:
        cut(0, dst)


def stage_data(data: pathlib.Path, stage: pathlib.Path, source: pathlib.Path, work: pathlib.Path):
    core = stage / "core"
    rest = stage / "rest"
    bench = stage / "bench"
    text_file = work / "characters.txt"
    text_file.write_text(text_characters(source), encoding="utf-8")
    for path in sorted(data.rglob("*")):
        if not path.is_file():
            continue
        rel = path.relative_to(data).as_posix()
        if any(rel == f or rel.startswith(f + "/") for f in LEFT_OUT):
            continue
        if path.name.startswith(".assetgen-"):  # the asset kit's own record, not game data
            continue
        if any(rel.startswith(f + "/") for f in BENCH_FOLDERS):
            into = bench
        elif any(rel.startswith(f + "/") for f in REST_FOLDERS):
            into = rest
        else:
            into = core
        target = into / rel
        target.parent.mkdir(parents=True, exist_ok=True)
        if rel.startswith("fonts/") and path.suffix.lower() in (".ttf", ".otf", ".ttc"):
            subset_font(path, target, text_file, work)
        else:
            os.link(path, target) if path.stat().st_dev == target.parent.stat().st_dev \
                else shutil.copy2(path, target)
    return core, rest, bench


def package(folder: pathlib.Path, site: pathlib.Path, name: str):
    subprocess.run([sys.executable, FILE_PACKAGER, str(site / f"{name}.data"),
                    "--preload", f"{folder}@/data", f"--js-output={site / (name + '.js')}"],
                   check=True, stdout=subprocess.DEVNULL, env={**os.environ,
                                                               "EMCC_SKIP_SANITY_CHECK": "1"})


def copy_packs(packs: pathlib.Path, site: pathlib.Path):
    out = site / "packs"
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    codes = []
    for manifest in sorted(packs.glob("*.manifest.json")):
        code = manifest.name[: -len(".manifest.json")]
        tar = packs / f"{code}.tar"
        if code == "games" or not tar.is_file():
            continue
        shutil.copy2(manifest, out / manifest.name)
        shutil.copy2(tar, out / tar.name)
        codes.append(code)
    (out / "index.json").write_text(json.dumps(codes), encoding="utf-8")


def copy_pages(data: pathlib.Path, site: pathlib.Path):
    """The game's own pages (privacy policy, terms of use) become pages of the site."""
    out = site / "pages"
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    names = []
    for page in sorted((data / "pages").glob("*.html")):
        shutil.copy2(page, out / page.name)
        names.append(f"pages/{page.name}")
    return names


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", required=True, type=pathlib.Path)
    ap.add_argument("--packs", required=True, type=pathlib.Path)
    ap.add_argument("--source", required=True, type=pathlib.Path)
    ap.add_argument("--page", required=True, type=pathlib.Path)
    ap.add_argument("--site", required=True, type=pathlib.Path)
    a = ap.parse_args()
    if not (a.site / "workshop.wasm").is_file():
        sys.exit(f"no compiled game in {a.site}")
    if not (a.data / "fonts").is_dir():
        sys.exit(f"no data in {a.data}: build the desktop game first")
    with tempfile.TemporaryDirectory(dir=a.site.parent) as tmp:
        work = pathlib.Path(tmp)
        core, rest, bench = stage_data(a.data, work / "stage", a.source, work)
        package(core, a.site, "data-core")
        package(rest, a.site, "data-rest")
        package(bench, a.site, "data-bench")
    copy_packs(a.packs, a.site)
    pages = copy_pages(a.data, a.site)
    for name in ("manifest.webmanifest", "icon.svg"):
        shutil.copy2(a.page / name, a.site / name)
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(a.page / "icon.svg"),
                        "-o", str(a.site / f"icon-{size}.png")], check=True)
    # The build's name covers every file the worker keeps; the page carries it too, to put what
    # it fetched itself into the same cache.
    page = (a.page / "index.html").read_text(encoding="utf-8")
    files = ["index.html", "workshop.js", "workshop.wasm", "data-core.js", "data-core.data",
             "data-rest.js", "data-rest.data", "manifest.webmanifest", "icon.svg", "icon-192.png",
             "icon-512.png", "packs/index.json"] + pages
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b"\0" + (page.encode() if f == "index.html" else (a.site / f).read_bytes()))
    build = digest.hexdigest()[:16]
    (a.site / "index.html").write_text(page.replace("@BUILD@", build), encoding="utf-8")
    sw = (a.page / "sw.js").read_text(encoding="utf-8")
    sw = sw.replace("@BUILD@", build).replace("@FILES@", json.dumps(["./"] + files))
    (a.site / "sw.js").write_text(sw, encoding="utf-8")
    first = sum((a.site / f).stat().st_size for f in
                ("index.html", "workshop.js", "workshop.wasm", "data-core.js", "data-core.data"))
    print(f"site ready in {a.site}: {first / 1e6:.1f} MB before the hall, "
          f"{(a.site / 'data-rest.data').stat().st_size / 1e6:.1f} MB after it")


if __name__ == "__main__":
    main()
