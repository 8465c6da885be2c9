#!/usr/bin/env bash
# The window's close button under Xvfb (a WM_DELETE_WINDOW request, as a window manager
# sends it): on a screen with a quit prompt the prompt comes up and the game goes on
# until the prompt is answered; on a screen without one the game ends at once. Both end
# with status 0. Nothing here depends on how fast frames come.
set -euo pipefail
exe="$1"
root="${2:-$(pwd)}"
source "$(dirname "$0")/support/game_window.sh"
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
  # A fixed time step: a loaded machine's slow frames must not make a short press look
  # held long enough to repeat.
  (cd "$work" && exec "$exe" window w800 h480 --fixed-dt 0.0166667 --start "$scene" --record rec.txt "$@") \
    >"$work/log" 2>&1 &
  pid=$!
  focus_game_window "$work/rec.txt" "$work/log"
  "$work/close_window" "$wid"
}

# The game ends by itself within $1 tenths of a second (false if not), with status 0.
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

# Presses a key (xdotool name, virtual-key code) until a frame has taken it, then lets
# go: held any longer, a slow frame rate would turn it into a held-key repeat.
press() {
  local before
  before=$(grep -c "key down $2\$" "$work/rec.txt" || true)
  xdotool keydown "$1"
  for _ in $(seq 1 100); do
    [ "$(grep -c "key down $2\$" "$work/rec.txt" || true)" -gt "$before" ] && break
    sleep 0.02
  done
  xdotool keyup "$1"
  # Past the input lock that follows the key, however slowly frames come.
  sleep 0.5
}

# No quit prompt on this screen: closing the window ends the game.
start_and_close MenuArrival
wait_for_exit 100 || { echo "closing the window did not end the game"; exit 1; }

# The title screen has its prompt: the game goes on, and the prompt takes the keys.
# Down and Shoot on the title menu would open the how-to-play panel; on the prompt they
# choose Yes, which ends the game.
start_and_close MainMenu
sleep 1
kill -0 $pid 2>/dev/null || { echo "the game ended although a quit prompt was there"; cat "$work/log"; exit 1; }
press s 0x53
press t 0x54
wait_for_exit 300 || { echo "Down and Shoot did not answer the quit prompt with Yes"; exit 1; }
echo "window_close: ok"
