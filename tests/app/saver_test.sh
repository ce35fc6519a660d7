#!/usr/bin/env bash
# The screen saver in a real X server: a prepared setting on screen, then the input that ends it.
# Usage: saver_test.sh PROGRAM SHOT_FOLDER   (run inside xvfb-run)
source "$(dirname "$0")/../x_session.sh" "$@"

source "$(dirname "$0")/seven_setting.sh"
prepare_seven_folder

start() {
  "$program" /s &
  pid=$!
  timeout 10 xdotool search --sync --onlyvisible --pid $pid >/dev/null || fail "/s showed no window"
  sleep 0.5
}

start
import -window root "$shots/saver-seven.png"
colours=$(convert "$shots/saver-seven.png" -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
[ "$colours" = "#000080 #FFC800 " ] ||
  fail "expected only the navy background and the digit's colour, got: $colours"
glyph=$(convert "$shots/saver-seven.png" -fill black +opaque 'srgb(255,200,0)' -format '%[fx:mean*w*h]' info:)
[ "${glyph%.*}" -gt 1000 ] || fail "the digit is hardly drawn: $glyph pixels"

xdotool key shift
sleep 1
kill -0 $pid 2>/dev/null || fail "Shift ended the screen saver"
xdotool key a
ended_within $pid 5 || fail "a key that types a character did not end the screen saver"

start
xdotool mousemove_relative 1 0
ended_within $pid 5 || fail "moving the pointer one pixel did not end the screen saver"

finish
