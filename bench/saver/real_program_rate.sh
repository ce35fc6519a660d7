#!/usr/bin/env bash
# Characters per second of the real screen saver under Xvfb at 720p, 1080p and 4K, one character
# at a time at Wait 0, the grid and the fading grid, with the share of one core the X server and
# the program used meanwhile. The program logs each cycle's count and time (category zeto.saver).
# Usage: bench/saver/real_program_rate.sh build/ZETO/zeto [seconds per run, default 8]
seconds=${2:-8}
source "$(dirname "$0")/../program_run.sh" "$1"
digits 2000 >"$work/one.txt"
digits 20000 >"$work/grid.txt"
common=(random_flags='0 0 0 0 0 0' play_sound=0 background='0 0 0' wait=0)
white_digits=()
for digit in {0..9}; do white_digits+=("one_by_one_digit_$digit=255 255 255"); done
print_settings_file "${common[@]}" "${white_digits[@]}" data_file="$work/one.txt" \
  >"$work/one-character.dat"
print_grid_record "$work/grid.txt" erase_on=0 >"$work/grid.dat"
print_grid_record "$work/grid.txt" erase_on=1 fade_out=1 >"$work/fade.dat"

# One run: $1 the screen size, $2 the settings file's name.
measure() {
  start_x_server "$1"
  print_file_list "$work/$2.dat" >"$work/ZETO.ini"
  DISPLAY=$x_display env "${cycle_log[@]}" "$work/zeto" /s 2>"$work/log" &
  local program=$!
  # Start-up and the first cycle are not counted.
  sleep 2
  local lines_before server_before program_before
  lines_before=$(wc -l <"$work/log")
  server_before=$(ticks $x_server)
  program_before=$(ticks $program)
  sleep "$seconds"
  local server_after program_after
  server_after=$(ticks $x_server)
  program_after=$(ticks $program)
  kill $program
  wait $program 2>/dev/null || true
  stop_x_server
  local rate
  rate=$(tail -n +$((lines_before + 1)) "$work/log" | cycle_rate)
  if [ -z "$rate" ]; then
    printf '%-9s %-13s under two cycles ended within %s s\n' "$1" "$2" "$seconds"
    return
  fi
  awk -v size="$1" -v kind="$2" -v hz="$hz" -v s="$seconds" -v rate="$rate" \
    -v x=$((server_after - server_before)) -v p=$((program_after - program_before)) 'BEGIN {
      printf "%-9s %-13s %8.0f characters/s   X server %5.1f%%   program %5.1f%% of one core\n",
        size, kind, rate, 100 * x / hz / s, 100 * p / hz / s
    }'
}

for size in 1280x720 1920x1080 3840x2160; do
  for kind in one-character grid fade; do
    measure "$size" "$kind"
  done
done
