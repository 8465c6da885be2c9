#!/usr/bin/env bash
# The title menu played through the real game with recorded keys (headless, fixed
# step): Down moves the indicator to the second button; Shoot on the first button slides
# it away and its event loads another scene; Up wraps to the quit button, whose prompt
# replaces the menu; Yes on the prompt ends the game at once, with status 0.
set -euo pipefail
exe="$1"
root="${2:-$(pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
cp "$root/tests/fixtures/scenes/MenuTitle.scn" "$work/Assets/Scenes/MainMenu.scn"
cp "$root/tests/fixtures/scenes/MenuArrival.scn" "$work/Assets/Scenes/MenuArrival.scn"

# Keys by code: S 0x53 (player 1 down), W 0x57 (up), T 0x54 (shoot).
run() {  # frames recording dump-frame
  printf '%s\n' "$2" >"$work/rec.txt"
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$exe" --headless --unpaced --fixed-dt 0.0166667 --seed 3 --frames "$1" --start MainMenu \
    --input rec.txt --dump "$3":out.scn >"$work/log" 2>&1) || { echo "the game failed:"; cat "$work/log"; exit 1; }
}

# Prints the value of one key of one component of one object; a vector's part is named
# "Key.x".
value_of() {  # object component key
  awk -v obj="$1" -v comp="$2" -v key="$3" '
    BEGIN { split(key, k, "."); name = k[1]; part = k[2] }
    /^GameObject /{o = $2; c = ""; next}
    /^Component /{c = $2; v = ""; next}
    o != obj || c != comp {next}
    part == "" && $1 == name {print $2; exit}
    part != "" && $0 == name {v = 1; next}
    v && $1 == part {print $2; exit}' "$work/out.scn"
}
expect() {  # object component key expected tolerance
  local got
  got=$(value_of "$1" "$2" "$3")
  awk -v g="$got" -v e="$4" -v t="$5" 'BEGIN{if (g == "") exit 1; d = g - e; if (d < 0) d = -d; exit !(d <= t)}' ||
    { echo "$1 $2 $3 is '$got', expected $4 ± $5"; exit 1; }
}

# The menu reads input once its first 0.2 s of lock are spent (two menus spend it, so
# about 6 frames). Down at frame 20: the indicator stands left of "HowToPlayButton".
run 30 $'20 key down 0x53\n22 key up 0x53' 25
second_y=$(value_of HowToPlayButton UIComponent UIPosition.y)
expect MenuIndicator UIComponent UIPosition.y "$second_y" 0.00001
# Half the indicator's and the button's widths plus 0.02 to the left, give or take the bob.
expect MenuIndicator UIComponent UIPosition.x 0.10375 0.0051
expect PlayGameButton UIButton ShowUi 0 0

# Shoot on "PlayGameButton": 0.5 s of slide and fade, then "LoadLevelMenuArrival".
run 70 $'20 key down 0x54\n22 key up 0x54' 65
grep -q '^GameObject ArrivedFromMenu$' "$work/out.scn" || { echo "the button did not load MenuArrival"; exit 1; }
if grep -q '^GameObject MainMenu$' "$work/out.scn"; then echo "the title menu is still there"; exit 1; fi
# Frame 35, 15 frames into the slide: the button has moved 15 steps of 0.02 right and
# everything shows the time left, 0.5 - 16/60 s.
run 40 $'20 key down 0x54\n22 key up 0x54' 35
expect PlayGameButton UIComponent UIPosition.x 0.75 0.001
expect PlayGameButton GraphicsComponent Alpha 0.2333 0.001
expect MainMenu GraphicsComponent Alpha 0.2333 0.001

# Up from the first button wraps to "QuitGameButton"; Shoot shows the quit prompt.
run 80 $'20 key down 0x57\n21 key up 0x57\n40 key down 0x54\n41 key up 0x54' 75
expect QuitPrompt GraphicsComponent IsVisible 1 0
expect QuitNoButton GraphicsComponent IsVisible 1 0
expect QuitYesButton GraphicsComponent IsVisible 1 0
expect PlayGameButton GraphicsComponent IsVisible 0 0
expect MainMenu GraphicsComponent IsVisible 0 0
expect QuitGameButton UIComponent UIPosition.x 0.45 0.00001

# Then Down to "QuitYesButton" and Shoot: the game ends before the frame asked for.
rm -f "$work/out.scn"
run 400 $'20 key down 0x57\n21 key up 0x57\n40 key down 0x54\n41 key up 0x54\n90 key down 0x53\n91 key up 0x53\n110 key down 0x54\n111 key up 0x54' 300
[ ! -e "$work/out.scn" ] || { echo "the game was still running at frame 300 after Yes"; exit 1; }
echo "menu_navigation: ok"
