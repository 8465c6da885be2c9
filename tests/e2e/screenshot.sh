#!/usr/bin/env bash
# --screenshot writes the rendered frame as PNG on a headless run (offscreen OpenGL), for
# every frame asked for; without OpenGL (SDL's dummy driver) the game still runs all its
# frames, says why there is no picture, and exits 0.
set -euo pipefail
exe="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  "$exe" --headless --frames 4 --unpaced --screenshot 2:"$out/a.png" --screenshot 4:"$out/b.png" window w400 h240
for f in a b; do
  test -s "$out/$f.png"
  size="$(identify -format '%wx%h' "$out/$f.png")"
  [ "$size" = "400x240" ] || { echo "screenshot $f is $size, not 400x240"; exit 1; }
done

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --frames 30 --unpaced --screenshot 3:"$out/c.png" 2>"$out/err.txt"
test ! -e "$out/c.png"
grep -q "no screenshot" "$out/err.txt"
if grep -q "^Error" "$out/err.txt"; then
  echo "the dummy-driver run reported an error:"; cat "$out/err.txt"; exit 1
fi
echo ok
