#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need; quick when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libpulse-dev libsndfile1-dev pulseaudio pulseaudio-utils
  xvfb xauth xdotool imagemagick x11-xserver-utils
  fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-translations-l10n desktop-file-utils appstream dpkg-dev file
  qt6-wayland xscreensaver sway swayidle grim wtype xtrace groff-base bsdextrautils procps
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
