#!/usr/bin/env bash
# Builds the program with Debian's hardening flags into a build folder of its own and makes the
# Debian package there; prints the package's path.
# Usage: scripts/package.sh [BUILD_FOLDER [CMAKE_OPTION...]]   (default folder: build-deb)
# e.g. scripts/package.sh build-deb -DZETO_PACKAGE_CONTACT="Name <address>"
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build-deb}
shift || true

# Fortify, stack protector, relro and bind-now; CMake reads no CPPFLAGS, so the fortify
# definition joins the compiler flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
compile_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
# The Wayland protocols' generated code is C.
c_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
link_flags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
command -v ccache >/dev/null &&
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# Under /usr, so the program's own library goes to the multiarch folder (lib/<triplet>/zeto), as
# Debian keeps a package's private libraries.
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$compile_flags" -DCMAKE_C_FLAGS="$c_flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$link_flags" "$@" >/dev/null
# The program's target builds the window modes' library it loads too.
cmake --build "$folder" --target zeto
(cd "$folder" && cpack -G DEB >/dev/null)
ls "$(cd "$folder" && pwd)"/zeto_*.deb
