#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those not yet installed.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
  gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  libfluidsynth-dev fluid-soundfont-gm libfontconfig-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  openbox python3-xlib  # bench/outside.py: a window manager, and the X client that watches the program
  clang libclang-rt-dev clang-format clang-tidy
  python3 universal-ctags
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
