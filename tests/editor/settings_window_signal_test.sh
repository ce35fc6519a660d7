#!/usr/bin/env bash
# The session ends the settings window with SIGTERM or SIGHUP (a logout): that is a close, so the
# list is written to ZETO.ini, while a record changed but not saved stays as it is on disk; the
# program then dies of the signal.
# Usage: settings_window_signal_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"

folder=$work/ZETO
cp -r "$(dirname "$program_source")" "$folder"
rm -f "$folder/ZETO.ini" "$folder"/*.dat
program=$folder/zeto

# A check for shot_until: the list's first entry in the picture $1 goes on past the file's name,
# as "(更新)" follows the name of a record changed.
marked_changed() {
  [ "$(convert "$1" -crop 16x10+$((X + 76))+$((Y + 40)) +repage -format %k info:)" -gt 1 ] ||
    picture_problem "the list entry is not marked (更新)"
}

for signal in TERM HUP; do
  print_settings_file data_file="${folder}/zeto.txt" sound_folder="$folder/japanese/" \
    play_sound=1 >"$folder/listed.dat"
  cp "$folder/listed.dat" "$work/listed.before"
  print_file_list "$folder/listed.dat" >"$folder/ZETO.ini"
  touch -d '2001-01-01' "$folder/ZETO.ini"
  start_watched "$work/window.end" "$program" /c
  window=$(visible_window --pid $pid)
  if [ -z "$window" ]; then
    fail "/c showed no window"
    continue
  fi
  # A change to the record: the "音をならす" check box, below the list and the data file.
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=[0-9]+$')"
  xdotool mousemove $((X + 15)) $((Y + 209)) click 1
  shot_until "$shots/settings-window-before-SIG$signal.png" marked_changed
  kill -$signal $pid
  ending=$(how_it_ended "$work/window.end")
  [ "$ending" = "signal $(kill -l $signal)" ] ||
    fail "SIG$signal: the window ended with $ending, not by the signal"
  [ "$folder/ZETO.ini" -nt "$work/listed.before" ] || fail "SIG$signal: ZETO.ini was not written"
  grep -q 'listed.dat' "$folder/ZETO.ini" || fail "SIG$signal: the list lost its entry"
  cmp -s "$folder/listed.dat" "$work/listed.before" ||
    fail "SIG$signal: the unsaved record was written to its file"
done

finish
