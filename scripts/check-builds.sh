#!/usr/bin/env bash
# Compiles every source of the project in each build type (Debug, RelWithDebInfo, Release at
# -O3) with gcc and with clang, warnings as errors, and prints one line per build: what a
# packager's plain build meets on either compiler. Build folders: build-check-<compiler>-<type>.
#   scripts/check-builds.sh [gcc|clang ...]   (default both)
# CHECK_TYPES picks build types (default "Release Debug RelWithDebInfo"), CHECK_JOBS the jobs.
set -uo pipefail
cd "$(dirname "$0")/.."
compilers=("$@")
[ ${#compilers[@]} -eq 0 ] && compilers=(gcc clang)
jobs=${CHECK_JOBS:-4}
status=0
for compiler in "${compilers[@]}"; do
  case $compiler in
    gcc) cc=gcc cxx=g++ ;;
    clang) cc=clang cxx=clang++ ;;
    *) echo "unknown compiler $compiler" >&2; exit 2 ;;
  esac
  for type in ${CHECK_TYPES:-Release Debug RelWithDebInfo}; do
    dir=build-check-$compiler-$type
    mkdir -p "$dir"
    started=$(date +%s)
    if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=$type -DCMAKE_C_COMPILER=$cc \
      -DCMAKE_CXX_COMPILER=$cxx -DWORKSHOP_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER="${CHECK_LAUNCHER:-}" >"$dir/check.log" 2>&1; then
      echo "$compiler $type: configure failed (see $dir/check.log)"
      status=1
      continue
    fi
    # Every object file: the compile is where warnings are; the data is not generated.
    mapfile -t objects < <(ninja -C "$dir" -t targets all | grep -E ': C(XX)?_COMPILER' |
      cut -d: -f1)
    ninja -C "$dir" -j "$jobs" -k 0 "${objects[@]}" >>"$dir/check.log" 2>&1
    warnings=$(grep -c 'warning:' "$dir/check.log")
    failed=$(grep -c '^FAILED:' "$dir/check.log")
    echo "$compiler $type: ${#objects[@]} sources, $warnings warnings, $failed failed, $(($(date +%s) - started)) s"
    [ "$warnings" -eq 0 ] && [ "$failed" -eq 0 ] || status=1
  done
done
exit $status
