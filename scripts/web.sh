#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly) into build-web/, with build-web/index.html as its page.
#   scripts/web.sh            installs what is missing, builds the libraries once, builds the game
#   scripts/web.sh --serve    serves build-web/ on 127.0.0.1 and prints the address (PORT=8000 by default)
#   scripts/web.sh --deps     only the libraries
#
# The libraries (SDL2, Box2D, FreeType, SDL2_image, SDL2_ttf, zlib, libpng, libogg, libvorbis) are Debian's own source packages, fetched
# with apt-get source through a private APT configuration and built with emcmake into a cache outside the
# repository (RS_WEB_CACHE, default ${XDG_CACHE_HOME:-$HOME/.cache}/rescue-squad-web); the system's APT
# sources are never changed. Emscripten's own SDL2 port is not used: it downloads SDL's sources.
# OpenAL is emscripten's own (-lopenal); tweeny is header-only and comes from Debian's libtweeny-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${RS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rescue-squad-web}
prefix=$cache/prefix
jobs=${RS_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Emscripten's tools run on node and need Debian's acorn, which another node on PATH does not see.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

say() { echo "web: $*"; }

serve() {
  local port=${PORT:-8000}
  [[ -f build-web/index.html ]] || { echo "web: build-web/index.html is missing: run scripts/web.sh first" >&2; exit 1; }
  say "serving build-web/ at http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
}

mode=build
case "${1:-}" in
  "") ;;
  --serve) serve ;;
  --deps) mode=deps ;;
  -h|--help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  *) echo "web: unknown option '$1' (--serve, --deps or none)" >&2; exit 2 ;;
esac

scripts/install-deps.sh web

# Debian's emscripten keeps its prebuilt system libraries in a root-owned cache; another user works on a
# copy of it.
if [[ ! -w /usr/share/emscripten/cache ]]; then
  export EM_CACHE=$cache/emscripten-cache
  [[ -d $EM_CACHE ]] || cp -a /usr/share/emscripten/cache "$EM_CACHE"
fi

# --- the dependencies' Debian sources, through a private APT configuration --------------------------------
apt_dir=$cache/apt
apt_env() {
  mkdir -p "$apt_dir"/{lists/partial,archives/partial,sources.list.d,preferences.d}
  # deb-src lines for the repositories the system already uses, read from APT itself.
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' | sort -u |
    while read -r uri release component; do echo "deb-src $uri $release $component"; done >"$apt_dir/sources.list.new"
  [[ -s $apt_dir/sources.list.new ]] || { echo "web: APT lists no repositories to fetch sources from" >&2; exit 1; }
  mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
  local sandbox=""
  [[ $(id -u) -eq 0 ]] && sandbox='APT::Sandbox::User "root";'
  cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::Etc::Preferences "$apt_dir/preferences";
Dir::Etc::PreferencesParts "$apt_dir/preferences.d";
Dir::State "$apt_dir";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir";
Dir::Cache::Archives "$apt_dir/archives";
$sandbox
EOF
  export APT_CONFIG=$apt_dir/apt.conf
}
apt_ready=0
fetch_source() {  # fetch_source PACKAGE: unpacks Debian's source package into $cache/src/PACKAGE-VERSION
  local pkg=$1
  if [[ $apt_ready == 0 ]]; then
    apt_env
    say "reading the source lists (private APT configuration in $apt_dir)"
    apt-get update -qq
    apt_ready=1
  fi
  mkdir -p "$cache/src"
  (cd "$cache/src" && apt-get source -qq "$pkg" >/dev/null)
}
source_dir() {  # source_dir PACKAGE: the unpacked folder, newest version first
  local pkg=$1 d
  for d in $(ls -d "$cache/src/$pkg"-[0-9]*/ 2>/dev/null | sort -rV); do echo "${d%/}"; return; done
}

# One line per library: the Debian source package, then its CMake options (SDL2_image reads only PNG,
# through its stb backend), or --plain-c and build_plain_c's arguments. A library needs only a line here
# (in build order) to be fetched, built and found; the game's CMake looks for it in $prefix.
sdl="-DSDL2_DIR=$prefix/lib/cmake/SDL2"
# zlib is linked once: FreeType uses it too (its own copy of zlib would clash with it at the game's link).
zlib="-DZLIB_LIBRARY=$prefix/lib/libz.a -DZLIB_INCLUDE_DIR=$prefix/include"
# libogg's CMake measures its integer types by reading the compiled test, which emscripten's output
# defeats: WebAssembly's sizes are given.
ogg_sizes=$(for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  printf -- '-DHAVE_%s_SIZE=TRUE -D%s_SIZE=%s ' "${t%:*}" "${t%:*}" "${t#*:}"; done)
deps=(
  "libsdl2       -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF"
  "box2d         -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
  "zlib          --plain-c z -DHAVE_UNISTD_H -DHAVE_STDARG_H zlib.h zconf.h.in:zconf.h"
  "freetype      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON $zlib"
  "libsdl2-image $sdl -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF $(for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do printf -- '-DSDL2IMAGE_%s=OFF ' $f; done)"
  "libsdl2-ttf   $sdl -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -Dfreetype_DIR=$prefix/lib/cmake/freetype"
  "libpng1.6     -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF $zlib -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON"
  "libogg        -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF $ogg_sizes"
  "libvorbis     -DOgg_DIR=$prefix/lib/cmake/Ogg -DBUILD_TESTING=OFF"
)

