#!/usr/bin/env bash
# The screen saver in a real X server: a prepared setting on screen, then the input that ends it.
# Usage: saver_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"

source "$(dirname "$0")/seven_setting.sh"
prepare_seven_folder

start() {
  "$program" /s &
  pid=$!
  visible_window --pid $pid >/dev/null || fail "/s showed no window"
}

start
shot_until "$shots/saver-seven.png" seven_shown

xdotool key shift
sleep 1
kill -0 $pid 2>/dev/null || fail "Shift ended the screen saver"
xdotool key alt+a
sleep 0.5
kill -0 $pid 2>/dev/null || fail "Alt+a ended the screen saver"
xdotool key a
ended_within $pid 5 || fail "a key that types a character did not end the screen saver"

start
xdotool mousemove_relative 1 0
ended_within $pid 5 || fail "moving the pointer one pixel did not end the screen saver"

finish
