#!/usr/bin/env bash
# The Debian package as a person gets it: makes it from build/ with cpack, checks its desktop
# entry and metainfo, installs it into this machine with apt-get, starts the installed program
# under a virtual display for a few seconds and closes it (it must find its data and open its
# window), then removes the package and checks that its files went with it. Needs root (or
# sudo) and a build/ made by scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

rm -f build/toy-workshop_*.deb
started=$EPOCHREALTIME
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log >&2; exit 1; }
deb=$(ls build/toy-workshop_*.deb)
echo "   made $(basename "$deb"), $(du -h "$deb" | cut -f1), in $(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }') s"
dpkg-deb --field "$deb" Depends | sed 's/^/   depends: /'

export DEBIAN_FRONTEND=noninteractive
# Another apt at work on the machine is waited for.
apt=("${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600)
work=$(mktemp -d)
cleanup() {
  if dpkg-query -W -f='${Status}' toy-workshop 2>/dev/null | grep -q "install ok installed"; then
    "${apt[@]}" remove -y -qq toy-workshop >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
if ! "${apt[@]}" install -y -qq "$root/$deb" >"$work/apt.txt" 2>&1; then
  echo "   FAILED: apt-get install ./$(basename "$deb")" >&2
  sed 's/^/     /' "$work/apt.txt" >&2
  exit 1
fi
failed=0
check() {  # check WHAT COMMAND...
  local what=$1
  shift
  if "$@" >"$work/check.txt" 2>&1; then
    echo "   ok: $what"
  else
    echo "   FAILED: $what" >&2
    sed 's/^/     /' "$work/check.txt" >&2
    failed=1
  fi
}
app=org.toyworkshop.Workshop
check "desktop-file-validate" desktop-file-validate /usr/share/applications/$app.desktop
check "appstreamcli validate" appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml
for size in 16 48 256 512; do
  check "icon ${size}x$size" test -s /usr/share/icons/hicolor/${size}x$size/apps/$app.png
done
check "workshop --version" /usr/bin/workshop --version
# The asset kit's caches (.assetgen-recipes.json, the packs' .voices) stay in the build folder.
no_kit_caches() { ! dpkg -L toy-workshop | grep '/\.'; }
check "no asset kit caches in the package" no_kit_caches
# What a desktop's menu runs and shows for the entry is there.
entry_resolves() {
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/$app.desktop)
  icon=$(sed -n 's/^Icon=//p' /usr/share/applications/$app.desktop)
  [ "$(command -v "$exec")" = /usr/bin/workshop ] &&
    test -s "/usr/share/icons/hicolor/48x48/apps/$icon.png"
}
check "the desktop entry's program and icon are installed" entry_resolves

# The installed program, from the folder a desktop starts it in, with a fresh home.
mkdir -p "$work/home"
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/data" SESSION_LOG="$work/game.log" \
  LIBGL_ALWAYS_SOFTWARE=1 timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" \
  bash "$root/tests/app/desktop_session.sh" --wm /usr/bin/workshop) >"$work/session.txt" 2>&1 || true
session_ok() {
  grep -q '^window ' "$work/session.txt" && grep -q '^exit 0$' "$work/session.txt" &&
    grep -q 'game data in /usr/share/workshop/data$' "$work/game.log" &&
    grep -q '^icon 128x128$' "$work/session.txt"
}
check "the installed game opens its window with its icon, finds its data and closes" session_ok
if ! session_ok; then
  sed 's/^/     /' "$work/session.txt" >&2
  tail -n 20 "$work/game.log" | sed 's/^/     /' >&2
fi

"${apt[@]}" remove -y -qq toy-workshop >"$work/apt.txt" 2>&1 || sed 's/^/     /' "$work/apt.txt" >&2
check "apt-get remove takes the program away" test ! -e /usr/bin/workshop
check "and its data" test ! -e /usr/share/workshop
exit "$failed"
