#!/usr/bin/env bash
# The browser game's test: builds it (scripts/web-build.sh), serves it on 127.0.0.1 and plays it
# by touches in headless Chromium through puppeteer-core (tests/web/web_test.mjs).
#   scripts/web-test.sh [SHOTS_DIR]     (default build-web/shots: one screenshot per step)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
shots="$(realpath -m "${1:-build-web/shots}")"
WORKSHOP_EXTRA_PACKAGES="chromium ${WORKSHOP_EXTRA_PACKAGES:-}" bash scripts/web-build.sh

# puppeteer-core from the npm registry, at the version the lock file names, kept between runs.
node_dir=build-web/test-node
mkdir -p "$node_dir"
if ! cmp -s tests/web/package-lock.json "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$node_dir/"
  (cd "$node_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
cp tests/web/web_test.mjs "$node_dir/"

port="${WEB_TEST_PORT:-8765}"
python3 tools/web/serve.py build-web/site "$port" 127.0.0.1 -q --stats &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 - "$port" <<'PY' 2>/dev/null && break
import sys, urllib.request
urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/index.html", timeout=1)
PY
  sleep 0.1
done

# The desktop build's bench scene on this machine, for the browser's bench figure beside it.
desktop_fps=""
if [ -x build/bin/workshop-bot ] && command -v xvfb-run >/dev/null; then
  desktop_fps="$(timeout 300 xvfb-run -a build/bin/workshop-bot --backend sdl --window 1280x800 \
    --bench-scene --frames 2000 2>/dev/null | tail -n 1 | python3 -c \
    'import json, sys; print(round(json.load(sys.stdin)["bench_fps"], 1))' 2>/dev/null || true)"
  echo "desktop bench: ${desktop_fps:-none} fps at 1280x800"
fi

rm -rf "$shots"
start=$(date +%s)
status=0
(cd "$node_dir" && DESKTOP_BENCH_FPS="$desktop_fps" node web_test.mjs "http://127.0.0.1:$port/" "$shots") || status=$?
echo "web test: $(( $(date +%s) - start )) s, screenshots in $shots"
exit $status
