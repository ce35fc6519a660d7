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
printf '0123456789%.0s' {1..100} >"$work/digits.txt"
white_digits=()
for digit in {0..9}; do white_digits+=("one_by_one_digit_$digit=255 255 255"); done
print_settings_file random_flags='0 0 0 0 0 0' play_sound=0 background='0 0 0' \
  data_file="$work/digits.txt" "${white_digits[@]}" >"$work/white.dat"
print_file_list "$work/white.dat" >"$work/ZETO.ini"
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
