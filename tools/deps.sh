# shellcheck shell=bash disable=SC2034  # sourced by bash scripts, which use the lists
# The one place that installs packages: play.sh, test.sh and the content tools'
# entry scripts (tools/art, tools/sound, tools/font) source this file and call
#   ensure_packages "${SOME_PACKAGES[@]}" [pkg...]
# with the lists below. Nothing else installs; the Python tools only check.
# As root, missing packages are installed with apt-get; otherwise the exact install
# line is printed and the script stops.

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# What building and running the game needs.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-mixer-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libstb-dev)
# What the tests and benchmarks need on top.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils appstream)
# What the art generators need (tools/art): cairo and numpy for Debian's
# /usr/bin/python3, ImageMagick for the GIF previews, fc-match and both fonts.
ART_PACKAGES=(python3 python3-cairo python3-numpy imagemagick fontconfig
  fonts-dejavu-core fonts-league-spartan)
# What the sound generators need (tools/sound).
SOUND_PACKAGES=(python3 python3-numpy espeak-ng sox vorbis-tools)
# What baking the bitmap font needs on top of BUILD_PACKAGES (tools/font).
FONT_PACKAGES=(fonts-league-spartan)
