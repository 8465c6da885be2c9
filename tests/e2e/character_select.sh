#!/usr/bin/env bash
# The game run headless from the fixture character-select screen with recorded input:
# player 1 (keyboard) steps to the second character and readies, player 2 (pad 1)
# readies with A, the camera pans down to the levels, player 2 steps to the second level
# and starts it. The dumps show the picks on the screen, then that level's
# "LevelBehaviour". Escape leaves to the main menu.
set -euo pipefail
source "$(dirname "$0")/lib/screen_fixtures.sh"
fixture_scene CharacterSelect CharacterScreen
marker_scene ArenaOne LevelBehaviour ArenaOneMarker
marker_scene ArenaTwo LevelBehaviour ArenaTwoMarker
marker_scene MainMenu MainMenuMarker
printf 'ArenaOne\nArenaTwo\n' >"$work/Assets/Scenes/.play"

cat >"$work/pick.txt" <<'EOF'
# pad 1 (player 2) plugged in, nothing pressed
2 pad 1 on 0x0000 0 0 0 0 0 0
# player 1: D (next character), then T (ready)
40 key down 0x44
41 key up 0x44
60 key down 0x54
61 key up 0x54
# player 2: A (ready); the camera pans down to the levels for a second
70 pad 1 on 0x1000 0 0 0 0 0 0
72 pad 1 on 0x0000 0 0 0 0 0 0
# player 2: d-pad left (the next level), then A (start it)
150 pad 1 on 0x0004 0 0 0 0 0 0
152 pad 1 on 0x0000 0 0 0 0 0 0
170 pad 1 on 0x1000 0 0 0 0 0 0
172 pad 1 on 0x0000 0 0 0 0 0 0
EOF
printf '30 key down 0x1B\n31 key up 0x1B\n' >"$work/escape.txt"

# Prints the value of KEY in COMPONENT of OBJECT ("Position.y" for a vector's part).
value_of() {
  awk -v obj="$2" -v comp="$3" -v key="$4" '
    /^GameObject /{o=$2; c=""; vec=""; next}
    /^Component /{c=$2; vec=""; next}
    o!=obj || c!=comp {next}
    NF==1 {vec=$1; next}
    vec!="" && ($1=="x" || $1=="y" || $1=="z" || $1=="w") {if (vec "." $1 == key) {print $2; exit}; next}
    $1==key {sub(/^[^ ]+ /, ""); print; exit}' "$1"
}
expect() {  # file object component key expected
  local got
  got=$(value_of "$1" "$2" "$3" "$4")
  [ "$got" = "$5" ] || { echo "$(basename "$1"): $2 $3 $4 is '$got', expected '$5'"; exit 1; }
}

run_game CharacterScreen --frames 175 --input pick.txt --dump 140:picked.scn --dump 175:level.scn
picked="$work/picked.scn"
expect "$picked" player1Ani GraphicsComponent Texture GrannyAni
expect "$picked" player1Ani GraphicsComponent ClipName walk
expect "$picked" player2Ani GraphicsComponent Texture AuntieAni
expect "$picked" P1Ready GraphicsComponent ClipName Standby
expect "$picked" P2Ready GraphicsComponent ClipName Standby
expect "$picked" P1Select1 GraphicsComponent ClipName Freeze
expect "$picked" P2Select1 GraphicsComponent ClipName Freeze
expect "$picked" Camera TarnCamera Position.y -18
expect "$picked" LevelText FontComponent IsVisible 1
expect "$picked" LevelText FontComponent Text ArenaOne
expect "$picked" LevelDisplay GraphicsComponent Texture Level_Abyss1

level="$work/level.scn"
holds "$level" LevelBehaviour || { echo "the level was not started:"; grep '^GameObject' "$level"; exit 1; }
holds "$level" ArenaTwoMarker || { echo "not the second level:"; grep '^GameObject' "$level"; exit 1; }
if grep -q '^Component CharacterScreen$' "$level"; then echo "the character screen is still there"; exit 1; fi

run_game CharacterScreen --frames 40 --input escape.txt --dump 40:menu.scn
holds "$work/menu.scn" MainMenuMarker || { echo "Escape did not leave to the main menu"; exit 1; }
echo "character_select: ok"
