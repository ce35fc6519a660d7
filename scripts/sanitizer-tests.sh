#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# every test there. Only the known leaks inside fontconfig and libdbus are let through.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
. scripts/environment.sh

if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
fi
# ZETO_WERROR=ON (as .ci/run sets it) or OFF, also in a build-asan/ configured before.
[ -n "${ZETO_WERROR:-}" ] && cmake -S . -B build-asan -DZETO_WERROR="$ZETO_WERROR" >/dev/null
cmake --build build-asan

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
ctest --output-on-failure --timeout 900 -j2
