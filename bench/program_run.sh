# Shared start of the scripts that time the real program; sourced, with the program's path first
# when the script runs one program (an empty one when it runs none). Gives a scratch folder $work removed on exit, with its own
# runtime folder (so the single-instance lock is the script's own) and the program, if given,
# copied in as $work/zeto with the library it loads, the settings-file writers of
# tests/settings_files.sh, start_x_server / stop_x_server, and the pieces below for reading a
# run's processor time and characters.
set -eu
source "$(dirname "${BASH_SOURCE[0]}")/../tests/settings_files.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ -n "${1:-}" ]; then
  cp "$1" "$work/zeto"
  # The window modes' library the program loads from beside itself (none in builds made before it).
  cp "$(dirname "$1")"/libzeto-ui.so "$work/" 2>/dev/null || true
fi
hz=$(getconf CLK_TCK)

# Ends the script with one line unless every command given as NAME:DEBIAN_PACKAGE is on the PATH.
require_commands() {
  local missing='' pair
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null || missing+=" ${pair%%:*} (package ${pair#*:})"
  done
  if [ -n "$missing" ]; then
    echo "$(basename "$0"): needs$missing" >&2
    exit 1
  fi
}

# Starts Xvfb with a screen of $1 (e.g. 1280x720) and any further Xvfb options; sets $x_server
# to its process and $x_display to its display.
start_x_server() {
  local size=$1
  shift
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/display" 2>/dev/null &
  x_server=$!
  # The number is written, with its line end, once the server takes connections.
  until [ "$(wc -l <"$work/display")" -ge 1 ]; do sleep 0.05; done
  x_display=:$(cat "$work/display")
}

stop_x_server() {
  kill "$x_server"
  wait "$x_server" 2>/dev/null || true
  rm -f "$work/display"
}

# Starts Xvfb with $1 monitors of $2 (e.g. 3840x2160) side by side on one X screen, split by
# xrandr as a desktop with several monitors has them; sets $x_server and $x_display.
start_x_monitors() {
  local sizes=() _
  for _ in $(seq "$1"); do sizes+=("$2"); done
  start_x_monitor_row "${sizes[@]}"
}

# Starts Xvfb with a monitor of each size given (e.g. 3840x2160 1920x1080), side by side from the
# left along the top of one X screen split by xrandr; one size gives a plain screen. Sets
# $x_server and $x_display.
start_x_monitor_row() {
  if [ $# -eq 1 ]; then
    start_x_server "$1"
    return
  fi
  local width=0 height=0 size
  for size in "$@"; do
    width=$((width + ${size%x*}))
    [ "${size#*x}" -gt "$height" ] && height=${size#*x}
  done
  # Without -noreset the server drops the monitors when its last client leaves.
  start_x_server "${width}x$height" -noreset
  local left=0 index=0 across down
  for size in "$@"; do
    across=${size%x*} down=${size#*x}
    # Millimetres at 96 dots per inch.
    DISPLAY=$x_display xrandr --setmonitor "monitor-$index" \
      "$across/$((across * 254 / 960))x$down/$((down * 254 / 960))+$left+0" \
      "$([ "$index" -eq 0 ] && echo screen || echo none)" >/dev/null
    left=$((left + across))
    index=$((index + 1))
  done
}

# A settings folder whose ZETO.ini lists record $1: "default" lists none, so the program runs its
# default record over its own data; "grid" the grid at Wait 0 over 20000 digits. The settings
# window shows its miniature. Prints the folder.
settings_folder() {
  local folder=$work/settings-$1
  if [ ! -d "$folder" ]; then
    mkdir "$folder"
    if [ "$1" = grid ]; then
      digits 20000 >"$folder/grid.txt"
      print_grid_record "$folder/grid.txt" erase_on=0 >"$folder/grid.dat"
      print_file_list "$folder/grid.dat" >"$folder/ZETO.ini"
    fi
    printf '[Preview]\nShow=1\n' >>"$folder/ZETO.ini"
  fi
  echo "$folder"
}

# Processor time process $1 has used, user and system, in ticks of $hz per second.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# $1 digits in one line.
digits() {
  awk -v n="$1" 'BEGIN { while (length(s) < n) s = s "0123456789"; printf "%s", substr(s, 1, n) }'
}

# A settings file of the grid at Wait 0 without sound over the data file $1: 24-point digits on
# black, each column in its colour; further NAME=VALUE settings as print_settings_file takes.
print_grid_record() {
  print_settings_file random_flags='0 0 0 0 0 0' play_sound=0 background='0 0 0' wait=0 \
    data_file="$1" one_by_one=0 font_size=24 font_bold=0 font_italic=0 color_type=1 "${@:2}"
}

# Writes into $work a ZETO.ini listing one record: 1000 white digits on black, one by one, silent;
# the first glyph shows white in the middle of the screen.
white_digits_list() {
  digits 1000 >"$work/digits.txt"
  local white_digits=() digit
  for digit in {0..9}; do white_digits+=("one_by_one_digit_$digit=255 255 255"); done
  print_settings_file random_flags='0 0 0 0 0 0' play_sound=0 background='0 0 0' \
    data_file="$work/digits.txt" "${white_digits[@]}" >"$work/white.dat"
  print_file_list "$work/white.dat" >"$work/ZETO.ini"
}

# The environment under which the program logs each cycle's characters and time, each line
# starting with the cycle's end in seconds since the start: `env "${cycle_log[@]}" zeto /s`.
cycle_log=(QT_LOGGING_RULES="zeto.saver.info=true" QT_MESSAGE_PATTERN="%{time process} %{message}")

# Characters per second over the whole cycles of such a log on standard input, from the end of
# the first cycle to the end of the last; prints nothing when fewer than two cycles ended.
cycle_rate() {
  awk '/ characters in / { if (cycles++) shown += $2; else first = $1; last = $1 }
    END { if (cycles >= 2 && last > first) printf "%.1f\n", shown / (last - first) }'
}

# The first window of process $1 on $DISPLAY, waiting up to 10 s for it; fails without one.
window_of() {
  local window=''
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$1" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] && echo "$window"
}

# Lets the program $1, started with "${cycle_log[@]}" and logging into $work/log, settle for
# $settle seconds, then appends to $work/figures a line of $2, its processor ticks, the X
# server's and its characters per second (0 when under two cycles ended) over the next $seconds,
# and ends it.
add_ticks_and_rate() {
  sleep "$settle"
  local lines_before program_before server_before
  lines_before=$(wc -l <"$work/log")
  program_before=$(ticks "$1")
  server_before=$(ticks "$x_server")
  sleep "$seconds"
  echo "$2 $(($(ticks "$1") - program_before)) $(($(ticks "$x_server") - server_before))" \
    "$(tail -n +$((lines_before + 1)) "$work/log" | cycle_rate | grep . || echo 0)" \
    >>"$work/figures"
  kill "$1"
  wait "$1" 2>/dev/null || true
}
