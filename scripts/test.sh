#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh            the default (optimised) build
#   scripts/test.sh asan       the address and undefined-behaviour sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
case "$preset" in default|asan|debug) ;; *) echo "test.sh: unknown build '$preset' (default, asan or debug)" >&2; exit 2 ;; esac

scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 ALSOFT_DRIVERS=null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
