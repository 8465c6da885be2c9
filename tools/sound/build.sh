#!/usr/bin/env bash
# Regenerates every game sound into Assets/Audio (or the folder given with --out).
#   tools/sound/build.sh                 all sounds into Assets/Audio
#   tools/sound/build.sh --out DIR       all sounds into DIR
#   tools/sound/build.sh Jump MenuMusic  just those (while iterating)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
out="$repo/Assets/Audio"
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    -h|--help) sed -n '2,5p' "$0"; exit 0 ;;
    *) names+=("$1"); shift ;;
  esac
done

# The tools and the Debian packages they come from.
packages=(espeak-ng sox vorbis-tools python3 python3-numpy)
missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

# Debian's interpreter, which is the one that sees python3-numpy.
python=/usr/bin/python3
mkdir -p "$out"
exec "$python" "$here/build.py" "$out" "${names[@]}"
