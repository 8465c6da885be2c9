#!/usr/bin/env bash
# UI objects of a real game run (headless, fixed step) are pinned in front of the
# scene's camera: the dumped scene shows their placed Translate, ZIndex and Scale, and a
# widget block survives loading (its type registered itself in the linked game) and was
# initialised (ShowUi cleared when the scene started).
set -euo pipefail
exe="$1"
root="${2:-$(pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Assets/Scenes"
cp "$root/tests/fixtures/scenes/UiPlacement.scn" "$work/Assets/Scenes/UiPlacement.scn"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --unpaced --fixed-dt 0.0166667 --frames 3 --start UiPlacement --dump 2:out.scn)
out="$work/out.scn"

# Prints "<key> <value>" for the transform of one object: Translate and Scale as
# "Translate.x 0.5", the ZIndex as "ZIndex -290000".
transform_of() {
  awk -v want="$1" '
    /^GameObject /{obj=$2; comp=""; next}
    /^Component /{comp=$2; next}
    obj!=want || comp!="TransformComponent" {next}
    /^(Scale|Translate)$/{vec=$1; next}
    vec!="" && ($1=="x" || $1=="y"){print vec "." $1, $2; if ($1=="y") vec=""; next}
    $1=="ZIndex"{print "ZIndex", $2}' "$out"
}
check() {  # object key expected tolerance
  local got
  got=$(transform_of "$1" | awk -v k="$2" '$1==k{print $2}')
  awk -v g="$got" -v e="$3" -v t="$4" 'BEGIN{if (g=="") exit 1; d=g-e; if (d<0) d=-d; exit !(d<=t)}' ||
    { echo "$1 $2 is '$got', expected $3 ± $4"; transform_of "$1"; exit 1; }
}
# The scene camera stands at z = -30: UI sits one unit in front, at z = -29. With
# t = tan(pi/8) and the aspect 1.77, UIPosition (x, y) lands at (1.77 t x, t y) and a
# UIScale (w, h) becomes (1.77 t w, t h).
check Centre Translate.x 0 0.00001
check Centre Translate.y 0 0.00001
check Centre ZIndex -290000 0
check Centre Scale.x 0.733158 0.00001
check Centre Scale.y 0.414214 0.00001
check Corner Translate.x 0.366579 0.00001
check Corner Translate.y -0.207107 0.00001
check Corner ZIndex -290000 0
check Corner Scale.x 0.146632 0.00001
check Corner Scale.y 0.0414214 0.000001

widget=$(awk '/^GameObject /{obj=$2} obj=="Corner" && /^Component UIButton$/{on=1; next}
              on && /^(Action|ShowUi) /{print} /^Component /{on=0}' "$out")
[ "$widget" = $'Action NoAction\nShowUi 0' ] ||
  { echo "the Corner button was not loaded and initialised:"; echo "$widget"; exit 1; }
echo "ui_placement: ok"
