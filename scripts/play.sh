#!/usr/bin/env bash
# Installs what playing needs, builds the game and its data into build/ and opens the game in a
# desktop window; tests and benchmarks are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
step "packages for playing" bash scripts/install-deps.sh play
# A first configure leaves out the tests and benchmarks (their packages are the test command's);
# a build folder the test command made keeps them.
options=()
[ -f build/CMakeCache.txt ] || options=(-DWORKSHOP_TESTS=OFF -DWORKSHOP_BENCH=OFF)
step "configure build/" quietly cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${options[@]}"
# One run, so the asset kit builds and draws while the game compiles.
step "build the game and generate its data" ninja -C build workshop data
echo "== opening the game ($(seconds_since "$step_started_all") s since the start)"
exec build/bin/workshop
