#!/usr/bin/env bash
# Builds ZETO and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh tests
scripts/build.sh all
. scripts/environment.sh
cd build
ctest --output-on-failure --timeout 600 -j2
