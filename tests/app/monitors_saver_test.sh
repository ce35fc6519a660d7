#!/usr/bin/env bash
# The screen saver with two monitors on one X screen: both covered, input on the second ends the
# run, monitors going and coming while it runs.
# Usage: monitors_saver_test.sh PROGRAM SHOT_FOLDER   (inside xvfb-run, a 2560x720 screen, -noreset)
source "$(dirname "$0")/../x_session.sh" "$@"

source "$(dirname "$0")/seven_setting.sh"
prepare_seven_folder

add_right_monitor() {
  xrandr --setmonitor RIGHT 1280/338x720/190+1280+0 none >/dev/null
}
xrandr --setmonitor LEFT 1280/338x720/190+0+0 screen >/dev/null
add_right_monitor

# The distinct colours of GEOMETRY in screenshot $1, as "#RRGGBB ...".
colours_in() {
  convert "$1" -crop "$2" +repage -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort |
    tr '\n' ' '
}

# Expects both monitors to show the setting in screenshot $1.
expect_both_covered() {
  local half
  for half in 1280x720+0+0 1280x720+1280+0; do
    colours=$(colours_in "$1" $half)
    [ "$colours" = "#000080 #FFC800 " ] ||
      fail "$1: expected navy and the digit on the monitor at $half, got: $colours"
  done
}

start() {
  "$program" /s &
  pid=$!
  timeout 10 xdotool search --sync --onlyvisible --pid $pid >/dev/null || fail "/s showed no window"
  sleep 1
}

xdotool mousemove 1900 300
start
import -window root "$shots/monitors-both.png"
expect_both_covered "$shots/monitors-both.png"

# The second monitor goes away and comes back while the run goes on.
xrandr --delmonitor RIGHT >/dev/null
sleep 1
kill -0 $pid 2>/dev/null || fail "the run ended when a monitor went away"
add_right_monitor
sleep 1.5
kill -0 $pid 2>/dev/null || fail "the run ended when a monitor came back"
import -window root "$shots/monitors-again.png"
expect_both_covered "$shots/monitors-again.png"

xdotool mousemove_relative 1 0
ended_within $pid 5 || fail "moving the pointer on the second monitor did not end the run"

finish
