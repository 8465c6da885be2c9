#!/usr/bin/env bash
# The game finds its data wherever it is started from: from an unrelated folder it
# draws its start scene; an installed copy under a temporary prefix runs with the
# repository out of reach; with no data anywhere it exits non-zero and says where it
# looked; a --start naming no scene warns and starts as usual. The installed desktop
# entry and AppStream metainfo pass their validators.
set -euo pipefail
exe="$(realpath "$1")"
repo="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@"
}
# A picture with more than a handful of colours is a drawn scene, not a cleared screen.
not_blank() {
  local colours
  colours="$(identify -format '%k' "$1")"
  [ "$colours" -gt 16 ] || { echo "$1 looks blank ($colours colours)"; exit 1; }
}

# 1. A development build started from an unrelated folder.
mkdir -p "$out/elsewhere"
(cd "$out/elsewhere" && run "$exe" --headless --frames 3 --unpaced --screenshot 3:shot.png window w320 h192)
not_blank "$out/elsewhere/shot.png"

# 2. An installed copy, run from another folder, with the repository out of reach: the
# build tree's executable is copied away so neither its folder nor the working folder
# leads back to the checkout.
build="$(dirname "$exe")"
cmake --install "$build" --prefix "$out/prefix" >/dev/null
test -x "$out/prefix/bin/courtclash"
test -f "$out/prefix/share/courtclash/Assets/Scenes/.init"
test ! -e "$out/prefix/share/courtclash/Assets/Error.txt"
for size in 16 32 48 256; do
  [ "$(identify -format '%wx%h' "$out/prefix/share/icons/hicolor/${size}x${size}/apps/courtclash.png")" = "${size}x${size}" ]
done
desktop-file-validate "$out/prefix/share/applications/com.zelmar.Courtclash.desktop"
appstreamcli validate --no-net "$out/prefix/share/metainfo/com.zelmar.Courtclash.metainfo.xml" >/dev/null
# Read-only, as a system-wide install is: nothing the game writes may go there. Root
# writes through permission bits, so as root the data folder is mounted read-only in a
# private mount namespace instead.
data="$out/prefix/share/courtclash"
mkdir -p "$out/home/Documents" "$out/away"
play_installed() {
  (cd "$out/away" && HOME="$out/home" XDG_DOCUMENTS_DIR="$out/home/Documents" \
    run "$@" "$out/prefix/bin/courtclash" --headless --frames 3 --unpaced --screenshot 3:shot.png window w320 h192)
}
readonly_checked=1
if [ "$(id -u)" -ne 0 ]; then
  chmod -R a-w "$data"
  play_installed
  chmod -R u+w "$data"
elif unshare -m true 2>/dev/null; then
  play_installed unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && shift && exec "$@"' "$data" --
else
  echo "note: cannot make the data folder read-only here (root without mount namespaces); checking a writable install"
  readonly_checked=0
  play_installed
fi
not_blank "$out/away/shot.png"
if [ "$readonly_checked" -eq 1 ]; then
  # The error log went to the per-user folder instead.
  test -f "$out/home/Documents/Zelmar/Courtclash/Error.txt"
  test ! -e "$data/Assets/Error.txt"
fi
"$out/prefix/bin/courtclash" --version | grep -q "^Courtclash [0-9]"

# 3. No data anywhere: the executable alone in an empty folder.
mkdir -p "$out/bare/bin"
cp "$exe" "$out/bare/bin/courtclash"
status=0
(cd "$out/bare" && run ./bin/courtclash --headless --frames 3 2>"$out/err.txt") || status=$?
[ "$status" -ne 0 ] || { echo "no data, yet exit status 0"; exit 1; }
grep -q "^Error: Could not find the game's data" "$out/err.txt" || { cat "$out/err.txt"; exit 1; }
grep -q "$out/bare" "$out/err.txt" || { echo "the message does not name the folder searched"; cat "$out/err.txt"; exit 1; }

# 4. A misspelt --start: a warning that names the known scenes, then the usual start.
(cd "$out/elsewhere" && run "$exe" --headless --frames 2 --unpaced --start NoSuchScene --dump 2:dump.scn 2>"$out/err.txt")
grep -q "no scene named 'NoSuchScene' (known scenes: .*$(sed -n 1p "$repo/Assets/Scenes/.init")" "$out/err.txt" ||
  { cat "$out/err.txt"; exit 1; }
test -s "$out/elsewhere/dump.scn"
echo ok
