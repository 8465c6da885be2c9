#!/usr/bin/env bash
# Regenerates every texture, TextureInfo.txt, ParticleInfo.txt and the
# review pictures in docs/art. Extra arguments go to build.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../deps.sh
source "$here/../deps.sh"
ensure_packages "${ART_PACKAGES[@]}"
# Debian's interpreter, which is the one that sees python3-cairo.
exec /usr/bin/python3 "$here/build.py" "$@"
