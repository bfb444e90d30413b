#!/usr/bin/env bash
# One session of the desktop program as a person has it, inside an X display (run it under
# xvfb-run): starts PROGRAM, waits for its window, presses each KEY (xdotool names, such as F11
# or alt+Return) a second apart, prints the window's size and place, then closes the program as a
# desktop does at log-out (SIGTERM, which SDL turns into the window's quit) and prints its exit.
# A KEY written size:WIDTHxHEIGHT resizes the window instead, as a person dragging its edge.
# Before closing it prints the window's icon size as the desktop reads it (with xprop).
# The window may be the program's error box: a key that answers it ends the program by itself.
# With --wm a window manager (openbox) runs first, as on a desktop: fullscreen needs one.
#   desktop_session.sh [--wm] PROGRAM [KEY...]
set -u
wm_pid=
if [ "${1:-}" = --wm ]; then
  shift
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
fi
program=$1
shift
"$program" 2>"${SESSION_LOG:-/dev/null}" &
pid=$!
# The game's window, or its error box, by title (a name search misses the box's window).
find_window() {
  local w
  for w in $(xdotool search --class '.*' 2>/dev/null); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Toy Workshop" ]; then
      echo "$w"
      return
    fi
  done
}
window=
for _ in $(seq 120); do
  window=$(find_window)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
if [ -z "$window" ]; then
  echo "no window"
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  echo "exit $?"
  exit 0
fi
sleep 2
xdotool mousemove --window "$window" 20 20
for key in "$@"; do
  if [[ $key =~ ^size:([0-9]+)x([0-9]+)$ ]]; then
    xdotool windowsize "$window" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
  else
    xdotool key "$key"
  fi
  sleep 1.5
done
# A program that ended by itself (an error box answered) has no window left to measure or close.
if kill -0 "$pid" 2>/dev/null; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}"
  # "Icon (128 x 128):" is how xprop shows the window's _NET_WM_ICON.
  icon=$(xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -oE 'Icon \([0-9]+ x [0-9]+\)' | head -1 |
    tr -dc '0-9 ' | awk '{ print $1 "x" $2 }')
  echo "icon ${icon:-none}"
  kill -TERM "$pid"
fi
wait "$pid"
code=$?
[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
echo "exit $code"
