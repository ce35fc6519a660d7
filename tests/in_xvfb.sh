#!/usr/bin/env bash
# Runs a command in an X server of its own: SCREEN COMMAND...; SCREEN is Xvfb's screen geometry,
# optionally followed by more server options ("1280x720x24 -br"). The server picks a free display
# number itself (-displayfd), so tests started together never race for one as with xvfb-run -a.
# It never resets: a program starting just as the last one left would find no server to join.
set -euo pipefail
screen=$1
shift
display_file=$(mktemp)
# shellcheck disable=SC2086 # the screen argument carries the extra server options
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 $screen 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 200); do
  [ -s "$display_file" ] && break
  kill -0 $server 2>/dev/null || break
  sleep 0.05
done
display=$(tr -dc 0-9 <"$display_file")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$display "$@"
