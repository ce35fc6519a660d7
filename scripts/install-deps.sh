#!/usr/bin/env bash
# Installs the Debian packages a set needs; quick when all are there.
# Usage: scripts/install-deps.sh program   building and running the program (./run.sh)
#        scripts/install-deps.sh tests     that and every test, benchmark and fuzz target
# Without root or sudo rights it names the missing packages and the command that installs them.
set -euo pipefail

# Building and running the program; without a display run.sh uses Xvfb and takes a screenshot.
program_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev
  libxcb1-dev libxcb-render0-dev libxcb-screensaver0-dev
  libpulse-dev libsndfile1-dev
  fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n
  qt6-wayland xvfb xauth xdotool imagemagick
  libwayland-dev libwayland-bin wayland-protocols plasma-wayland-protocols
)
# The tests, benchmarks, sanitizer and fuzz builds, and the package checks.
test_packages=(
  pulseaudio pulseaudio-utils x11-xserver-utils x11-utils libglib2.0-bin
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file lintian
  xscreensaver sway swayidle grim wtype xtrace groff-base mandoc bsdextrautils procps
  mutter kwin-wayland libkf5service-bin wayland-utils dbus-daemon dbus-bin python3-gi
  pipewire-bin wireplumber gstreamer1.0-pipewire gstreamer1.0-tools
)

case "${1:-}" in
  program) packages=("${program_packages[@]}") ;;
  tests) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 program|tests" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
echo "Missing Debian packages: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  # Without a password prompt (CI), or where one can be answered.
  sudo=(sudo)
else
  echo "Install them as root with:" >&2
  echo "  ${install[*]}" >&2
  exit 1
fi
if ! { "${sudo[@]}" apt-get update &&
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"; }; then
  echo "Could not install them; as root, run:" >&2
  echo "  ${install[*]}" >&2
  exit 1
fi
