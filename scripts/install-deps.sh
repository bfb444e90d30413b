#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its asset kit and its tests need, only those missing.
# apt-get runs as root (directly, or through sudo when this is run by another user).
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++ clang clang-format
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libgl-dev libgl1-mesa-dri
  libstb-dev nlohmann-json3-dev
  libcairo2-dev libharfbuzz-dev libfreetype-dev espeak-ng vorbis-tools sox fonts-noto-core fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)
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
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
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
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
