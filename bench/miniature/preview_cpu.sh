#!/usr/bin/env bash
# Processor share of the settings window's live miniature, against the hosted preview of the same
# record in a window of the same size, under Xvfb at 1920x1080: `zeto /c` with the miniature
# shown, the same with it hidden (the window alone), and `zeto --window-id` in a plain window.
# The record is the default look over the digits of pi.
# Usage: bench/miniature/preview_cpu.sh build/ZETO/zeto build/tests/zeto_test_host_window [seconds]
seconds=${3:-10}
host_window=$2
source "$(dirname "$0")/../program_run.sh" "$1"
program_folder=$(dirname "$1")
cp "$program_folder/zeto.txt" "$work/"
cp -r "$program_folder/japanese" "$work/"

# The share of one core $1 used over $seconds, after a second to start.
share() {
  sleep 1
  local before after
  before=$(ticks "$1")
  sleep "$seconds"
  after=$(ticks "$1")
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# The settings window's width with the preview shown (1) or hidden (0); runs it meanwhile and
# prints "width share".
settings_window() {
  printf '[Preview]\nShow=%s\n' "$1" >"$work/ZETO.ini"
  DISPLAY=$x_display "$work/zeto" /c &
  local program=$!
  local window
  window=$(DISPLAY=$x_display window_of $program)
  local result
  result=$(share $program)
  local width
  width=$(DISPLAY=$x_display xwininfo -id "$window" | awk '/Width:/ { print $2 }')
  kill $program
  wait $program 2>/dev/null || true
  echo "$width $result"
}

start_x_server 1920x1080
read -r wide shown < <(settings_window 1)
read -r narrow hidden < <(settings_window 0)
# The miniature's box: the width the window gains beside the controls (8 pixels of spacing), 16:9.
width=$((wide - narrow - 8))
height=$((width * 9 / 16))
exec 5> >(DISPLAY=$x_display "$host_window" 0 0 "$width" "$height" 000000 >"$work/host.id")
for _ in $(seq 100); do [ -s "$work/host.id" ] && break; sleep 0.05; done
DISPLAY=$x_display "$work/zeto" --window-id "$(cat "$work/host.id")" &
hosted=$!
hosted_share=$(share $hosted)
kill $hosted
wait $hosted 2>/dev/null || true
exec 5>&-
stop_x_server

printf 'miniature %dx%d on a 1920x1080 screen, %s s each, %% of one core:\n' "$width" "$height" "$seconds"
printf '  zeto /c, miniature shown        %6s\n' "$shown"
printf '  zeto /c, miniature hidden       %6s\n' "$hidden"
awk -v a="$shown" -v b="$hidden" 'BEGIN { printf "  the miniature alone             %6.2f\n", a - b }'
printf '  zeto --window-id, same size     %6s\n' "$hosted_share"