# build_plain_c SOURCE LIB [-DNAME]... HEADER[:NAME]...: every C file at the top of SOURCE compiled with
# emcc (and the -D definitions) into $prefix/lib/libLIB.a, and the headers installed (as NAME where
# given). For zlib, whose CMake build wants the Windows resource file Debian's source leaves out.
build_plain_c() {
  local src=$1 lib=$2 build=$cache/build/$(basename "$1") f defs=(); shift 2
  rm -rf "$build" && mkdir -p "$build" "$prefix/lib" "$prefix/include"
  for f in "$@"; do
    if [[ $f == -D* ]]; then defs+=("$f"); else cp "$src/${f%%:*}" "$prefix/include/${f##*:}"; fi
  done
  for f in "$src"/*.c; do
    emcc -O2 "${defs[@]}" -I"$prefix/include" -c "$f" -o "$build/$(basename "${f%.c}").o" || return 1
  done
  emar rcs "$prefix/lib/lib$lib.a" "$build"/*.o
}

build_dep() {  # build_dep PACKAGE OPTIONS...
  local pkg=$1; shift
  local src stamp opts="$*"
  src=$(source_dir "$pkg")
  if [[ -z $src ]]; then
    say "fetching the Debian source of $pkg"
    fetch_source "$pkg"
    src=$(source_dir "$pkg")
    [[ -n $src ]] || { echo "web: apt-get source $pkg gave no folder in $cache/src" >&2; exit 1; }
  fi
  stamp=$prefix/built/$(basename "$src")
  if [[ -f $stamp && $(cat "$stamp") == "$opts" ]]; then return; fi
  say "building $(basename "$src") with emscripten (-j$jobs)"
  local start=$SECONDS
  rm -rf "$cache/build/$pkg" && mkdir -p "$cache/build"
  if [[ ${1:-} == --plain-c ]]; then
    shift
    build_plain_c "$src" "$@" >"$cache/build/$pkg.log" 2>&1 ||
      { tail -30 "$cache/build/$pkg.log" >&2; echo "web: building $pkg failed (log: $cache/build/$pkg.log)" >&2; exit 1; }
    mkdir -p "$prefix/built"
    echo "$opts" >"$stamp"
    say "built $(basename "$src") in $((SECONDS - start)) s"
    return
  fi
  emcmake cmake -S "$src" -B "$cache/build/$pkg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF $opts >"$cache/build/$pkg.log" 2>&1 ||
    { tail -30 "$cache/build/$pkg.log" >&2; echo "web: configuring $pkg failed (log: $cache/build/$pkg.log)" >&2; exit 1; }
  cmake --build "$cache/build/$pkg" -j "$jobs" >>"$cache/build/$pkg.log" 2>&1 &&
    cmake --install "$cache/build/$pkg" >>"$cache/build/$pkg.log" 2>&1 ||
    { tail -30 "$cache/build/$pkg.log" >&2; echo "web: building $pkg failed (log: $cache/build/$pkg.log)" >&2; exit 1; }
  mkdir -p "$prefix/built"
  echo "$opts" >"$stamp"
  say "built $(basename "$src") in $((SECONDS - start)) s"
}

mkdir -p "$prefix/include"
for line in "${deps[@]}"; do
  # shellcheck disable=SC2086
  build_dep $line
done
# tweeny is only headers: Debian's copy, where the emscripten build looks for headers.
rm -rf "$prefix/include/tweeny" && cp -r /usr/include/tweeny "$prefix/include/tweeny"
[[ $mode == deps ]] && { say "libraries ready in $prefix"; exit 0; }

# --- the game -------------------------------------------------------------------------------------------
# The assets are made by the desktop build's tools (they run on this machine, not in the browser).
say "making the assets with the desktop build"
scripts/install-deps.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target assets scene_pictures

say "building the game with emscripten into build-web/"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DRS_BUILD_TESTS=OFF -DRS_BUILD_BENCH=OFF \
  -DRS_WEB_PREFIX="$prefix" -DRS_WEB_ASSETS="$root/build/assets" >/dev/null
cmake --build build-web -j "$jobs"
say "built build-web/index.html: scripts/web.sh --serve serves it"
