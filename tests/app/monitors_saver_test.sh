#!/usr/bin/env bash
# The screen saver with two monitors on one X screen: both covered, input on the second ends the
# run, monitors going and coming while it runs.
# Usage: monitors_saver_test.sh PROGRAM SHOT_FOLDER   (in an X server with a 2560x720 screen)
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

# Notes a problem unless both monitors show the setting in the picture $1.
both_covered() {
  local half colours
  for half in 1280x720+0+0 1280x720+1280+0; do
    colours=$(colours_in "$1" $half)
    [ "$colours" = "#000080 #FFC800 " ] ||
      picture_problem "expected navy and the digit on the monitor at $half, got: $colours"
  done
}

xdotool mousemove 1900 300
"$program" /s &
pid=$!
visible_window --pid $pid >/dev/null || fail "/s showed no window"
shot_until "$shots/monitors-both.png" both_covered

# The windows of the run that are shown: the saver window and a copy per other monitor.
windows_shown() {
  xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -c .
}

# Waits up to 20 seconds until the run shows $1 windows; true when it does.
shows_windows() {
  local deadline=$((SECONDS + 20))
  until [ "$(windows_shown)" -eq "$1" ]; do
    [ $SECONDS -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

shows_windows 2 || fail "two monitors, but the run shows $(windows_shown) windows"
# The second monitor goes away and comes back while the run goes on.
xrandr --delmonitor RIGHT >/dev/null
shows_windows 1 || fail "the copy on the monitor that went away still shows"
kill -0 $pid 2>/dev/null || fail "the run ended when a monitor went away"
add_right_monitor
shot_until "$shots/monitors-again.png" both_covered
kill -0 $pid 2>/dev/null || fail "the run ended when a monitor came back"

xdotool mousemove_relative 1 0
ended_within $pid 5 || fail "moving the pointer on the second monitor did not end the run"

finish
