#!/usr/bin/env bash
# Records parents_sound_off.jsonl again with real window input: the bot's window on a virtual
# display, driven by xdotool as a person's mouse (hall -> parents' button -> the gate's answer ->
# sound off). The gate's sum is drawn at random, so the script shows the screenshot of the gate
# and asks where the right answer is (or takes it from ANSWER_AT="X Y", window pixels).
#   tests/app/data/record_parents_sound_off.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../../build}" && pwd)"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 9))"
cleanup() {
  [ -n "${bot:-}" ] && kill "$bot" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/storage" "$work/shots"
# The settings the replay test starts from too.
echo '{"lang":"en","intro_enable":0}' >"$work/storage/setting.json"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display"
"$build/bin/workshop-bot" --data "$build/data" --backend sdl --storage "$work/storage" \
  --record "$work/touches.jsonl" --frames 20000 --screenshots "$work/shots" \
  --screenshot-every 30 >/dev/null 2>&1 &
bot=$!
sleep 4
window="$(xdotool search --name . | head -n 1)"
click() {  # a press held for a moment, as a finger does
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.12 mouseup 1
}
click 70 70  # the parents' button
sleep 2.5
if [ -z "${ANSWER_AT:-}" ]; then
  echo "the gate: $(ls -1 "$work/shots"/*.png | tail -n 1)"
  read -r -p "window pixels of the right answer (X Y): " ANSWER_AT
fi
read -r ax ay <<<"$ANSWER_AT"
click "$ax" "$ay"
sleep 3
click 196 148  # the sound switch in the parents' area
sleep 2
kill "$bot"
wait "$bot" || true
bot=""
cp "$work/touches.jsonl" "$here/parents_sound_off.jsonl"
echo "recorded: $here/parents_sound_off.jsonl"
cat "$work/storage/setting.json"
