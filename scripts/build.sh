#!/usr/bin/env bash
# Configures and builds everything (game, bot, asset kit, data, tests, benchmarks) into build/,
# warnings as errors, saying what it does at each step and how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
step "packages for building and testing" bash scripts/install-deps.sh test
step "configure build/" quietly cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWORKSHOP_WERROR=ON -DWORKSHOP_TESTS=ON -DWORKSHOP_BENCH=ON "$@"
# One run, so the asset kit draws the data while the game and the bot compile.
step "build the game and the bot and generate the data" ninja -C build workshop workshop-bot data
step "build the tests, tools and benchmarks" ninja -C build
