#!/usr/bin/env bash
# Regenerates every sound into a temporary folder and compares it with the
# committed Assets/Audio: byte for byte, and by decoded samples where the bytes
# differ. Exit 0 when every file reproduces.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
# Here, not only in build.sh, whose output is discarded below.
# shellcheck source=SCRIPTDIR/../deps.sh
source "$here/../deps.sh"
ensure_packages "${SOUND_PACKAGES[@]}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$here/build.sh" --out "$tmp/Audio" >/dev/null
exec /usr/bin/python3 "$here/compare.py" "$repo/Assets/Audio" "$tmp/Audio"
