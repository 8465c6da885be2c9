#!/usr/bin/env bash
# With no sound device and no SDL_AUDIODRIVER the game still starts and runs its frames,
# silently, and says so in exactly one line on stderr (no ALSA chatter around it).
set -euo pipefail
exe="$1"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u SDL_AUDIODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen \
  "$exe" --frames 120 --fixed-dt 0.0166667 --unpaced 2>"$err" || { echo "the game failed to run"; cat "$err"; exit 1; }
if grep -q "ALSA lib" "$err"; then
  echo "ALSA diagnostics leaked to stderr:"; cat "$err"; exit 1
fi
sound_lines=$(grep -c "sound" "$err" || true)
if [ ! -e /dev/snd ] && [ -z "${PULSE_SERVER:-}" ]; then
  # No sound card on this machine: the fallback must have spoken, once.
  [ "$sound_lines" -eq 1 ] || { echo "expected one line about sound, got:"; cat "$err"; exit 1; }
else
  # A machine with sound may open a real device and say nothing.
  [ "$sound_lines" -le 1 ] || { echo "more than one line about sound:"; cat "$err"; exit 1; }
fi
echo "no_sound_device: ok ($(grep -m1 sound "$err" || echo "device opened"))"
