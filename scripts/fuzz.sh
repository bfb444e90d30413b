#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the whole game instrumented, with the address and
# undefined-behaviour sanitizers) in a build folder of its own, runs every target over its
# corpus, all at once, and prints a table: target, executions, exec/s, result. Every target gets
# the dictionary of extreme numbers in fuzz/dict.
#
#   scripts/fuzz.sh            1,000,000 runs a target (at most 180 s each)
#   scripts/fuzz.sh 50000      50,000 runs a target
#   scripts/fuzz.sh 60s        60 seconds a target
#
# FUZZ_BUILD names the build folder (default build-fuzz), FUZZ_JOBS how many run at once
# (default: the number of cores), FUZZ_MAX_SECONDS the safety limit for runs (default 180);
# FUZZ_ARGS adds libFuzzer options (say "-max_len=65536").
# New inputs the fuzzers find go to <build>/fuzz-work/<target>, never into the committed corpus;
# a crash, leak or hang leaves its input in <build>/fuzz-artifacts to add to the corpus once
# the reader is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

limit=${1:-1000000}
max_seconds=${FUZZ_MAX_SECONDS:-180}
if [[ $limit =~ ^([0-9]+)s$ ]]; then
  run_flags=(-max_total_time="${BASH_REMATCH[1]}")
elif [[ $limit =~ ^[0-9]+$ ]]; then
  run_flags=(-runs="$limit" -max_total_time="$max_seconds")
else
  echo "usage: scripts/fuzz.sh [runs | seconds followed by s]" >&2
  exit 2
fi

build=${FUZZ_BUILD:-build-fuzz}
[[ $build = /* ]] || build=$root/$build
jobs=${FUZZ_JOBS:-$(nproc)}

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DWORKSHOP_SDL=OFF -DWORKSHOP_TESTS=OFF -DWORKSHOP_BENCH=OFF -DWORKSHOP_WERROR=ON >/dev/null

# Every fuzz target with its corpus folder.
targets=()
corpora=()
for dir in fuzz/readers/corpus/*/; do
  targets+=("fuzz_$(basename "$dir")")
  corpora+=("$root/$dir")
done
targets+=(fuzz_skeleton_json fuzz_atlas)
corpora+=("$root/fuzz/skeleton/corpus/json" "$root/fuzz/skeleton/corpus/atlas")
ninja -C "$build" "${targets[@]}"

work=$build/fuzz-work
artifacts=$build/fuzz-artifacts
logs=$build/fuzz-logs
mkdir -p "$work" "$artifacts" "$logs"

run_one() {
  local target=$1 corpus=$2
  mkdir -p "$work/$target"
  set +e
  "$build/bin/$target" "${run_flags[@]}" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/dict/extreme_numbers.dict" \
    -artifact_prefix="$artifacts/$target-" ${FUZZ_ARGS:-} "$work/$target" "$corpus" >"$logs/$target.log" 2>&1
  echo $? >"$logs/$target.rc"
  set -e
}

running=0
for i in "${!targets[@]}"; do
  run_one "${targets[$i]}" "${corpora[$i]}" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait
# A fuzzer stopped by its time limit leaves its scratch folder (fuzz/readers) behind.
for scratch in /dev/shm/workshop-fuzz-* "${TMPDIR:-/tmp}"/workshop-fuzz-*; do
  [[ -d $scratch ]] && ! kill -0 "${scratch##*-}" 2>/dev/null && rm -rf "$scratch"
done

status=0
printf '%-24s %14s %10s  %s\n' target executions exec/s result
for target in "${targets[@]}"; do
  log=$logs/$target.log
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | awk '{print $2}' | tail -1)
  speed=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$log" | awk '{print $2}' | tail -1)
  result=ok
  if [[ $(cat "$logs/$target.rc") != 0 ]]; then
    status=1
    result="failed (see $log)"
    for kind in crash leak timeout oom slow-unit; do
      if ls "$artifacts/$target-$kind"-* >/dev/null 2>&1; then
        result="$kind: $(ls -t "$artifacts/$target-$kind"-* | head -1)"
        break
      fi
    done
  fi
  printf '%-24s %14s %10s  %s\n' "$target" "${runs:--}" "${speed:--}" "$result"
done
exit $status
