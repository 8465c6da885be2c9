#!/usr/bin/env bash
# The window's close button under Xvfb (a WM_DELETE_WINDOW request, as a window manager
# sends it): on a screen with a quit prompt the prompt comes up and the game goes on; on
# a screen without one the game ends at once, with status 0.
set -euo pipefail
exe="$1"
root="${2:-$(pwd)}"
if [ -z "${COURTCLASH_IN_XVFB:-}" ]; then
  COURTCLASH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x768x24" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
cc -o "$work/close_window" "$root/tests/e2e/support/close_window.c" -lX11
# The game's own art, shaders and sounds with the fixture scenes: a windowed start
# without its shaders would stop at an error box.
mkdir -p "$work/Assets/Scenes"
for folder in Textures Shaders Audio; do ln -s "$root/Assets/$folder" "$work/Assets/$folder"; done
cp "$root/tests/fixtures/scenes/MenuTitle.scn" "$work/Assets/Scenes/MainMenu.scn"
cp "$root/tests/fixtures/scenes/MenuArrival.scn" "$work/Assets/Scenes/MenuArrival.scn"

# Starts the game on scene $1 with the extra switches after it, waits until its loop
# runs with the focus, and asks its window to close.
start_and_close() {
  local scene="$1"
  shift
  rm -f "$work/rec.txt"
  (cd "$work" && exec "$exe" window w800 h480 --start "$scene" --record rec.txt "$@") >"$work/log" 2>&1 &
  pid=$!
  local wid=""
  for _ in $(seq 1 50); do
    wid=$(xdotool search --name '^Courtclash$' 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window titled Courtclash"; cat "$work/log"; exit 1; }
  xdotool windowfocus --sync "$wid"
  for _ in $(seq 1 100); do
    grep -q 'focus gained' "$work/rec.txt" 2>/dev/null && break
    sleep 0.1
  done
  grep -q 'focus gained' "$work/rec.txt" || { echo "the game never took the focus"; cat "$work/log"; exit 1; }
  "$work/close_window" "$wid"
}

# Ends by itself after `timeout` tenths of a second, or fails.
wait_for_exit() {
  for _ in $(seq 1 "$1"); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then return 1; fi
  local status=0
  wait $pid || status=$?
  pid=""
  [ "$status" = 0 ] || { echo "the game exited with status $status"; cat "$work/log"; exit 1; }
}

# No quit prompt on this screen: closing the window ends the game.
start_and_close MenuArrival --frames 100000
wait_for_exit 50 || { echo "closing the window did not end the game"; exit 1; }

# The title screen has its prompt: the game goes on and shows it. Frames run at 60 a
# second, so the dump at frame 300 comes well after the close.
start_and_close MainMenu --frames 330 --dump 300:out.scn
sleep 1
kill -0 $pid 2>/dev/null || { echo "the game ended although a quit prompt was there"; cat "$work/log"; exit 1; }
wait_for_exit 200 || { echo "the game did not end at its last frame"; exit 1; }
prompt=$(awk '/^GameObject /{o=$2} o=="QuitPrompt" && /^Component GraphicsComponent$/{g=1; next}
              g && /^IsVisible /{print $2; exit}' "$work/out.scn")
menu=$(awk '/^GameObject /{o=$2} o=="PlayGameButton" && /^Component GraphicsComponent$/{g=1; next}
            g && /^IsVisible /{print $2; exit}' "$work/out.scn")
[ "$prompt" = 1 ] && [ "$menu" = 0 ] || { echo "the quit prompt did not replace the menu ($prompt, $menu)"; exit 1; }
echo "window_close: ok"
