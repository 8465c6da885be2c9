#!/usr/bin/env bash
# A ball falls onto a floor in a real game run (headless, fixed step). The dumped scene
# shows the free-fall values of the step rules after 10 frames, and the ball resting on
# the floor later on.
set -euo pipefail
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
cat > "$work/Assets/Scenes/Drop.scn" <<'SCENE'

GameObject Floor
Tag 4
Component TransformComponent
Scale
x 10
y 1
Translate
x 0
y 0
Rotation 0
ZIndex 0
Component BoxCollider
IsTrigger 0
Restitution 0
Friction 1
HalfSize
x 0.5
y 0.5
GameObject Ball
Tag 2
Component TransformComponent
Scale
x 1
y 1
Translate
x 0
y 5
Rotation 0
ZIndex 0
Component PhysicsComponent
Acceleration
x 0
y 0
Velocity
x 0
y 0
Mass 1
InverseMass 1
Drag 0
IsKinematic 0
IsGravity 1
Gravity -9.8
Wind 0
Component CircleCollider
IsTrigger 0
Restitution 0
Friction 1
Radius 1
SCENE
printf 'Drop' > "$work/Assets/Scenes/.init"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --unpaced --fixed-dt 0.0166667 --frames 240 --dump 10:fall.scn --dump 240:rest.scn)

# Prints the ball's Translate y and Velocity y from a dumped scene.
ball_values() {
  awk '/^GameObject /{obj=$2} obj=="Ball" && /^(Translate|Velocity)$/{key=$1; next}
       obj=="Ball" && key!="" && $1=="y"{print key, $2; key=""} obj=="Ball" && $1=="x"{next}' "$1"
}
check() {  # file key expected tolerance
  local got
  got=$(ball_values "$1" | awk -v k="$2" '$1==k{print $2}')
  awk -v g="$got" -v e="$3" -v t="$4" 'BEGIN{d=g-e; if (d<0) d=-d; exit !(d<=t)}' ||
    { echo "$1: Ball $2 y is $got, expected $3 ± $4"; ball_values "$1"; exit 1; }
}
# Ten steps of free fall from rest: v = -9.8·10/60, y = 5 - 9.8/3600 · (0+1+…+9).
check "$work/fall.scn" Velocity -1.63333 0.0001
check "$work/fall.scn" Translate 4.8775 0.0001
# Resting on the floor's top (y 0.5) with its radius 0.5 (radius 1 at scale 1).
check "$work/rest.scn" Translate 1.0 0.002
check "$work/rest.scn" Velocity 0 0.001
echo "physics_scene: ok"
