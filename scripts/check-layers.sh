#!/usr/bin/env bash
# Holds the folders to their layers: engine below game below app, and inside game/ each folder includes
# only the folders listed for it below. Prints each include that breaks a rule; exit 1 if any does.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder of game/ -> the other folders of game/ it may include.
declare -A allowed=(
  [core]=""
  [scenes]="core"
  [driving]="core scenes"
  [menus]="core scenes"
  [workshop]="core scenes"
  [fire]="core scenes driving"
  [police]="core scenes driving"
  [heli]="core scenes driving"
  [boat]="core scenes driving"
  # The stadium rescue is played by the fire truck's director over its mission's pieces and the
  # helicopter missions' sets: it sits above those two missions.
  [stadium]="core scenes driving fire heli"
)

bad=0
report() { echo "check-layers: $1"; bad=1; }

while IFS=: read -r file line text; do
  report "$file:$line includes a higher layer: $text"
done < <(grep -rnE '#include "(game|app)/' engine --include='*.h' --include='*.cpp' || true)
while IFS=: read -r file line text; do
  report "$file:$line includes app/: $text"
done < <(grep -rnE '#include "app/' game --include='*.h' --include='*.cpp' || true)

for dir in game/*/; do
  folder=$(basename "$dir")
  if [[ ! -v allowed[$folder] ]]; then
    report "game/$folder has no entry in scripts/check-layers.sh: say which folders it may include"
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's|.*#include "game/([a-z_]+)/.*|\1|' <<<"$text")
    [[ "$target" == "$folder" ]] && continue
    [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
    report "$file:$line: game/$folder may not include game/$target: $text"
  done < <(grep -rnE '#include "game/[a-z_]+/' "$dir" --include='*.h' --include='*.cpp' || true)
done

[[ $bad -eq 0 ]] && echo "check-layers: every include keeps to its layer"
exit $bad
