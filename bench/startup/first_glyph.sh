#!/usr/bin/env bash
# Start-up to the first glyph on screen: `zeto /s` (one white character on black, no sound)
# against a trivial Qt window showing one glyph of the same face and size, under Xvfb at 720p and
# 4K, alternating run by run. Prints each run and the medians in milliseconds.
# Usage: bench/startup/first_glyph.sh build [runs, default 7]
set -eu
# A desktop has a session bus. Without one, Qt's first window makes libdbus fork the program to
# start a bus, and every later first write to its images would be a copy-on-write fault.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
build=$1
runs=${2:-7}
source "$(dirname "$0")/../program_run.sh" "$build/ZETO/zeto"
white_digits_list
timer=$build/bench/zeto_first_glyph_time

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for size in 1280x720 3840x2160; do
  start_x_server "$size" -br
  export DISPLAY=$x_display
  : >"$work/trivial" && : >"$work/zeto-times"
  for _ in $(seq "$runs"); do
    "$timer" "$build/bench/zeto_trivial_window" >>"$work/trivial"
    "$timer" "$work/zeto" /s >>"$work/zeto-times"
  done
  stop_x_server
  trivial=$(median <"$work/trivial")
  zeto=$(median <"$work/zeto-times")
  echo "$size trivial window:" $(cat "$work/trivial")
  echo "$size zeto /s:       " $(cat "$work/zeto-times")
  awk -v s="$size" -v t="$trivial" -v z="$zeto" \
    'BEGIN { printf "%s median: trivial %.1f ms, zeto %.1f ms, ratio %.2f\n", s, t, z, z / t }'
done
