#!/usr/bin/env bash
# Installs SVOX Pico (pico2wave and its language data: Debian's non-free libttspico-utils,
# libttspico0 and libttspico-data), which speaks the voice lines. The system's APT sources are left as
# they are, often `main` only: a private APT configuration in a cache folder outside the repository names
# the archive the system already uses with the `main non-free` components and keeps its own lists and
# package cache there. A second run with pico2wave present changes nothing. Needs root (or sudo), like
# install-deps.sh, which calls it.
#   RS_CACHE_DIR=DIR   the cache (default ${XDG_CACHE_HOME:-$HOME/.cache}/rescue-squad)
set -euo pipefail

packages=(libttspico-utils libttspico-data)
say() { echo "install-pico: $*" >&2; }

if command -v pico2wave >/dev/null 2>&1 && [[ -d /usr/share/pico/lang ]]; then
  say "pico2wave is present"
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
  run=(sudo)
else
  say "pico2wave is missing; installing ${packages[*]} needs root or sudo" >&2
  exit 1
fi

# The archive the system already uses: the first deb source for this release's own suite, in the
# one-line or the deb822 format. Its URI and keyring are reused.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $codename ]] || { say "cannot tell the Debian release from /etc/os-release"; exit 1; }
uri="" keyring=""
signedBy='signed-by=([^] ]+)'
shopt -s nullglob
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $f && -z $uri ]] || continue
  while read -r type rest; do
    [[ $type == deb && -z $uri ]] || continue
    opts=""
    if [[ $rest == \[* ]]; then opts=${rest%%]*}; rest=${rest#*] }; fi
    read -r u suite _ <<<"$rest"
    if [[ $suite == "$codename" ]]; then
      uri=$u
      if [[ $opts =~ $signedBy ]]; then keyring=${BASH_REMATCH[1]}; fi
    fi
  done <"$f"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -z $uri ]] || break
  found=$(awk -v want="$codename" '
    function done_() { if (t && ok && u != "") { print u "\t" k; exit } t = 0; ok = 0; u = ""; k = "" }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { done_(); next }
    tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") t = 1 }
    tolower($1) == "uris:" { u = $2 }
    tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == want) ok = 1 }
    tolower($1) == "signed-by:" { k = $2 }
    END { done_() }' "$f")
  if [[ -n $found ]]; then IFS=$'\t' read -r uri keyring <<<"$found"; fi
done
[[ -n $uri ]] || { say "no APT source for Debian $codename found under /etc/apt"; exit 1; }
[[ -n $keyring && -f $keyring ]] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg

cache=${RS_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/rescue-squad}/apt
mkdir -p "$cache"/{lists/partial,archives/partial,sources.list.d}
echo "deb [signed-by=$keyring] $uri $codename main non-free" >"$cache/sources.list"
cat >"$cache/apt.conf" <<EOF
Dir::Etc::sourcelist "$cache/sources.list";
Dir::Etc::sourceparts "$cache/sources.list.d";
Dir::State::lists "$cache/lists";
Dir::Cache "$cache";
Dir::Cache::archives "$cache/archives";
APT::Sandbox::User "root";
EOF

say "installing ${packages[*]} from $codename non-free (private APT configuration in $cache)"
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" env APT_CONFIG="$cache/apt.conf" apt-get update -qq
"${run[@]}" env APT_CONFIG="$cache/apt.conf" apt-get install -y -qq --no-install-recommends "${packages[@]}"
command -v pico2wave >/dev/null 2>&1 || { say "pico2wave is still missing after the install"; exit 1; }
