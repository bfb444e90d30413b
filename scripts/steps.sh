# Sourced by the set-up scripts: `step WHAT COMMAND...` prints what is being done, runs the
# command and prints how long it took (or that it failed, and after how long).
step_started_all=${step_started_all:-$EPOCHREALTIME}

seconds_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'; }

step() {
  local what=$1 started=$EPOCHREALTIME code=0
  shift
  echo "== $what"
  "$@" || code=$?
  if [ "$code" -eq 0 ]; then
    echo "   $what: $(seconds_since "$started") s"
  else
    echo "   $what failed (exit $code) after $(seconds_since "$started") s" >&2
  fi
  return "$code"
}

# A command's output only when it fails (configure's long report, say).
quietly() {
  local out code=0
  out=$("$@" 2>&1) || code=$?
  [ "$code" -ne 0 ] && echo "$out" >&2
  return "$code"
}
