#!/usr/bin/env bash
# The real SDL backend under Xvfb: the window exists with the title "Courtclash" and
# the game runs its frames and exits cleanly.
set -euo pipefail
exe="$1"
if [ -z "${COURTCLASH_IN_XVFB:-}" ]; then
  COURTCLASH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x768x24" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
log=$(mktemp)
"$exe" window w800 h600 --frames 120 >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=""
for _ in $(seq 1 50); do
  wid=$(xdotool search --name '^Courtclash$' 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window titled Courtclash"; cat "$log"; exit 1; }
geometry=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
[ "$geometry" = "800x600" ] || { echo "unexpected window size $geometry"; exit 1; }
wait $pid || { echo "the game exited with an error"; cat "$log"; exit 1; }
trap - EXIT
echo "window_title: ok"
