# Sourced by the end-to-end scripts that drive a visible game window under Xvfb.
#
# focus_game_window RECORDING LOG: waits for the window titled "Courtclash", gives it
# the focus and waits until the game (started with --record RECORDING) has recorded
# taking it, which says its loop runs and counts frames. Sets `wid` to the window's id;
# on failure prints why, with the game's LOG, and exits.
focus_game_window() {
  local rec="$1" log="$2"
  wid=""
  for _ in $(seq 1 50); do
    wid=$(xdotool search --name '^Courtclash$' 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window titled Courtclash"; cat "$log"; exit 1; }
  xdotool windowfocus --sync "$wid"
  # The window shows before the first frame; the recording is flushed every frame.
  for _ in $(seq 1 100); do
    grep -q 'focus gained' "$rec" 2>/dev/null && break
    sleep 0.1
  done
  grep -q 'focus gained' "$rec" || { echo "the game never took the focus"; cat "$log"; exit 1; }
}
