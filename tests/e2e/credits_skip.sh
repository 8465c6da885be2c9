#!/usr/bin/env bash
# The fixture credits run headless: the crawl moves back while nothing is pressed, and
# Enter at frame 120 goes back to the main menu.
set -euo pipefail
source "$(dirname "$0")/lib/screen_fixtures.sh"
fixture_scene CreditsCrawl Credits
marker_scene MainMenu MainMenuMarker
printf '120 key down 0x0D\n121 key up 0x0D\n' >"$work/enter.txt"
run_game Credits --frames 125 --input enter.txt --dump 119:crawl.scn --dump 125:after.scn
zindex=$(awk '/^GameObject /{o=$2} o=="credits" && /^ZIndex /{print $2; exit}' "$work/crawl.scn")
# About 8000 a second from -380000: near -364000 after two seconds.
[ "$zindex" -gt -366000 ] && [ "$zindex" -lt -362000 ] || { echo "the crawl is at ZIndex $zindex"; exit 1; }
holds "$work/after.scn" MainMenuMarker || { echo "Enter did not leave the credits"; exit 1; }
echo "credits_skip: ok"
