#!/usr/bin/env bash
# Installs the Debian 12 packages a set-up needs, only those missing:
#   install-deps.sh play   building the game and generating its data
#   install-deps.sh test   the above, and the tests, benchmarks, fuzzers and the package (default)
#   install-deps.sh bench  the test set and gnuplot for the benchmark plots
# apt-get runs as root (directly, or through sudo when this is run by another user).
set -euo pipefail

kind=${1:-test}
packages=(
  cmake ninja-build pkg-config g++
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libunibreak-dev libgl-dev libgl1-mesa-dri
  libstb-dev nlohmann-json3-dev
  libcairo2-dev libharfbuzz-dev libfreetype-dev espeak-ng vorbis-tools sox fonts-noto-core fonts-noto-cjk
  # the natural English voice of the voice lines
  festival festvox-us-slt-hts
)
case $kind in
  play) ;;
  test | bench)
    packages+=(
      clang clang-format libgtest-dev libgmock-dev libbenchmark-dev
      # the real window under a virtual display, driven by keys, with a window manager
      xvfb xauth xdotool openbox x11-utils
      # the Debian packages and their checks (lintian, hardening-check from devscripts, what a
      # software centre makes of them with appstreamcli compose, the manual page with man)
      dpkg-dev file desktop-file-utils appstream appstream-compose lintian devscripts man-db
      # the listener that checks the English voice lines are understood
      pocketsphinx pocketsphinx-en-us
    )
    [ "$kind" = bench ] && packages+=(gnuplot-nox)
    ;;
  *)
    echo "usage: scripts/install-deps.sh [play | test | bench]" >&2
    exit 2
    ;;
esac
if [ -n "${WORKSHOP_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$WORKSHOP_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "   all ${#packages[@]} packages for $kind are installed"
  exit 0
fi

echo "   installing ${#missing[@]} of the ${#packages[@]} packages for $kind: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    echo "these packages are missing and this is not root: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
# apt's and dpkg's own lines only when something goes wrong; another apt at work on the machine
# is waited for.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt=("${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600)
if ! { "${apt[@]}" update -qq && "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; } \
  >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
