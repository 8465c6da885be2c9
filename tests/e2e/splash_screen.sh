#!/usr/bin/env bash
# The fixture splash (fade in by 0.02 a frame, its clip played once, fade out) run
# headless: half faded in at frame 25, fully shown at frame 80, then its button loads
# the main menu.
set -euo pipefail
exe="$1"
root="${2:-$(pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
# The clip's length comes from the sprite-sheet description.
ln -s "$root/Assets/Textures" "$work/Assets/Textures"
cp "$root/tests/fixtures/scenes/SplashFade.scn" "$work/Assets/Scenes/Splash.scn"
printf '\nGameObject MainMenuMarker\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0' \
  >"$work/Assets/Scenes/MainMenu.scn"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --unpaced --fixed-dt 0.0166667 --frames 260 --start Splash \
  --dump 25:fading.scn --dump 80:shown.scn --dump 260:after.scn)
alpha_of_logo() {
  awk '/^GameObject /{o=$2} o=="SplashLogo" && /^Alpha /{print $2; exit}' "$1"
}
[ "$(alpha_of_logo "$work/fading.scn")" = "0.5" ] || { echo "frame 25: logo Alpha $(alpha_of_logo "$work/fading.scn")"; exit 1; }
[ "$(alpha_of_logo "$work/shown.scn")" = "1" ] || { echo "frame 80: logo Alpha $(alpha_of_logo "$work/shown.scn")"; exit 1; }
grep -q '^GameObject MainMenuMarker$' "$work/after.scn" || { echo "the splash did not move on:"; grep '^GameObject' "$work/after.scn"; exit 1; }
echo "splash_screen: ok"
