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

# shellcheck source=SCRIPTDIR/../deps.sh
source "$here/../deps.sh"
ensure_packages "${SOUND_PACKAGES[@]}"

# Debian's interpreter, which is the one that sees python3-numpy.
python=/usr/bin/python3
mkdir -p "$out"
exec "$python" "$here/build.py" "$out" "${names[@]}"
