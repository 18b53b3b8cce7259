#!/usr/bin/env bash
# Installs the Debian packages that building, playing, testing and the real-window check need.
# Only missing packages are installed; a second run changes nothing. The voices' SVOX Pico comes from
# Debian's non-free component, which install-pico.sh fetches without touching the system's APT sources.
#   scripts/install-deps.sh        the desktop build
#   scripts/install-deps.sh web    the desktop build and the browser build (scripts/web.sh)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
  libbox2d-dev libopenal-dev libtweeny-dev
  libvorbis-dev librsvg2-bin optipng vorbis-tools fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick clang-format
)
case "${1:-}" in
  "") ;;
  # emscripten compiles; dpkg-dev unpacks the dependencies' Debian sources; chromium runs the browser test.
  web) packages+=(emscripten dpkg-dev chromium) ;;
  *) echo "install-deps: unknown group '$1' (none, or web)" >&2; exit 2 ;;
esac
# The browser test's driver comes from npm; any Node.js with npm will do, Debian's when none is there.
if [[ "${1:-}" == web ]] && ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

pico=$(dirname "$0")/install-pico.sh

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#packages[@]} packages are present"
  exec "$pico"
fi

if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [[ -t 0 ]]; then
  run=(sudo)
else
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "install-deps: installing them needs root or sudo; run this script as root or install them yourself" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
"$pico"
