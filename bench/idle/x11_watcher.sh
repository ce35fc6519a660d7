#!/usr/bin/env bash
# The idle watcher on X11 (Xvfb, a session bus of its own): its resident memory and its wake-ups
# per second over 60 s while the user is active (a pointer move every 3 s; the default wait of 10
# minutes, and 5 s) and while a player holds the saver back (5 s wait: held back after 5 s, then
# looking for input every 5 s; every 60 s with waits longer than that); then the time from the
# idle moment to the saver's first glyph, against `zeto /s` started directly.
# Usage: bench/idle/x11_watcher.sh build [seconds per measure, default 60] [runs, default 5]
set -eu
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
build=$(cd "$1" && pwd)
seconds=${2:-60}
runs=${3:-5}
player=$(cd "$(dirname "$0")/../../tests/idle" && pwd)/inhibiting_player.py
source "$(dirname "$0")/../program_run.sh" "$build/ZETO/zeto"
require_commands xdotool:xdotool
white_digits_list

source "$(dirname "$0")/watcher_measure.sh"
watcher_as=()

active_user() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    xdotool mousemove_relative 1 0
    sleep 3
  done
}

inhibited_user() {
  /usr/bin/python3 "$player" >/dev/null &
  local holder=$!
  sleep "$1"
  kill $holder
}

start_x_server 1280x720 -br -noreset
export DISPLAY=$x_display
echo "active, default wait: $(measure active_user)"
echo "active, 5 s wait:     $(measure active_user --idle-seconds 5)"
echo "inhibited, 5 s wait:  $(measure inhibited_user --idle-seconds 5)"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
timer=$build/bench/zeto_first_glyph_time
: >"$work/idle-times" && : >"$work/direct-times"
for _ in $(seq "$runs"); do
  # The watcher counts the wait from its start: the idle moment is 2000 ms after that, plus the
  # watcher's own start-up, which is counted here as part of the delay.
  "$timer" "$work/zeto" --idle --idle-seconds 2 | awk '{ print $1 - 2000 }' >>"$work/idle-times"
  "$timer" "$work/zeto" /s >>"$work/direct-times"
done
stop_x_server
echo "idle moment to first glyph (ms): $(tr '\n' ' ' <"$work/idle-times")"
echo "zeto /s start to first glyph (ms): $(tr '\n' ' ' <"$work/direct-times")"
echo "medians: from the idle moment $(median <"$work/idle-times") ms, zeto /s $(median <"$work/direct-times") ms"
