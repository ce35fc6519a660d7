#!/usr/bin/env bash
# The screen saver in a real X server: a prepared setting on screen, then the input that ends it.
# Usage: saver_test.sh PROGRAM SHOT_FOLDER   (run inside xvfb-run)
source "$(dirname "$0")/../x_session.sh" "$@"

folder=$work/ZETO
mkdir -p "$folder"
cp "$program_source" "$folder/zeto"
program=$folder/zeto

# One silent setting: the digit 7 on navy, in the one-by-one colour of 7 (255, 200, 0), shown
# for three seconds.
printf '7\r\n' >"$folder/seven.txt"
print_settings_file data_file="$folder/seven.txt" sound_folder="$folder/" \
  random_flags='0 0 0 0 0 0' play_sound=0 font_name=IPAGothic font_size=200 font_bold=0 \
  font_italic=0 background='0 0 128' one_by_one_digit_7='255 200 0' wait=3000 \
  one_by_one=1 >"$folder/seven.dat"
print_file_list "$folder/seven.dat" >"$folder/ZETO.ini"

start() {
  "$program" /s &
  pid=$!
  visible_window --pid $pid >/dev/null || fail "/s showed no window"
}

seven_shown() {
  colours=$(convert "$1" -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
  [ "$colours" = "#000080 #FFC800 " ] ||
    picture_problem "expected only the navy background and the digit's colour, got: $colours"
  glyph=$(convert "$1" -fill black +opaque 'srgb(255,200,0)' -format '%[fx:mean*w*h]' info:)
  [ "${glyph%.*}" -gt 1000 ] || picture_problem "the digit is hardly drawn: $glyph pixels"
}

start
shot_until "$shots/saver-seven.png" seven_shown

xdotool key shift
sleep 1
kill -0 $pid 2>/dev/null || fail "Shift ended the screen saver"
xdotool key a
ended_within $pid 5 || fail "a key that types a character did not end the screen saver"

start
xdotool mousemove_relative 1 0
ended_within $pid 5 || fail "moving the pointer one pixel did not end the screen saver"

finish
