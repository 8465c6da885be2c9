#!/usr/bin/env bash
# A shot in the air scores in a real game run (headless, fixed step): the fixture level's
# ball leaves player 1's hands with a placed velocity and drops through the hoop. The
# dumped scenes show the score text raised from "00", the "+N" feedback in player 1's
# red, the hoop moved on to another "SpawnPoint", the ball back under the hoop's old
# place, and the feedback gone once it has faded.
set -euo pipefail
exe="$1"
root="${2:-$(pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes" "$work/Assets/Prefabs"
cp "$root/tests/fixtures/scenes/ShotIntoHoop.scn" "$work/Assets/Scenes/"
cp "$root/Assets/Prefabs/ScoreFeedback.prefab" "$work/Assets/Prefabs/"
# Sprite sheets (the hoop's score animation ends by its clip's frame count) and shaders.
ln -s "$root/Assets/Textures" "$work/Assets/Textures"
ln -s "$root/Assets/Shaders" "$work/Assets/Shaders"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --unpaced --fixed-dt 0.0166667 --seed 3 --frames 400 --start ShotIntoHoop \
  --dump 60:flying.scn --dump 100:scored.scn --dump 160:moved.scn --dump 400:faded.scn 2>"$work/err.txt") ||
  { cat "$work/err.txt"; exit 1; }
if grep -q "^Error" "$work/err.txt"; then echo "the run reported an error:"; cat "$work/err.txt"; exit 1; fi

# "<key> <value>" lines of one component of the first object with that name: scalar
# keys as they are, vector keys as "Translate.x 1".
component_of() {  # file object component
  awk -v want="$2" -v comp="$3" '
    /^GameObject /{seen += (obj == want && on); obj=$2; on=0; next}
    seen {next}
    /^Component /{on = (obj == want && $2 == comp); next}
    !on {next}
    /^[A-Za-z]+$/{vec=$1; next}
    vec != "" && ($1=="x" || $1=="y" || $1=="z" || $1=="w"){print vec "." $1, $2; next}
    {vec=""; print}' "$1"
}
value() {  # file object component key
  component_of "$1" "$2" "$3" | awk -v k="$4" '$1==k{$1=""; sub(/^ /, ""); print; exit}'
}
expect() {  # description got want
  [ "$2" = "$3" ] || { echo "$1: got '$2', expected '$3'"; exit 1; }
}

expect "score before the shot lands" "$(value "$work/flying.scn" ScoreText1 FontComponent Text)" "00"
expect "ball still flying at frame 60" "$(value "$work/flying.scn" Ball GraphicsComponent IsVisible)" "1"
# About 1.4 s in the air before the hoop: the bonus makes it a 2-point shot.
expect "player 1's score" "$(value "$work/scored.scn" ScoreText1 FontComponent Text)" "02"
expect "player 2's score" "$(value "$work/scored.scn" ScoreText2 FontComponent Text)" "00"
expect "ball out of play" "$(value "$work/scored.scn" Ball GraphicsComponent IsVisible)" "0"
expect "ball parked x" "$(value "$work/scored.scn" Ball TransformComponent Translate.x)" "0"
expect "ball parked y" "$(value "$work/scored.scn" Ball TransformComponent Translate.y)" "20"
expect "hoop still in place" "$(value "$work/scored.scn" Hoop TransformComponent Translate.x) $(value "$work/scored.scn" Hoop TransformComponent Translate.y)" "-6 2"

# The animation has ended: feedback up, ball back, hoop on another spawn point.
expect "feedback text" "$(value "$work/moved.scn" ScoreFeedback0 FontComponent Text)" "+2"
expect "feedback colour" "$(value "$work/moved.scn" ScoreFeedback0 FontComponent Color.x) $(value "$work/moved.scn" ScoreFeedback0 FontComponent Color.y)" "1 0"
expect "ball shown again" "$(value "$work/moved.scn" Ball GraphicsComponent IsVisible)" "1"
hoop_at="$(value "$work/moved.scn" Hoop TransformComponent Translate.x) $(value "$work/moved.scn" Hoop TransformComponent Translate.y)"
case "$hoop_at" in
  "6 2"|"0 3.5") ;;
  *) echo "the hoop is at '$hoop_at', not on another spawn point"; exit 1 ;;
esac
# HoopUnder rides 0.4 under the hoop.
under_y=$(value "$work/moved.scn" HoopUnder TransformComponent Translate.y)
awk -v u="$under_y" -v h="${hoop_at#* }" 'BEGIN{d=u-(h-0.4); if (d<0) d=-d; exit !(d<1e-4)}' ||
  { echo "HoopUnder y is $under_y under a hoop at $hoop_at"; exit 1; }
ball_x=$(value "$work/moved.scn" Ball TransformComponent Translate.x)
awk -v x="$ball_x" 'BEGIN{d=x+6; if (d<0) d=-d; exit !(d<0.5)}' ||
  { echo "the ball came back at x $ball_x, not under the hoop's old place"; exit 1; }

# Two seconds of fading later the feedback object is gone, the score stays.
if grep -q '^GameObject ScoreFeedback' "$work/faded.scn"; then echo "the feedback never went away"; exit 1; fi
expect "score after the feedback" "$(value "$work/faded.scn" ScoreText1 FontComponent Text)" "02"
echo "ball_into_hoop: ok"
