#!/usr/bin/env bash
# The Debian packages as a Debian packager checks them and a person gets them: makes them from
# build/ with cpack (toy-workshop, the program, and toy-workshop-data, its data), runs lintian on
# both (any error or warning not explained by an override with a reason fails), shows what a
# software centre makes of them (appstreamcli compose), installs both into this machine with
# apt-get, checks the installed files, starts the installed game under a virtual display for a
# few seconds and closes it (it must find its data and Debian's fonts and open its window), then
# removes and purges both and checks that nothing they brought is left. Needs root (or sudo) and
# a build/ made by scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
packages=(toy-workshop toy-workshop-data)
app=org.toyworkshop.Workshop

rm -f build/toy-workshop_*.deb build/toy-workshop-data_*.deb
started=$EPOCHREALTIME
(cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log >&2; exit 1; }
program_deb=$(ls build/toy-workshop_*.deb)
data_deb=$(ls build/toy-workshop-data_*_all.deb)
debs=("$root/$program_deb" "$root/$data_deb")
echo "   made in $(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }') s:"
for deb in "${debs[@]}"; do
  printf '     %-36s %6s, installed %s KiB\n' "$(basename "$deb")" "$(du -h "$deb" | cut -f1)" \
    "$(dpkg-deb --field "$deb" Installed-Size)"
done
dpkg-deb --field "$program_deb" Depends | sed 's/^/   depends: /'

