#!/usr/bin/env bash
# Regenerates all art into a temporary folder and compares it byte for byte
# with the committed files. Exit 0 when every file matches.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
# Here, not only in build.sh, whose output is discarded below.
# shellcheck source=SCRIPTDIR/../deps.sh
source "$here/../deps.sh"
ensure_packages "${ART_PACKAGES[@]}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$here/build.sh" --out "$tmp/Textures" --docs "$tmp/docs" >/dev/null
status=0
for made in "$tmp"/Textures/* "$tmp"/docs/*; do
  case "$made" in
    "$tmp"/Textures/*) committed="$repo/Assets/Textures/${made#"$tmp"/Textures/}" ;;
    *) committed="$repo/docs/art/${made#"$tmp"/docs/}" ;;
  esac
  if ! cmp -s "$made" "$committed"; then
    echo "differs: ${committed#"$repo"/}"
    status=1
  fi
done
[ $status -eq 0 ] && echo "art: all generated files match the committed ones"
exit $status
