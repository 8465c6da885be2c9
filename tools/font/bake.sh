#!/usr/bin/env bash
# Regenerates Assets/Textures/deviz.spritefont from League Spartan Bold (Debian package
# fonts-league-spartan) and copies the font's licence beside it.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/deps.sh
ensure_packages "${FONT_PACKAGES[@]}" "${BUILD_PACKAGES[@]}"
font=/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target bake_font
./build/bake_font "$font" 48 Assets/Textures/deviz.spritefont
cp /usr/share/doc/fonts-league-spartan/copyright Assets/Textures/deviz.spritefont.LICENSE
