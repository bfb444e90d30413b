#!/usr/bin/env bash
# Builds everything, generates the data and opens the game in a desktop window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bin/workshop
