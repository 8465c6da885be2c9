# Sourced by the screens' end-to-end checks with the game and the checkout as $1 and $2:
# a scratch game folder (removed on exit) with the checkout's textures, fixture scenes
# copied in under the names the screens load, marker scenes, and headless runs there.
exe="$1"
root="${2:-$(pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
# Clip lengths come from the sprite-sheet description.
ln -s "$root/Assets/Textures" "$work/Assets/Textures"

# fixture_scene FIXTURE NAME: tests/fixtures/scenes/FIXTURE.scn becomes scene NAME.
fixture_scene() { cp "$root/tests/fixtures/scenes/$1.scn" "$work/Assets/Scenes/$2.scn"; }

# marker_scene NAME OBJECT...: a scene of bare objects, to tell which scene is loaded.
marker_scene() {
  local scene="$1" object
  shift
  for object in "$@"; do
    printf '\nGameObject %s\nTag 0\nComponent TransformComponent\nScale\nx 1\ny 1\nTranslate\nx 0\ny 0\nRotation 0\nZIndex 0' \
      "$object"
  done >"$work/Assets/Scenes/$scene.scn"
}

# run_game START ARGS...: the game headless from scene START at a fixed step.
run_game() {
  local start="$1"
  shift
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$exe" --headless --unpaced --fixed-dt 0.0166667 --seed 5 --start "$start" "$@")
}

# holds DUMP OBJECT: the dumped scene has an object of that name.
holds() { grep -q "^GameObject $2\$" "$1"; }
