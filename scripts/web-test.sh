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
python3 tools/web/serve.py build-web/site "$port" 127.0.0.1 -q &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 - "$port" <<'PY' 2>/dev/null && break
import sys, urllib.request
urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/index.html", timeout=1)
PY
  sleep 0.1
done

rm -rf "$shots"
start=$(date +%s)
status=0
(cd "$node_dir" && node web_test.mjs "http://127.0.0.1:$port/" "$shots") || status=$?
echo "web test: $(( $(date +%s) - start )) s, screenshots in $shots"
exit $status
