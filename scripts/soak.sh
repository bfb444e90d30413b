#!/usr/bin/env bash
# The monkey soak under the address and undefined-behaviour sanitizers (float-to-integer overflow
# included): builds the bot into build-asan/ (its data is the main build's, build/data, made first
# if missing), replays every kept fuzz input (fuzz/*/corpus, the numbers at the edges among them)
# through the readers in that build, then sends TOUCHES random touches and keys (default
# 1,000,000) and fails on any sanitizer report, logged error or watchdog stall (no screen change
# on a stage, touch frozen with nothing under way, a hall that answers no tap). A run of a million
# touches or more also fails when some tenth of it missed a screen the run reached. The closing
# line reports the screen changes per tenth and the longest frozen stretch. SOAK_SEED picks
# another run (default 1).
#   scripts/soak.sh [TOUCHES]
set -euo pipefail
cd "$(dirname "$0")/.."

touches="${1:-1000000}"
seed="${SOAK_SEED:-1}"
if ! [[ "$touches" =~ ^[1-9][0-9]*$ && "$seed" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/soak.sh [TOUCHES]   (a positive number; SOAK_SEED a whole number)" >&2
  exit 2
fi
build="${SOAK_BUILD_DIR:-build-asan}"
data="${SOAK_DATA_DIR:-build/data}"

if [ ! -d "$data" ]; then bash scripts/build.sh; fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORKSHOP_SANITIZE=ON \
  -DWORKSHOP_SDL=OFF -DWORKSHOP_TESTS=ON -DWORKSHOP_BENCH=OFF -DWORKSHOP_WERROR=ON >/dev/null
# SOAK_JOBS caps the build's parallel jobs on a shared machine (default: ninja's own).
ninja -C "$build" ${SOAK_JOBS:+-j "$SOAK_JOBS"} workshop-bot workshop_reader_corpus_tests skeleton_tests

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/storage"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# The fuzzers' kept inputs under these sanitizers too: the fuzzers need clang, CI has this build.
replayed=$(date +%s)
if ! "$build/bin/workshop_reader_corpus_tests" --gtest_brief=1 >"$work/corpus.txt" 2>&1 ||
  ! "$build/bin/skeleton_tests" --gtest_brief=1 --gtest_filter='SkeletonCorpus.*' \
    >>"$work/corpus.txt" 2>&1; then
  echo "soak: a kept fuzz input fails under the sanitizers:" >&2
  grep -vE '^\[(warning|info)\]' "$work/corpus.txt" | tail -n 60 >&2
  exit 1
fi
echo "soak: every kept fuzz input read under the sanitizers ($(($(date +%s) - replayed))s)"
started=$(date +%s)
code=0
"$build/bin/workshop-bot" --quiet --data "$data" --storage "$work/storage" --monkey "$touches" \
  --seed "$seed" --strict-assets >"$work/out.txt" 2>"$work/err.txt" || code=$?
seconds=$(($(date +%s) - started))
result="$(tail -n 1 "$work/out.txt")"

failed=0
if [ "$code" -ne 0 ]; then
  echo "soak: the bot exited with $code" >&2
  failed=1
fi
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer" "$work/err.txt"; then
  echo "soak: the sanitizers reported a fault:" >&2
  failed=1
fi
wants=('"errors":0' '"watchdog":false' '"missing_assets":\[\]')
# A long run must keep roaming to its end: every screen it reached, in every tenth of it.
if [ "$touches" -ge 1000000 ]; then wants+=('"screens_missed_in_a_tenth":\[\]'); fi
for want in "${wants[@]}"; do
  if ! grep -qE "$want" <<<"$result"; then
    echo "soak: the closing line lacks $want" >&2
    failed=1
  fi
done
# The closing line without the list of every sound heard, which is long.
summary="$(sed -E 's/"sounds":\[[^]]*\],?//' <<<"$result")"
echo "soak: $touches touches, seed $seed, ${seconds}s: $summary"
if [ "$failed" -ne 0 ]; then
  grep -vE '^\[(warning|info)\]' "$work/err.txt" | tail -n 60 >&2 || true
  exit 1
fi
