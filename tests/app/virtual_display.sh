#!/usr/bin/env bash
# Runs COMMAND inside a virtual X display of its own, as xvfb-run does, except that the X server
# picks a free display number itself (-displayfd): many can start at once, from this suite or
# from anything else on the machine, without two taking the same number. Exits with COMMAND's
# exit code.
#   virtual_display.sh [-s "SERVER ARGS"] COMMAND...   (default "-screen 0 1280x1024x24")
set -u
server_args="-screen 0 1280x1024x24"
if [ "${1:-}" = -s ]; then
  server_args=$2
  shift 2
fi
work=$(mktemp -d)
# shellcheck disable=SC2086  # the server's arguments are words
Xvfb -displayfd 3 -nolisten tcp $server_args 3>"$work/display" 2>"$work/server.txt" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if ! [ -s "$work/display" ]; then
  echo "virtual_display.sh: the X server did not start:" >&2
  cat "$work/server.txt" >&2
  exit 1
fi
DISPLAY=:$(head -1 "$work/display") "$@"
