#!/usr/bin/env bash
# The fixture splash (fade in by 0.02 a frame, its clip played once, fade out) run
# headless: half faded in at frame 25, fully shown at frame 80, then its button loads
# the main menu.
set -euo pipefail
source "$(dirname "$0")/lib/screen_fixtures.sh"
fixture_scene SplashFade Splash
marker_scene MainMenu MainMenuMarker
run_game Splash --frames 260 --dump 25:fading.scn --dump 80:shown.scn --dump 260:after.scn
alpha_of_logo() {
  awk '/^GameObject /{o=$2} o=="SplashLogo" && /^Alpha /{print $2; exit}' "$work/$1"
}
[ "$(alpha_of_logo fading.scn)" = "0.5" ] || { echo "frame 25: logo Alpha $(alpha_of_logo fading.scn)"; exit 1; }
[ "$(alpha_of_logo shown.scn)" = "1" ] || { echo "frame 80: logo Alpha $(alpha_of_logo shown.scn)"; exit 1; }
holds "$work/after.scn" MainMenuMarker || { echo "the splash did not move on:"; grep '^GameObject' "$work/after.scn"; exit 1; }
echo "splash_screen: ok"
