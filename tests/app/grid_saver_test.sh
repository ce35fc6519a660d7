#!/usr/bin/env bash
# The grid display in a real X server: a horizontal gradient, erasing by rows and the fade.
# Usage: grid_saver_test.sh PROGRAM SHOT_FOLDER   (run inside xvfb-run)
source "$(dirname "$0")/../x_session.sh" "$@"

folder=$work/ZETO
mkdir -p "$folder"
cp "$program_source" "$folder/zeto"
program=$folder/zeto
background='0  0  128'

# A silent grid setting of 48-point "8"s on navy in a settings file of its own.
# Usage: grid_setting NAME CHARACTERS COLOR_TYPE WAIT FADE_SPEED WORD_LINE ERASE_ON FADE_OUT SAME_SPEED
grid_setting() {
  printf '8%.0s' $(seq "$2") >"$folder/$1.txt"
  {
    printf 'ZETO\r\n%s\r\n%s/\r\n' "$folder/$1.txt" "$folder"
    printf ' 0  0  0  0  0  0  0 \r\n'
    printf 'IPAGothic\r\n'
    printf ' 48  0  0 \r\n'
    # Background, then the horizontal gradient from black to red; the other pairs unused.
    printf ' %s \r\n' "$background" '0  0  0' '255  0  0'
    for _ in 1 2 3 4; do printf ' 0  0  0 \r\n'; done
    # The digit 8 of the grid in yellow.
    for i in $(seq 0 19); do
      if [ "$i" -eq 8 ]; then printf ' 255  200  0 \r\n'; else printf ' 10  10  10 \r\n'; fi
    done
    printf ' %s  %s  %s  0  %s \r\n' "$3" "$4" "$5" "$6"
    printf ' %s  %s  %s  0 \r\n' "$7" "$8" "$9"
  } >"$folder/$1.dat"
  printf '[DataFile]\nFileSuu=1\nFile 0=%s\n' "$folder/$1.dat" >"$folder/ZETO.ini"
}

# Starts the screen saver and takes a screenshot after $1 seconds into shot $2; stops it again.
shot_after() {
  "$program" /s &
  local pid=$!
  timeout 10 xdotool search --sync --onlyvisible --pid $pid >/dev/null || fail "/s showed no window"
  sleep "$1"
  import -window root "$shots/$2.png"
  kill $pid
  wait $pid 2>/dev/null
}

# The colours of a screenshot other than the background, one "r,g,b" per line.
glyph_colours() {
  convert "$1" -unique-colors -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | grep -v '#000080' |
    while read -r hex; do echo "$((16#${hex:1:2})),$((16#${hex:3:2})),$((16#${hex:5:2}))"; done
}

# The horizontal gradient: 100 characters, more than a row, fewer than the grid; the rest of the
# grid only waits, so the picture stands still. Every column has its own colour, red rising to 255
# by floor(255 x / columns).
grid_setting gradient 100 1 20 0 1 0 0 0
shot_after 4 grid-gradient
colours=$(glyph_colours "$shots/grid-gradient.png")
columns=$(echo "$colours" | grep -c .)
[ "$columns" -ge 10 ] || fail "expected one colour per column, got $columns colours"
expected=$(for x in $(seq "$columns"); do echo "$((255 * x / columns)),0,0"; done | sort)
[ "$(echo "$colours" | sort)" = "$expected" ] ||
  fail "the column colours do not follow the gradient over $columns columns: $(echo $colours)"

# The area holding glyphs, as WIDTHxHEIGHT+X+Y.
glyph_area() {
  convert "$1" -fill black -opaque '#000080' -format '%@' info:
}

# Whole rows two rows behind, over a text longer than the grid: after a few rows only the row
# being drawn and the one above it are on the screen.
grid_setting rows 2000 4 12 0 2 1 0 0
shot_after 2.5 grid-rows
area=$(glyph_area "$shots/grid-rows.png")
top=${area##*+}
height=${area#*x}
height=${height%%+*}
echo "rows: glyphs in $area"
[ "$top" -ge 64 ] || fail "the first row was not erased: glyphs from y=$top"
[ "$height" -le 150 ] || fail "more than two rows are on the screen: $height px of glyphs"

# The fade, 3 × 10 positions long: the newest characters in yellow, the trail behind them in
# steps from navy towards yellow, everything before it gone.
grid_setting fade 2000 4 30 10 2 1 1 1
shot_after 5 grid-fade
trail=$(for k in $(seq 10); do echo "$((255 * k / 10)),$((200 * k / 10)),$(((1280 - 128 * k) / 10))"; done)
colours=$(glyph_colours "$shots/grid-fade.png")
strays=$(echo "$colours" | grep -vxF "$trail" || true)
[ -z "$strays" ] || fail "colours outside the fade's steps: $(echo $strays)"
steps=$(echo "$colours" | grep -c .)
[ "$steps" -ge 4 ] || fail "expected a trail of several steps, got $steps colours"
area=$(glyph_area "$shots/grid-fade.png")
echo "fade: $steps colours, glyphs in $area"
[ "${area##*+}" -ge 64 ] || fail "the fade left the first row on the screen"

finish
