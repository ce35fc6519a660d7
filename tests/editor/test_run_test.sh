#!/usr/bin/env bash
# The test run of the real settings window under X: a double-click on the preview shows the
# edited record full screen, a key brings the window back with nothing written; the same from the
# keyboard, Shift+Tab from the list to the preview and Return.
# Usage: test_run_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"
japanese_windows

# A window of the program as large as the whole screen, once one shows; false after 20 seconds.
full_screen_window() {
  local screen window WIDTH HEIGHT deadline=$((SECONDS + 20))
  screen=$(xdotool getdisplaygeometry | tr ' ' x)
  while [ $SECONDS -lt $deadline ]; do
    for window in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
      if [ "${WIDTH}x$HEIGHT" = "$screen" ]; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}

# Picture $1 shows the record's navy background in all four corners of the screen.
navy_corners() {
  local width height x y colour
  read -r width height < <(xdotool getdisplaygeometry)
  for x in 2 $((width - 3)); do
    for y in 2 $((height - 3)); do
      colour=$(convert "$1" -format "%[pixel:p{$x,$y}]" info:)
      case $colour in
        'srgb(0,0,128)' | navy) ;;
        *) picture_problem "($x,$y) is $colour" ;;
      esac
    done
  done
}

# Picture $1 shows the settings window, not the run.
no_navy_corner() {
  local colour
  colour=$(convert "$1" -format '%[pixel:p{2,2}]' info:)
  [ "$colour" != 'srgb(0,0,128)' ] && [ "$colour" != navy ] || picture_problem "the run still shows"
}

# Waits up to 10 seconds for the settings window $1 to show again; true when it did.
back() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^設定$' 2>/dev/null | grep -qx "$1" && return 0
    sleep 0.1
  done
  return 1
}

folder=$work/ZETO
cp -r "$(dirname "$program_source")" "$folder"
rm -f "$folder"/ZETO.ini "$folder"/*.dat
print_settings_file data_file="$folder/zeto.txt" sound_folder="$folder/japanese/" \
  random_flags='0 0 0 0 0 0' play_sound=0 background='0 0 128' wait=20 >"$folder/navy.dat"
print_file_list "$folder/navy.dat" >"$folder/ZETO.ini"
program=$folder/zeto
before=$(cd "$folder" && cat navy.dat ZETO.ini | md5sum)

"$program" /c &
pid=$!
window=$(visible_window --pid $pid --name '^設定$')
if [ -z "$window" ]; then
  fail "/c showed no window"
  finish
fi
focus "$window"
# An edit that marks the record: the list, then Tab to 音をならす and Space.
for _ in 1 2 3 4 5; do xdotool key Tab; done
xdotool key space
sleep 0.5
import -window root "$shots/test-run-edited.png"

# Window offsets below are logical pixels; the screen's are device pixels.
scale=${QT_SCALE_FACTOR:-1}
for way in double-click keyboard; do
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH)=[0-9]+$')"
  if [ $way = double-click ]; then
    # The preview stands at the window's top right.
    xdotool mousemove $((X + WIDTH - 30 * scale)) $((Y + 60 * scale)) click --repeat 2 --delay 80 1
  else
    # A click on the list's item, then back from the list to the last stop of the chain.
    focus "$window"
    xdotool mousemove $((X + 50 * scale)) $((Y + 45 * scale)) click 1
    xdotool key shift+Tab Return
  fi
  run=$(full_screen_window)
  if [ -z "$run" ]; then
    fail "$way: no full-screen run"
    continue
  fi
  shot_until "$shots/test-run-$way.png" navy_corners
  xdotool search --onlyvisible --name '^設定$' 2>/dev/null | grep -qx "$window" &&
    fail "$way: the settings window stayed shown during the run"
  xdotool key --window "$run" a 2>/dev/null || xdotool key a
  back "$window" || fail "$way: a key did not bring the settings window back"
  shot_until "$shots/test-run-back-$way.png" no_navy_corner
  kill -0 $pid 2>/dev/null || fail "$way: the program ended"
  [ "$(cd "$folder" && cat navy.dat ZETO.ini | md5sum)" = "$before" ] ||
    fail "$way: a file was written"
done

kill $pid
ended_within $pid 10 || fail "the program did not end on SIGTERM"
finish
