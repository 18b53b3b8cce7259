#!/usr/bin/env bash
# Formats every C++ file git tracks with the project's .clang-format (Debian's clang-format).
#   scripts/format.sh          rewrites the files in place
#   scripts/format.sh --check  changes nothing; lists the files that differ and exits 1 if any does
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-fix}
case "$mode" in fix|--check) ;; *) echo "format.sh: unknown option '$mode' (none or --check)" >&2; exit 2 ;; esac
command -v clang-format >/dev/null || { echo "format.sh: clang-format is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "$mode" == fix ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc 2>/dev/null || echo 2)" clang-format -i
  exit 0
fi
differ=()
for f in "${files[@]}"; do
  clang-format "$f" | cmp -s - "$f" || differ+=("$f")
done
if [[ ${#differ[@]} -gt 0 ]]; then
  printf 'format.sh: %s differs from .clang-format\n' "${differ[@]}"
  echo "format.sh: ${#differ[@]} of ${#files[@]} files differ; run scripts/format.sh" >&2
  exit 1
fi
echo "format.sh: all ${#files[@]} files follow .clang-format"
