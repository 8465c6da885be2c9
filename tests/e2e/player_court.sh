#!/usr/bin/env bash
# Two players on a small court (tests/fixtures/scenes/PlayerCourt.scn) played by the
# recording tests/fixtures/input/PlayerCourt.txt through the real game, headless with a
# fixed step: player 1 jumps, walks onto the ball, aims and throws it straight up while
# player 2 walks left. The dumped scenes show the jump's velocity, the held ball parked
# out of play, and the throw's ball position and velocity exactly.
set -euo pipefail
exe="$1"
root="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
cp "$root/tests/fixtures/scenes/PlayerCourt.scn" "$work/Assets/Scenes/"
printf 'PlayerCourt' > "$work/Assets/Scenes/.init"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --unpaced --fixed-dt 0.0166667 --seed 7 --frames 245 \
  --input "$root/tests/fixtures/input/PlayerCourt.txt" \
  --dump 10:jump.scn --dump 60:walk.scn --dump 205:held.scn --dump 240:throw.scn) 2>"$work/err.txt" ||
  { echo "the game failed"; cat "$work/err.txt"; exit 1; }

# value FILE OBJECT KEY AXIS: the axis line of a vector key in the object's blocks.
value() {
  awk -v o="$2" -v k="$3" -v a="$4" '
    /^GameObject /{obj=$2; key=""; next}
    obj!=o {next}
    NF==1 {key=$1; next}
    key==k && $1==a {print $2; exit}' "$1"
}
# near GOT EXPECTED TOLERANCE WHAT
near() {
  awk -v g="$1" -v e="$2" -v t="$3" 'BEGIN{d=g-e; if (d<0) d=-d; exit !(g!="" && d<=t)}' ||
    { echo "$4 is '$1', expected $2 ± $3"; exit 1; }
}
# below GOT LIMIT WHAT
below() {
  awk -v g="$1" -v l="$2" 'BEGIN{exit !(g!="" && g<l)}' || { echo "$3 is '$1', expected below $2"; exit 1; }
}

# Frame 10: the jump read on the floor adds JumpHeight 7.5 to a body at rest.
near "$(value "$work/jump.scn" Player1 Velocity y)" 7.5 0.0001 "Player1 velocity y after the jump"

# Frame 60: player 2 has walked left for half a second and faces left.
below "$(value "$work/walk.scn" Player2 Translate x)" 7 "Player2 x after walking left"
near "$(value "$work/walk.scn" Player2 Scale x)" -1 0 "Player2 facing"

# Frame 205: player 1 walked onto the ball; a held ball waits out of play at (0, 25).
near "$(value "$work/held.scn" Ball Translate x)" 0 0 "held ball x"
near "$(value "$work/held.scn" Ball Translate y)" 25 0 "held ball y"

# Frame 240: thrown along the aim (0, 1): at the player + (0, 1.2), moving at (0, 15).
px=$(value "$work/throw.scn" Player1 Translate x)
py=$(value "$work/throw.scn" Player1 Translate y)
near "$(value "$work/throw.scn" Ball Translate x)" "$px" 0.0001 "thrown ball x"
near "$(value "$work/throw.scn" Ball Translate y)" "$(awk -v y="$py" 'BEGIN{print y + 1.2}')" 0.0001 "thrown ball y"
near "$(value "$work/throw.scn" Ball Velocity x)" 0 0.0001 "thrown ball velocity x"
near "$(value "$work/throw.scn" Ball Velocity y)" 15 0.0001 "thrown ball velocity y"
echo "player_court: ok"
