#!/usr/bin/env bash
# Builds the program (not the tests) and starts it with the given arguments ("/s", the screen
# saver, when none are given).
# Without a display it runs under Xvfb, saves a screenshot once the program has drawn and says
# where.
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
# Xvfb on a display it picks itself, as the tests start it.
tests/in_xvfb.sh 1280x720x24 bash -c '
  "$1" "${@:3}" &
  program=$!
  # Up to 20 s for a window of the program, then up to 5 s for something drawn in it.
  deadline=$((SECONDS + 20))
  until xdotool search --onlyvisible --pid $program >/dev/null 2>&1; do
    kill -0 $program 2>/dev/null && [ $SECONDS -lt $deadline ] || break
    sleep 0.1
  done
  deadline=$((SECONDS + 5))
  while import -window root "$2" 2>/dev/null &&
    [ "$(convert "$2" -format "%k" info:)" -le 1 ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.1
  done
  # A typed character ends the screen saver; anything else is ended here.
  xdotool key space >/dev/null 2>&1 || true
  for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
  kill $program 2>/dev/null || true
  wait $program 2>/dev/null || true
' run "$program" "$shot" "$@"
echo "No display here: ran under Xvfb; screenshot saved to $shot"
