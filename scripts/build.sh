#!/usr/bin/env bash
# Configures and builds into build/; the program folder is build/ZETO/.
# Usage: scripts/build.sh program   only the program (the tests stay unconfigured)
#        scripts/build.sh all       the program, every test and benchmark
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  program) testing=OFF targets=(--target zeto) ;;
  all) testing=ON targets=() ;;
  *)
    echo "usage: $0 program|all" >&2
    exit 2
    ;;
esac

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing
elif [ $testing = ON ] && grep -q '^BUILD_TESTING:BOOL=OFF' build/CMakeCache.txt; then
  # A build made by run.sh gains the tests.
  cmake -S . -B build -DBUILD_TESTING=ON
fi
cmake --build build "${targets[@]}"
