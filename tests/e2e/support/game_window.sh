# Sourced by the end-to-end scripts that drive a visible game window under Xvfb.
#
# focus_game_window RECORDING LOG: waits for the window titled "Courtclash", gives it
# the focus and waits until the game (started with --record RECORDING) has recorded
# taking it, which says its loop runs and counts frames. Sets `wid` to the window's id;
# on failure prints why, with the game's LOG, and exits.
focus_game_window() {
  local rec="$1" log="$2"
  wid=""
  # Generous: a loaded machine can take seconds to bring the window up.
  for _ in $(seq 1 300); do
    wid=$(xdotool search --name '^Courtclash$' 2>"$log.xdotool" | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window titled Courtclash on display $DISPLAY"; cat "$log" "$log.xdotool"; exit 1; }
  xdotool windowfocus --sync "$wid"
  # The window shows before the first frame; the recording is flushed every frame.
  for _ in $(seq 1 300); do
    grep -q 'focus gained' "$rec" 2>/dev/null && break
    sleep 0.1
  done
  grep -q 'focus gained' "$rec" || { echo "the game never took the focus"; cat "$log"; exit 1; }
}
