#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, HarfBuzz, SDL2_ttf, SDL2_mixer,
# libunibreak) as static WebAssembly libraries from Debian's own source packages, into one prefix:
#   scripts/web-deps.sh [BUILD_DIR]      (default build-web; the prefix is BUILD_DIR/deps/prefix)
# The prefix is kept between runs: a finished library is not built again. Emscripten's own
# library "ports" would download sources from outside, so they are never used.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-web}")"
deps="$build/deps"
src="$deps/src"
prefix="$deps/prefix"
mkdir -p "$src" "$prefix"

# Debian's emcc needs Debian's JavaScript modules (acorn) on the node path.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

# Source lines for the same mirror and suites as the machine's package lines.
ensure_deb_src() {
  if apt-get source --download-only --print-uris libsdl2 >/dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/workshop-deb-src.sources
  echo "adding source package lines ($list)"
  local tmp
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$list" ] && continue
    grep -q 'debian.org' "$f" || continue
    sed -e 's/^Types: deb$/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | grep 'debian.org' | sed 's/^deb /deb-src /' \
      >/etc/apt/sources.list.d/workshop-deb-src.list.tmp || true
  fi
  "${as_root[@]}" install -m 0644 "$tmp" "$list"
  if [ -s /etc/apt/sources.list.d/workshop-deb-src.list.tmp ]; then
    "${as_root[@]}" mv /etc/apt/sources.list.d/workshop-deb-src.list.tmp /etc/apt/sources.list.d/workshop-deb-src.list
  else
    rm -f /etc/apt/sources.list.d/workshop-deb-src.list.tmp
  fi
  rm -f "$tmp"
  "${as_root[@]}" apt-get update -qq
}

# Unpacks Debian's original source tarball of PACKAGE into $src/NAME (once).
fetch() {
  local package="$1" name="$2"
  [ -d "$src/$name" ] && return
  ensure_deb_src
  local dl="$src/download-$package"
  mkdir -p "$dl"
  (cd "$dl" && apt-get source --download-only -qq "$package")
  local orig
  orig="$(ls "$dl"/*.orig.tar.* | grep -v '\.asc$' | head -1)"
  mkdir -p "$src/$name.tmp"
  tar -xf "$orig" -C "$src/$name.tmp" --strip-components=1
  mv "$src/$name.tmp" "$src/$name"
}

# Configures, builds and installs one library with emcmake (once: a stamp marks it done).
build_lib() {
  local name="$1"
  shift
  [ -f "$prefix/.done-$name" ] && return
  echo "building $name for the browser"
  rm -rf "$deps/build-$name"
  emcmake cmake -S "$src/$name" -B "$deps/build-$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/build-$name.log" 2>&1 ||
    { tail -30 "$deps/build-$name.log"; exit 1; }
  ninja -C "$deps/build-$name" -j"${WEB_DEPS_JOBS:-6}" install >>"$deps/build-$name.log" 2>&1 ||
    { tail -30 "$deps/build-$name.log"; exit 1; }
  touch "$prefix/.done-$name"
}

fetch libsdl2 sdl2
fetch freetype freetype
fetch harfbuzz harfbuzz
fetch libsdl2-ttf sdl2-ttf
fetch libsdl2-mixer sdl2-mixer
fetch libunibreak unibreak

build_lib sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
build_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
build_lib sdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
build_lib sdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_WAVE=ON
# libunibreak (line breaking by each language's rules) is a handful of C files: compiled directly.
if [ ! -f "$prefix/.done-unibreak" ]; then
  echo "building unibreak for the browser"
  rm -rf "$deps/build-unibreak" && mkdir -p "$deps/build-unibreak" "$prefix/lib" "$prefix/include"
  objs=()
  for c in linebreak linebreakdata linebreakdef wordbreak; do
    [ -f "$src/unibreak/src/$c.c" ] || continue
    emcc -O2 -c "$src/unibreak/src/$c.c" -I"$src/unibreak/src" -o "$deps/build-unibreak/$c.o"
    objs+=("$deps/build-unibreak/$c.o")
  done
  emar rcs "$prefix/lib/libunibreak.a" "${objs[@]}"
  cp "$src/unibreak/src/linebreak.h" "$src/unibreak/src/linebreakdef.h" "$prefix/include/"
  touch "$prefix/.done-unibreak"
fi
echo "browser libraries ready in $prefix"
