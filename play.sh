#!/usr/bin/env bash
# Builds the game (Release, into build/) and starts it from the repository root.
# Extra arguments go to the game, e.g. ./play.sh window w1280 h720
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target courtclash -j"$(nproc)"
exec ./build/courtclash "$@"
