#!/usr/bin/env bash
# Configures and builds into build/; the program folder is build/ZETO/.
# Usage: scripts/build.sh program   only the program (the tests stay unconfigured)
#        scripts/build.sh all       the program, every test and benchmark
# ZETO_WERROR=ON (as .ci/run sets it) or OFF turns warnings into errors or back, also in a build/
# configured before.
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

settings=()
[ -n "${ZETO_WERROR:-}" ] && settings+=(-DZETO_WERROR="$ZETO_WERROR")
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing \
    "${settings[@]}"
else
  # A build made by run.sh gains the tests.
  if [ $testing = ON ] && grep -q '^BUILD_TESTING:BOOL=OFF' build/CMakeCache.txt; then
    settings+=(-DBUILD_TESTING=ON)
  fi
  [ ${#settings[@]} -gt 0 ] && cmake -S . -B build "${settings[@]}"
fi
cmake --build build "${targets[@]}"
