#!/usr/bin/env bash
# Builds the program (not the tests) and starts it with the given arguments ("/s", the screen
# saver, when none are given).
# Without a display it runs under Xvfb, saves a screenshot after a few seconds and says where.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh program
scripts/build.sh program
. scripts/environment.sh

[ $# -eq 0 ] && set -- /s
program="$PWD/build/ZETO/zeto"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  # Not exec: a runtime folder made for this run is removed when it ends.
  "$program" "$@"
  exit
fi

shot="$PWD/build/shot.png"
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$1" "${@:3}" &
  program=$!
  sleep 4
  import -window root "$2"
  xdotool key space >/dev/null 2>&1 || true
  sleep 1
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
' run "$program" "$shot" "$@"
echo "No display here: ran under Xvfb; screenshot saved to $shot"
