#!/usr/bin/env bash
# The fixture credits run headless: the crawl moves back while nothing is pressed, and
# Enter at frame 120 goes back to the main menu.
set -euo pipefail
exe="$1"
root="${2:-$(pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
cp "$root/tests/fixtures/scenes/CreditsCrawl.scn" "$work/Assets/Scenes/Credits.scn"
printf '\nGameObject MainMenuMarker\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0' \
  >"$work/Assets/Scenes/MainMenu.scn"
printf '120 key down 0x0D\n121 key up 0x0D\n' >"$work/enter.txt"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --unpaced --fixed-dt 0.0166667 --frames 125 --start Credits --input enter.txt \
  --dump 119:crawl.scn --dump 125:after.scn)
zindex=$(awk '/^GameObject /{o=$2} o=="credits" && /^ZIndex /{print $2; exit}' "$work/crawl.scn")
# About 8000 a second from -380000: near -364000 after two seconds.
[ "$zindex" -gt -366000 ] && [ "$zindex" -lt -362000 ] || { echo "the crawl is at ZIndex $zindex"; exit 1; }
grep -q '^GameObject MainMenuMarker$' "$work/after.scn" || { echo "Enter did not leave the credits"; exit 1; }
echo "credits_skip: ok"
