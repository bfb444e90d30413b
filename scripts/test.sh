#!/usr/bin/env bash
# Builds everything and runs the whole test suite, with the monkey soak under the sanitizers
# beside it (scripts/soak.sh: its own bot build in build-asan/, the data of build/), then, as
# root, checks the Debian packages with lintian, installs them into the machine, starts the game
# and purges them again (scripts/package-test.sh). Each step says what it does and how long it
# took; every test's result is printed as it ends, and the failing tests' names and messages come
# last.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
bash scripts/build.sh

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
soak_started=$EPOCHREALTIME
echo "== monkey soak under the sanitizers: 20,000 touches, started beside the tests"
bash scripts/soak.sh 20000 >"$logs/soak.txt" 2>&1 &
soak_pid=$!

# One short line per test as it ends ("12/371 Passed   0.3 s  Gate.ASecondAnswer..."), and the
# whole output kept for the failures.
tests_started=$EPOCHREALTIME
echo "== tests ($(nproc) at a time)"
set +e
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600 2>&1 | tee "$logs/ctest.txt" |
  awk '
    match($0, /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /) {
      head = substr($0, 1, RLENGTH); rest = substr($0, RLENGTH + 1)
      split(head, h, " "); name = rest; sub(/ .*/, "", name)
      result = rest; sub(/^[^ ]* \.*\**/, "", result); gsub(/ +/, " ", result)
      sub(/^ /, "", result); if (result !~ /^Passed/) result = "** " result
      printf "%-9s %-22s %s\n", h[1], result, name; fflush(); next
    }
    /tests passed|Total Test time/ { print; fflush() }
  '
tests_code=${PIPESTATUS[0]}
set -e
echo "   tests: $(seconds_since "$tests_started") s"

soak_code=0
wait "$soak_pid" || soak_code=$?
echo "== monkey soak ended ($(seconds_since "$soak_started") s since it started)"
grep -vE '^\[[0-9]+/[0-9]+\] ' "$logs/soak.txt" | grep -vE '^(== |   )' || true

package_code=0
if [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null; then
  step "the Debian packages: build, lintian, install, start, purge" bash scripts/package-test.sh ||
    package_code=$?
else
  echo "== the Debian package is not tried: installing it needs root or sudo"
fi

# The failures last, where they are seen: each failed test's name and what it printed.
if [ "$tests_code" -ne 0 ]; then
  echo
  echo "== failed tests"
  awk '
    function flush() { if (name != "") { print "--- " name; n = count < 60 ? count : 60;
      if (count > n) print "    (" count - n " earlier lines left out)";
      for (i = count - n + 1; i <= count; i++) print lines[i] }; name = ""; count = 0 }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
      flush()
      if ($0 !~ / Passed /) { name = $0; sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name);
        sub(/ .*/, "", name) }
      next
    }
    /^[0-9]+% tests passed/ { flush(); done = 1 }
    name != "" && !done { lines[++count] = $0 }
    END { flush() }
  ' "$logs/ctest.txt"
  sed -n '/^The following tests FAILED:/,$p' "$logs/ctest.txt"
fi
[ "$soak_code" -ne 0 ] && echo "the monkey soak failed (its report is above)" >&2
[ "$package_code" -ne 0 ] && echo "the Debian package test failed (its report is above)" >&2
[ "$tests_code" -ne 0 ] && echo "tests failed: see the list above" >&2
if [ "$tests_code" -ne 0 ] || [ "$soak_code" -ne 0 ] || [ "$package_code" -ne 0 ]; then
  exit 1
fi
echo "== all passed ($(seconds_since "$step_started_all") s in all)"
