#!/usr/bin/env bash
# Characters per second of the real screen saver under Xvfb at 720p, 1080p and 4K, one character
# at a time at Wait 0, the grid and the fading grid, with the share of one core the X server and
# the program used meanwhile. The program logs each cycle's count and time (category zeto.saver).
# Usage: bench/saver/real_program_rate.sh build/ZETO/zeto [seconds per run, default 8]
seconds=${2:-8}
source "$(dirname "$0")/../program_run.sh" "$1"
hz=$(getconf CLK_TCK)

# $1 digits in one line.
digits() {
  awk -v n="$1" 'BEGIN { while (length(s) < n) s = s "0123456789"; printf "%s", substr(s, 1, n) }'
}
digits 2000 >"$work/one.txt"
digits 20000 >"$work/grid.txt"
common=(random_flags='0 0 0 0 0 0' play_sound=0 background='0 0 0' wait=0)
white_digits=()
for digit in {0..9}; do white_digits+=("one_by_one_digit_$digit=255 255 255"); done
print_settings_file "${common[@]}" "${white_digits[@]}" data_file="$work/one.txt" \
  >"$work/one-character.dat"
print_settings_file "${common[@]}" data_file="$work/grid.txt" one_by_one=0 font_size=24 \
  font_bold=0 font_italic=0 color_type=1 erase_on=0 >"$work/grid.dat"
print_settings_file "${common[@]}" data_file="$work/grid.txt" one_by_one=0 font_size=24 \
  font_bold=0 font_italic=0 color_type=1 erase_on=1 fade_out=1 >"$work/fade.dat"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# One run: $1 the screen size, $2 the settings file's name.
measure() {
  start_x_server "$1"
  print_file_list "$work/$2.dat" >"$work/ZETO.ini"
  # Each cycle's line starts with its end, seconds since the start: the rate spans whole cycles.
  DISPLAY=$x_display QT_LOGGING_RULES="zeto.saver.info=true" \
    QT_MESSAGE_PATTERN="%{time process} %{message}" \
    "$work/zeto" /s 2>"$work/log" &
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
  tail -n +$((lines_before + 1)) "$work/log" | awk -v size="$1" -v kind="$2" -v hz="$hz" \
    -v s="$seconds" -v x=$((server_after - server_before)) -v p=$((program_after - program_before)) '
    / characters in / { if (cycles++) shown += $2; else first = $1; last = $1 }
    END {
      if (cycles < 2) { printf "%-9s %-13s under two cycles ended within %s s\n", size, kind, s; exit }
      printf "%-9s %-13s %8.0f characters/s   X server %5.1f%%   program %5.1f%% of one core\n",
        size, kind, shown / (last - first), 100 * x / hz / s, 100 * p / hz / s
    }'
}

for size in 1280x720 1920x1080 3840x2160; do
  for kind in one-character grid fade; do
    measure "$size" "$kind"
  done
done
