#!/usr/bin/env bash
# A headless run needs no display and no sound device, runs its frames and exits 0.
set -euo pipefail
exe="$1"
start=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER \
  "$exe" --headless --frames 120 --fixed-dt 0.0166667 --unpaced
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "headless 120 frames: ${elapsed_ms} ms"
# Also with SDL's dummy video driver, which has no OpenGL at all.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --frames 30 --unpaced
