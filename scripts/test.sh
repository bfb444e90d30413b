#!/usr/bin/env bash
# Builds everything and runs the whole test suite, with the monkey soak under the sanitizers
# beside it (scripts/soak.sh: its own bot build in build-asan/, the data of build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
started=$(date +%s)
bash scripts/soak.sh 20000 >"$logs/soak.txt" 2>&1 &
soak_pid=$!
tests_code=0
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600 >"$logs/ctest.txt" 2>&1 ||
  tests_code=$?
soak_code=0
wait "$soak_pid" || soak_code=$?
echo "== monkey soak under the sanitizers ($(($(date +%s) - started))s with the tests beside it)"
grep -vE '^\[[0-9]+/[0-9]+\] ' "$logs/soak.txt" || true
# The test runner's own closing lines come last.
cat "$logs/ctest.txt"
if [ "$soak_code" -ne 0 ]; then
  echo "the monkey soak failed" >&2
  exit 1
fi
exit "$tests_code"
