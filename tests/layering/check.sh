#!/usr/bin/env bash
# Builds each upward-include probe and expects the compiler to refuse it for exactly
# that reason: the included header is not on the layer's include path.
set -uo pipefail
build="$1"
status=0
for probe in layering_EngineIncludesGame:game/GameSystems.h \
             layering_PlatformIncludesEngine:engine/core/Core.h \
             layering_GameIncludesApp:app/Application.h; do
  target="${probe%%:*}"
  header="${probe#*:}"
  output="$(cmake --build "$build" --target "$target" 2>&1)"
  if [ $? -eq 0 ]; then
    echo "FAIL: $target compiled; an upward include of $header is allowed"
    status=1
  elif ! grep -q "$header: No such file or directory" <<<"$output"; then
    echo "FAIL: $target failed for another reason:"
    echo "$output" | tail -5
    status=1
  else
    echo "ok: $target refused ($header not reachable)"
  fi
done
exit $status
