#!/usr/bin/env python3
"""A listener that has never heard the game's voice: Debian's speech recogniser (pocketsphinx with
its US English model, default settings) writes down what it hears in every English voice line, and
the share of words it gets wrong (word error rate) must stay at or below a limit.

    voice_listener.py --table src/game/frame/voice_lines_table.h --assetgen build/bin/assetgen
    voice_listener.py --table ... --spoken build/data        (lines already spoken: DIR/en/*.ogg)

With --assetgen it speaks the English lines afresh into a scratch folder first, so what is heard
is what the kit makes today, not what an older run left behind. Prints every line that was misheard
and the rate; exits 1 above the limit, 2 when something could not be run at all.
"""
import argparse
import concurrent.futures
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

# Spelling is not hearing: the recogniser writes American English and knows no compounds the
# lines coin, so these are compared as it would write them.
SPELLING = {
    "colour": "color",
    "toymaker": "toy maker",
}


def read_lines(table: pathlib.Path):
    """(name, text) of every row {"name", "text" "more text"} of the voice-line table."""
    source = table.read_text(encoding="utf-8")
    body = source[source.index("voice_lines{{"):]
    body = body[: body.index("}};")]
    rows = []
    for m in re.finditer(r'\{\s*"([A-Za-z0-9_]+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}', body):
        text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2)))
        rows.append((m.group(1), text))
    return rows


def words(text: str):
    text = text.lower().replace("-", " ")
    text = re.sub(r"[^a-z' ]", " ", text)
    out = []
    for w in text.split():
        w = w.strip("'")
        if not w:
            continue
        out.extend(SPELLING.get(w, w).split())
    return out


def edit_distance(ref, hyp):
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[len(hyp)]


def hear(ogg: pathlib.Path, scratch: pathlib.Path) -> str:
    wav = scratch / (ogg.stem + ".wav")
    # The recogniser's model is trained on 16 kHz mono.
    subprocess.run(["sox", str(ogg), "-r", "16000", "-c", "1", "-b", "16", str(wav)],
                   check=True, capture_output=True)
    run = subprocess.run(["pocketsphinx_continuous", "-infile", str(wav)],
                         check=True, capture_output=True, text=True)
    return " ".join(run.stdout.split())


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--table", required=True, type=pathlib.Path)
    ap.add_argument("--assetgen", type=pathlib.Path)
    ap.add_argument("--spoken", type=pathlib.Path)
    ap.add_argument("--limit", type=float, default=30.0, help="highest word error rate, percent")
    ap.add_argument("--jobs", type=int, default=6)
    a = ap.parse_args()
    if (a.assetgen is None) == (a.spoken is None):
        print("voice_listener: give one of --assetgen and --spoken", file=sys.stderr)
        return 2
    for tool in ("sox", "pocketsphinx_continuous"):
        if shutil.which(tool) is None:
            print(f"voice_listener: {tool} is not installed", file=sys.stderr)
            return 2
    lines = read_lines(a.table)
    if len(lines) < 10:
        print(f"voice_listener: only {len(lines)} lines read from {a.table}", file=sys.stderr)
        return 2

    with tempfile.TemporaryDirectory(prefix="voice-listener-") as tmp:
        scratch = pathlib.Path(tmp)
        spoken = a.spoken
        if a.assetgen is not None:
            spoken = scratch / "data"
            started = time.monotonic()
            run = subprocess.run([str(a.assetgen), "--out", str(spoken), "--only", "voices",
                                  "--jobs", str(a.jobs)], capture_output=True, text=True)
            if run.returncode != 0:
                print(run.stdout + run.stderr, file=sys.stderr)
                print("voice_listener: the asset kit could not speak the lines", file=sys.stderr)
                return 1
            print(f"spoke {len(lines)} English lines in {time.monotonic() - started:.1f} s")

        missing = [n for n, _ in lines if not (spoken / "en" / f"{n}.ogg").is_file()]
        if missing:
            print(f"voice_listener: not spoken: {', '.join(missing)}", file=sys.stderr)
            return 1
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            heard = list(pool.map(lambda row: hear(spoken / "en" / f"{row[0]}.ogg", scratch),
                                  lines))

    errors = total = 0
    for (name, text), got in zip(lines, heard):
        ref = words(text)
        e = edit_distance(ref, words(got))
        errors += e
        total += len(ref)
        if e:
            print(f"{name}: {e}/{len(ref)} wrong\n  said:  {text}\n  heard: {got}")
    rate = 100.0 * errors / total
    print(f"word error rate over {len(lines)} English lines: {rate:.1f} % "
          f"({errors} of {total} words; limit {a.limit:.0f} %)")
    return 0 if rate <= a.limit else 1


if __name__ == "__main__":
    sys.exit(main())
