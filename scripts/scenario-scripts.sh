# Sourced by the scripts that play tests/scenarios outside the test suite; needs $scenarios set to that
# folder. A scenario's header lines name what it is played with (see tests/scenarios/scenarios_test.cpp).

# header FILE TAG: the value of FILE's "# TAG: VALUE" header line, if any.
header() { sed -n "/^#/!q; s/^# $2: *//p" "$1" | head -1; }

# script_of FILE OUT: the script to play for FILE into OUT; with "# begins-with: NAME", NAME's commands
# first.
script_of() {
  local file=$1 out=$2 first
  first=$(header "$file" begins-with)
  if [[ -z $first ]]; then cp "$file" "$out"; else cat "$scenarios/$first.txt" - "$file" <<< "" > "$out"; fi
}
