#!/usr/bin/env bash
# The game run headless from a folder with a small Assets/Scenes writes its start scene
# back with --dump; --start picks another scene and still creates a missing .init.
set -euo pipefail
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
scene=$'\nGameObject Camera\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0\nGameObject Ball\nTag 2\nComponent TransformComponent\nScale\nx 0.5\ny 0.5\nTranslate\nx 1.25\ny -3\nRotation 0.5\nZIndex 1'
printf '%s' "$scene" > "$work/Assets/Scenes/Small.scn"
printf 'Small' > "$work/Assets/Scenes/.init"
run() {
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$exe" --headless --unpaced --fixed-dt 0.0166667 --frames 3 "$@")
}

run --dump 2:out.scn --dump 3:again.scn
cmp <(printf '%s' "$scene") "$work/out.scn" || { echo "dump differs from the scene file"; cat "$work/out.scn"; exit 1; }
cmp "$work/out.scn" "$work/again.scn"

rm "$work/Assets/Scenes/.init"
printf '\nGameObject Other\nTag 0' > "$work/Assets/Scenes/Other.scn"
run --start Other --dump 1:other.scn
grep -q '^GameObject Other$' "$work/other.scn" || { echo "--start did not begin Other"; exit 1; }
[ "$(cat "$work/Assets/Scenes/.init")" = "Default" ] || { echo ".init was not created"; exit 1; }
echo "scene_dump: ok"
