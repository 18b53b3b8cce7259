#!/usr/bin/env bash
# The memory benchmark: the whole game chain (the fire loop, the police loop, the pony, the ocean
# cleaning, the fire blow and the man rescue, each after the last in one data folder, as a child who
# closes the game and opens it again) and the stadium rescue from a fresh install, headless at each
# size asked for (default 1280x720 and 2400x1080).
# For each run: the peak memory as /usr/bin/time -v measures it, user and system time and wall time;
# then, played again with --scene-report, each scene's peak and resident memory and its worst frame
# entering it.
#   bench/scripts/memory_chain.sh [BUILD_DIR [WxH...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1280x720 2400x1080)
game=$build/app/rescue-squad
[[ -x $game ]] || { echo "memory_chain: build the game first ($game)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "memory_chain: needs /usr/bin/time (the Debian package time)" >&2; exit 1; }
scenarios=$root/tests/scenarios
chain=(fire_truck_loop police_loop boat_pony_rescue boat_ocean_cleaning heli_fire_blow heli_man_rescue)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0 ALSOFT_DRIVERS=null

# shellcheck source=scripts/scenario-scripts.sh
source "$root/scripts/scenario-scripts.sh"
# play NAME DATA SIZE [OPTIONS...]: the scenario's output in $work/out.txt, /usr/bin/time's in time.txt.
play() {
  local file=$scenarios/$1.txt data=$2 size=$3
  shift 3
  script_of "$file" "$work/play.txt"
  # shellcheck disable=SC2046  # the header's options are words
  (cd "$work" && /usr/bin/time -v -o time.txt "$game" --headless --data-dir "$data" --script play.txt \
     --size "$size" $(header "$file" args) "$@" > out.txt 2>&1) || echo "memory_chain: $1 failed at $size"
}
for size in "${sizes[@]}"; do
  echo "== $size: /usr/bin/time -v"
  for pass in time scenes; do
    rm -rf "$work/chain" "$work/stadium"
    for name in "${chain[@]}" stadium_rescue; do
      data=$work/chain
      [[ $name == stadium_rescue ]] && data=$work/stadium
      if [[ $pass == time ]]; then
        play "$name" "$data" "$size"
        awk -v n="$name" '/Maximum resident/ {m = $6} /User time/ {u = $4} /System time/ {s = $4}
          /Elapsed/ {e = $8} END {printf "%-20s peak %6.1f MiB  user %5.2f s  system %5.2f s  wall %s\n", n, m / 1024, u, s, e}' \
          "$work/time.txt"
      else
        play "$name" "$data" "$size" --scene-report
        echo "-- $name"
        grep -E '^(scene [0-9]+|run):' "$work/out.txt" || true
      fi
    done
    [[ $pass == time ]] && echo "== $size: per scene"
  done
done
