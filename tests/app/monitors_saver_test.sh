#!/usr/bin/env bash
# The screen saver with two monitors on one X screen: both covered, input on the second ends the
# run, monitors going and coming while it runs, a smaller one of another shape showing the picture
# scaled and letterboxed.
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

# Notes a problem unless the 640x480 monitor right of the first in the picture $1 shows the first
# one's picture scaled to 640x360 between bars of the background colour.
small_letterboxed() {
  local bar colours differing digit
  for bar in 640x60+1280+0 640x60+1280+420; do
    colours=$(colours_in "$1" $bar)
    [ "$colours" = "#000080 " ] || picture_problem "expected a navy bar at $bar, got: $colours"
  done
  convert "$1" -crop 1280x720+0+0 +repage -resize 640x360! "$work/first-scaled.png"
  convert "$1" -crop 640x360+1280+60 +repage "$work/small.png"
  # Smoothed edges differ a little between the two scalings; 2304 pixels are 1 %.
  differing=$(compare -metric AE -fuzz 25% "$work/first-scaled.png" "$work/small.png" null: 2>&1)
  [ "${differing%.*}" -lt 2304 ] 2>/dev/null ||
    picture_problem "the small monitor differs from the first one's picture in $differing pixels"
  digit=$(convert "$work/small.png" -fuzz 10% -fill black +opaque '#FFC800' \
    -format '%[fx:mean*w*h]' info:)
  [ "${digit%.*}" -gt 200 ] || picture_problem "the digit is hardly shown: $digit pixels"
}

# The second monitor gives way to a smaller one of another shape, under the pointer.
xrandr --delmonitor RIGHT >/dev/null
shows_windows 1 || fail "the copy on the monitor that went away still shows"
xrandr --setmonitor SMALL 640/169x480/127+1280+0 none >/dev/null
shot_until "$shots/monitors-small.png" small_letterboxed
kill -0 $pid 2>/dev/null || fail "the run ended when a smaller monitor came"

xdotool mousemove_relative 1 0
ended_within $pid 5 || fail "moving the pointer on the smaller monitor did not end the run"

finish
