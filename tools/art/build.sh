#!/bin/sh
# Regenerates every texture, TextureInfo.txt, ParticleInfo.txt and the
# review pictures in docs/art. Extra arguments go to build.py.
set -e
here=$(cd "$(dirname "$0")" && pwd)
# Debian's python3-cairo lives under the system interpreter.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$python" "$here/build.py" "$@"
