#!/usr/bin/env bash
# Writes assets/art/drawn_sizes.txt: the largest size each picture is drawn at, found by playing every
# scenario of tests/scenarios (each after the ones it comes after, as the scenario test plays them) with
# every frame drawn at 1920 x 1080, plus 10 % for what moves between two frames (a pulse or a zoom seen
# at another frame rate).
# Several scenarios play at once (at most half the cores).
# The game decodes each picture at that size on its screen; run this after changing what scenes draw.
#   scripts/drawn-sizes.sh [BUILD_DIR [SCENARIO...]]   (default: build, every scenario)
# With SCENARIO names, only those are played and what they find is added to the file as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
only=("$@")
game=$build/app/rescue-squad
[[ -x $game ]] || { echo "drawn-sizes: build the game first ($game)" >&2; exit 1; }
scenarios=$root/tests/scenarios
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 ALSOFT_DRIVERS=null

# shellcheck source=scripts/scenario-scripts.sh
source "$root/scripts/scenario-scripts.sh"
# Plays one scenario in a data folder of its own, after the ones it comes after (those undrawn, so each
# script is drawn once over all), and keeps its drawn sizes.
play() {
  local name=$1 dir=$work/$1 chain=() at=$scenarios/$1.txt before
  mkdir -p "$dir"
  while before=$(header "$at" after) && [[ -n $before ]]; do
    at=$scenarios/$before.txt
    chain=("$at" "${chain[@]}")
  done
  for file in "${chain[@]}" "$scenarios/$name.txt"; do
    local draw=()
    [[ $file == "$scenarios/$name.txt" ]] && draw=(--size 1920x1080 --draw-every 1 --list-drawn-sizes "$dir/drawn.txt")
    script_of "$file" "$dir/play.txt"
    # shellcheck disable=SC2046  # the header's options are words
    (cd "$dir" && "$game" --headless --data-dir "$dir/data" --script play.txt $(header "$file" args) "${draw[@]}" \
      > /dev/null 2>&1) || echo "drawn-sizes: $(basename "$file" .txt) failed (before $name)" >&2
  done
}
export -f play header script_of
export game scenarios work
{
  if [[ ${#only[@]} -gt 0 ]]; then
    printf '%s\n' "${only[@]}"
  else
    ls "$scenarios"/*.txt | xargs -n1 basename | sed 's/\.txt$//' | while read -r n; do
      [[ -z $(header "$scenarios/$n.txt" expect-exit) ]] && echo "$n"
    done
  fi
} | xargs -P "$(( ($(nproc) + 1) / 2 ))" -I{} bash -c 'play {}'
found=$(cat "$work"/*/drawn.txt | awk '$1 == "drawn" { printf "drawn %s %.3f\n", $2, $3 * 1.1 }')
kept=""
[[ ${#only[@]} -gt 0 && -f $root/assets/art/drawn_sizes.txt ]] && kept=$(cat "$root/assets/art/drawn_sizes.txt")
printf '%s\n%s\n' "$kept" "$found" | awk '$1 == "drawn" { if (!($2 in m) || $3 > m[$2]) m[$2] = $3 }
  END { for (k in m) printf "drawn %s %.3f\n", k, m[k] }' | sort -k2 > "$root/assets/art/drawn_sizes.txt"
echo "drawn-sizes: $(wc -l < "$root/assets/art/drawn_sizes.txt") pictures in assets/art/drawn_sizes.txt"
