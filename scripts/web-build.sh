#!/usr/bin/env bash
# Builds the game for the browser into build-web/site: the desktop build's data and language
# packs (built first when missing), the browser libraries (scripts/web-deps.sh, kept between
# runs), the game as WebAssembly, and the page around it (tools/web/make_site.py).
#   scripts/web-build.sh [game]    ("game": only the libraries and the WebAssembly, no data needed)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
WORKSHOP_EXTRA_PACKAGES="emscripten node-acorn dpkg-dev python3-fonttools libharfbuzz-bin librsvg2-bin ${WORKSHOP_EXTRA_PACKAGES:-}" \
  bash scripts/install-deps.sh

bash scripts/web-deps.sh "$root/build-web"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if [ ! -f build-web/build.ninja ]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DWORKSHOP_WEB_PREFIX="$root/build-web/deps/prefix" >/dev/null
fi
ninja -C build-web -j"${WEB_JOBS:-6}" workshop
[ "${1:-}" = game ] && exit 0

# The data and packs come from the desktop build (its asset kit draws them).
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C build data
/usr/bin/python3 tools/web/make_site.py --data build/data --packs build/packs --source src \
  --page web --site build-web/site