work=$(mktemp -d)
export DEBIAN_FRONTEND=noninteractive
# Another apt at work on the machine is waited for.
apt=("${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
cleanup() {
  local left=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" >/dev/null 2>&1 && left+=("$p")
  done
  [ ${#left[@]} -eq 0 ] || "${apt[@]}" purge -y -qq "${left[@]}" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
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

# Lintian as a Debian packager runs it. Overridden findings are shown with their reasons; every
# override must carry one (a comment line above it in packaging/lintian/).
lintian_clean() {
  local code=0
  lintian --pedantic --show-overrides --tag-display-limit 0 --fail-on error,warning \
    "${debs[@]}" >"$work/lintian.txt" 2>&1 || code=$?
  grep -v 'running with root privileges' "$work/lintian.txt" || true
  return "$code"
}
check "lintian --pedantic: no error or warning without an override" lintian_clean
grep -v 'running with root privileges' "$work/lintian.txt" | sed 's/^/     /' || true
overrides_have_reasons() {
  awk 'FNR == 1 { reason = 0 }
       /^#/ { reason = 1; next }
       /^[[:space:]]*$/ { reason = 0; next }
       !reason { print FILENAME ": no reason given above: " $0; bad = 1 }
       END { exit bad }' packaging/lintian/*
}
check "every lintian override gives its reason" overrides_have_reasons
description_reads_right() {
  local deb text
  for deb in "${debs[@]}"; do
    text=$(dpkg-deb --field "$deb" Description)
    # A continuation line is " text" or " ." (an empty line); nothing starts with punctuation.
    tail -n +2 <<<"$text" | grep -nE '^ ([;:,]|\.[^ ]|$)' && return 1
    [ "$(head -n 1 <<<"$text" | wc -c)" -le 81 ] || return 1
  done
  return 0
}
check "the descriptions read right (one synopsis, no stray punctuation)" description_reads_right
check "toy-workshop-data is for all architectures" \
  test "$(dpkg-deb --field "$data_deb" Architecture)" = all
check "toy-workshop depends on exactly its own version of the data and on Debian's Noto fonts" \
  grep -qE "toy-workshop-data \(= $(dpkg-deb --field "$program_deb" Version)\).*fonts-noto-core, fonts-noto-cjk" \
  <(dpkg-deb --field "$program_deb" Depends)

# What a software centre shows: the catalog appstreamcli compose makes from the packages' files.
mkdir -p "$work/tree"
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$work/tree"; done
software_centre() {
  appstreamcli compose --no-net --no-color --origin toy-workshop --result-root "$work/compose" \
    "$work/tree" >"$work/compose.txt" 2>&1 || { cat "$work/compose.txt"; return 1; }
  python3 - "$work/compose" "$app" <<'EOF'
import datetime, gzip, pathlib, sys
import xml.etree.ElementTree as ET
catalog = next(pathlib.Path(sys.argv[1]).rglob("*.xml.gz"))
root = ET.fromstring(gzip.decompress(catalog.read_bytes()))
c = next(c for c in root.iter("component") if c.findtext("id") == sys.argv[2])
lang = "{http://www.w3.org/XML/1998/namespace}lang"
names = {e.get(lang, "en"): e.text for e in c.findall("name")}
sums = {e.get(lang, "en"): e.text for e in c.findall("summary")}
shots = c.findall("screenshots/screenshot")
icons = [f"{i.get('type')} {i.get('width', '')}{'x' if i.get('width') else ''}{i.get('height', '')}".strip()
         for i in c.findall("icon")]
print(f"name: {names.get('en')} ({len(names)} languages: {', '.join(sorted(names))})")
for code in ("de", "ja", "ar"):
    print(f"  {code}: {names.get(code)} - {sums.get(code)}")
print(f"summary: {sums.get('en')} ({len(sums)} languages)")
print(f"licence: {c.findtext('project_license')}; content rating: {c.find('content_rating').get('type')}"
      f" ({len(c.findall('content_rating/content_attribute'))} attributes: none apply)")
print(f"icons: {', '.join(icons)}")
print(f"screenshots: {len(shots)}: " + "; ".join(s.findtext("caption") or "" for s in shots))
def day(r):
    if r.get("date"):
        return r.get("date")
    return datetime.datetime.fromtimestamp(int(r.get("timestamp", "0")), datetime.timezone.utc).date().isoformat()
print(f"releases: {', '.join(r.get('version') + ' (' + day(r) + ')' for r in c.iter('release'))}")
print(f"categories: {', '.join(e.text for e in c.iter('category'))}")
if len(names) < 21 or len(sums) < 21 or not shots or not icons:
    sys.exit("the catalog lacks names, summaries, screenshots or icons")
EOF
  grep -E '^ *(E|W):|error|warning' "$work/compose.txt" | grep -v 'screenshot.*(no-net|network)' || true
}
check "appstreamcli compose: what a software centre shows" software_centre
sed 's/^/     /' "$work/check.txt"

# Which of the packages' paths were on the machine before, so that purging can be checked to
# take away exactly what installing brought.
for deb in "${debs[@]}"; do dpkg-deb -c "$deb"; done | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' |
  grep -v '^/$' | sort -u >"$work/paths.txt"
while read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/paths.txt" >"$work/before.txt"

if ! "${apt[@]}" install -y -qq "${debs[@]}" >"$work/apt.txt" 2>&1; then
  echo "   FAILED: apt-get install ./$(basename "$program_deb") ./$(basename "$data_deb")" >&2
  sed 's/^/     /' "$work/apt.txt" >&2
  exit 1
fi
check "desktop-file-validate" desktop-file-validate /usr/share/applications/$app.desktop
check "appstreamcli validate" appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml
for size in 16 48 256 512; do
  check "icon ${size}x$size" test -s /usr/share/icons/hicolor/${size}x$size/apps/$app.png
done
check "workshop --version" /usr/games/workshop --version
# Debian 12's C start files carry no control-flow marks, so no program built on it has them (the
# game's own code is compiled with -fcf-protection): that one check is left to newer systems.
check "hardening-check /usr/games/workshop" hardening-check --nocfprotection /usr/games/workshop
check "man 6 workshop" test "$(man -w 6 workshop)" = /usr/share/man/man6/workshop.6.gz
docs_there() {
  local p
  for p in "${packages[@]}"; do
    test -s "/usr/share/doc/$p/copyright" && gzip -t "/usr/share/doc/$p/changelog.gz" || return 1
  done
}
check "copyright and changelog.gz of both packages" docs_there
# The asset kit's caches (.assetgen-recipes.json, the packs' spoken lines kept to build them
# again) stay in the build folder, and the fonts are Debian's.
no_kit_caches() { ! dpkg -L "${packages[@]}" | grep '/\.'; }
check "no asset kit caches in the packages" no_kit_caches
no_font_copies() { ! dpkg -L "${packages[@]}" | grep -iE '\.(ttf|ttc|otf)$'; }
check "no font files of their own" no_font_copies
# What a desktop's menu runs and shows for the entry is there.
entry_resolves() {
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/$app.desktop)
  icon=$(sed -n 's/^Icon=//p' /usr/share/applications/$app.desktop)
  [ "$exec" = /usr/games/workshop ] && test -x "$exec" &&
    test -s "/usr/share/icons/hicolor/48x48/apps/$icon.png"
}
check "the desktop entry's program and icon are installed" entry_resolves

# The installed program as the desktop entry starts it, from the folder a desktop starts it in,
# with a fresh home.
mkdir -p "$work/home"
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/home/data" SESSION_LOG="$work/game.log" \
  LIBGL_ALWAYS_SOFTWARE=1 timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" \
  bash "$root/tests/app/desktop_session.sh" --wm /usr/games/workshop) >"$work/session.txt" 2>&1 || true
session_ok() {
  grep -q '^window ' "$work/session.txt" && grep -q '^exit 0$' "$work/session.txt" &&
    grep -q 'game data in /usr/share/games/workshop/data$' "$work/game.log" &&
    grep -q '^icon 128x128$' "$work/session.txt"
}
check "the installed game opens its window with its icon, finds its data and closes" session_ok
if ! session_ok; then
  sed 's/^/     /' "$work/session.txt" >&2
  tail -n 20 "$work/game.log" | sed 's/^/     /' >&2
fi
fonts_from_debian() {
  grep -q 'font fonts/NotoSans-Bold.ttf from /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf' \
    "$work/game.log" && ! grep -E 'font .*(missing|unreadable|draws no letters)' "$work/game.log"
}
check "it writes with Debian's Noto fonts" fonts_from_debian

"${apt[@]}" remove -y -qq "${packages[@]}" >"$work/apt.txt" 2>&1 || sed 's/^/     /' "$work/apt.txt" >&2
check "apt-get remove takes the program away" test ! -e /usr/games/workshop
check "and its data" test ! -e /usr/share/games/workshop
# A package without configuration files is gone from dpkg once removed; one that kept some is
# purged.
kept=()
for p in "${packages[@]}"; do dpkg-query -W -f='${Status}' "$p" >/dev/null 2>&1 && kept+=("$p"); done
if [ ${#kept[@]} -gt 0 ]; then
  "${apt[@]}" purge -y -qq "${kept[@]}" >"$work/apt.txt" 2>&1 || sed 's/^/     /' "$work/apt.txt" >&2
fi
purged() {
  local p
  for p in "${packages[@]}"; do
    if dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -qv 'not-installed'; then
      echo "$p is still known to dpkg: $(dpkg-query -W -f='${Status}' "$p")"
      return 1
    fi
  done
  # Every path the packages brought is gone again; folders that were there before may stay.
  ! comm -23 "$work/paths.txt" "$work/before.txt" | while read -r path; do
    [ -e "$path" ] && echo "left behind: $path"
  done | grep .
}
check "removed and purged, nothing of them is left behind" purged
exit "$failed"
