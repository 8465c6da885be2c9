#!/usr/bin/env bash
# Real key presses under Xvfb reach the game as the codes bindings use: the game
# records what it received with --record, and the recording replays with --input to
# the same events. A malformed recording is refused with its line named.
set -euo pipefail
exe="$1"
source "$(dirname "$0")/support/game_window.sh"
if [ -z "${COURTCLASH_IN_XVFB:-}" ]; then
  COURTCLASH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x768x24" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
rec="$work/keys.txt"

"$exe" window w800 h600 --record "$rec" >"$work/log" 2>&1 &
pid=$!
# Frames count from here on while keys go in.
focus_game_window "$rec" "$work/log"
# Each key is pressed and released; KP_Left is keypad 4 with Num Lock off, and for
# KP_0 and KP_Decimal xdotool turns Num Lock on around the key.
xdotool key --delay 60 a Shift_L Shift_R Control_L Control_R Alt_L Alt_R Return KP_Enter KP_Left Left KP_0 KP_Decimal F12
# Held long enough for the X server's auto-repeat.
xdotool keydown t
sleep 1
xdotool keyup t
sleep 0.3
# A termination request is the game's quit: the loop ends and shuts down cleanly.
# (Background jobs of a script ignore SIGINT, so Ctrl+C cannot be used here.)
kill -TERM $pid
for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
  echo "the game did not quit"
  exit 1
fi
wait $pid || { echo "the game exited with an error"; cat "$work/log"; exit 1; }

fail=0
for code in 0x41 0xA0 0xA1 0xA2 0xA3 0xA4 0xA5 0x0D 0x6C 0x64 0x25 0x60 0x6E 0x7B 0x54; do
  for event in down up; do
    if ! grep -Eq "^[0-9]+ key $event $code\$" "$rec"; then
      echo "missing: key $event $code"
      fail=1
    fi
  done
done
grep -Eq '^[0-9]+ key repeat 0x54$' "$rec" || { echo "no auto-repeat of the held T"; fail=1; }
# Nothing else was pressed: every key line is one of the expected codes.
if grep -E '^[0-9]+ key ' "$rec" | grep -Ev ' (0x90|0x41|0xA0|0xA1|0xA2|0xA3|0xA4|0xA5|0x0D|0x6C|0x64|0x25|0x60|0x6E|0x7B|0x54)$'; then
  echo "unexpected key codes above"
  fail=1
fi
# Frames never go back.
awk '!/^#/ { if ($1 < last) { print "frame went back: " $0; bad = 1 } last = $1 } END { exit bad }' "$rec" || fail=1
[ "$fail" = 0 ] || { echo "--- recording:"; cat "$rec"; exit 1; }

# The recording replayed (no window, as fast as it goes) gives the same events at the
# same frames.
last=$(awk '!/^#/ { f = $1 } END { print f }' "$rec")
"$exe" --headless --unpaced --frames "$last" --input "$rec" --record "$work/again.txt" >"$work/log2" 2>&1 ||
  { echo "replay failed"; cat "$work/log2"; exit 1; }
diff "$rec" "$work/again.txt" || { echo "the replay differs from the recording"; exit 1; }

# A malformed recording stops the start with the line named.
printf '1 key down 0x41\n2 key pres 0x41\n' >"$work/bad.txt"
if "$exe" --headless --unpaced --frames 3 --input "$work/bad.txt" >"$work/log3" 2>&1; then
  echo "a malformed recording was accepted"
  exit 1
fi
grep -q "line 2: unknown key event 'pres'" "$work/log3" || { echo "unclear refusal:"; cat "$work/log3"; exit 1; }
echo "input_keys: ok ($(grep -c ' key ' "$rec") key events over $last frames)"
