#!/usr/bin/env bash
# The grid display in a real X server: a horizontal gradient, erasing by rows and the fade.
# Usage: grid_saver_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"

folder=$work/ZETO
mkdir -p "$folder"
copy_program "$folder"
program=$folder/zeto

# A silent grid setting of 48-point "8"s on navy, listed alone in ZETO.ini: the horizontal
# gradient from black to red, the digit 8 of the grid in yellow.
# Usage: grid_setting NAME CHARACTERS NAME=VALUE...
grid_setting() {
  printf '8%.0s' $(seq "$2") >"$folder/$1.txt"
  print_settings_file data_file="$folder/$1.txt" sound_folder="$folder/" \
    random_flags='0 0 0 0 0 0' play_sound=0 font_name=IPAGothic font_size=48 font_bold=0 \
    font_italic=0 background='0 0 128' horizontal_start='0 0 0' horizontal_end='255 0 0' \
    grid_digit_8='255 200 0' erase_interval=0 one_by_one=0 "${@:3}" >"$folder/$1.dat"
  print_file_list "$folder/$1.dat" >"$folder/ZETO.ini"
}

# Starts the screen saver, screenshots it into shot $1 until the check $2 passes, stops it again.
shot_when() {
  "$program" /s &
  local pid=$!
  visible_window --pid $pid >/dev/null || fail "/s showed no window"
  shot_until "$shots/$1.png" "$2"
  kill $pid
  wait $pid 2>/dev/null
}

# The colours of a screenshot other than the background, one "r,g,b" per line.
glyph_colours() {
  convert "$1" -unique-colors -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | grep -v '#000080' |
    while read -r hex; do echo "$((16#${hex:1:2})),$((16#${hex:3:2})),$((16#${hex:5:2}))"; done
}

# The area holding glyphs as WIDTHxHEIGHT+X+Y, split into $top and $height.
glyph_area() {
  area=$(convert "$1" -fill black -opaque '#000080' -format '%@' info:)
  top=${area##*+}
  height=${area#*x}
  height=${height%%+*}
}

# The horizontal gradient: 100 characters, more than a row, fewer than the grid; the rest of the
# grid only waits, so the picture stands still. Every column has its own colour, red rising to 255
# by floor(255 x / columns).
gradient_drawn() {
  colours=$(glyph_colours "$1")
  columns=$(echo "$colours" | grep -c .)
  expected=$(for x in $(seq "$columns"); do echo "$((255 * x / columns)),0,0"; done | sort)
  if [ "$columns" -lt 10 ]; then
    picture_problem "expected one colour per column, got $columns colours"
  elif [ "$(echo "$colours" | sort)" != "$expected" ]; then
    picture_problem "the column colours do not follow the gradient over $columns columns:" \
      "${colours//$'\n'/ }"
  fi
}
grid_setting gradient 100 color_type=1 wait=20 fade_speed=0 word_line=1 erase_on=0 fade_out=0 \
  same_speed=0
shot_when grid-gradient gradient_drawn

# Whole rows two rows behind, over a text longer than the grid: after a few rows only the row
# being drawn and the one above it are on the screen.
rows_erased() {
  glyph_area "$1"
  [ "$height" -gt 0 ] || picture_problem "no glyphs on the screen"
  [ "$top" -ge 64 ] || picture_problem "the first row was not erased: glyphs from y=$top"
  [ "$height" -le 150 ] ||
    picture_problem "more than two rows are on the screen: $height px of glyphs"
}
grid_setting rows 2000 color_type=4 wait=12 fade_speed=0 word_line=2 erase_on=1 fade_out=0 \
  same_speed=0
shot_when grid-rows rows_erased
echo "rows: glyphs in $area"

# The fade, 3 × 10 positions long: the newest characters in yellow, the trail behind them in
# steps from navy towards yellow, everything before it gone.
trail=$(for k in $(seq 10); do echo "$((255 * k / 10)),$((200 * k / 10)),$(((1280 - 128 * k) / 10))"; done)
fade_trailing() {
  colours=$(glyph_colours "$1")
  strays=$(echo "$colours" | grep -vxF "$trail" || true)
  [ -z "$strays" ] || picture_problem "colours outside the fade's steps: ${strays//$'\n'/ }"
  steps=$(echo "$colours" | grep -c .)
  [ "$steps" -ge 4 ] || picture_problem "expected a trail of several steps, got $steps colours"
  glyph_area "$1"
  [ "$top" -ge 64 ] || picture_problem "the fade left the first row on the screen"
}
grid_setting fade 2000 color_type=4 wait=30 fade_speed=10 word_line=2 erase_on=1 fade_out=1 \
  same_speed=1
shot_when grid-fade fade_trailing
echo "fade: $steps colours, glyphs in $area"

finish
