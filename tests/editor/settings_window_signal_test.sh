#!/usr/bin/env bash
# The session ends the settings window with SIGTERM or SIGHUP (a logout): that is a close, so the
# list is written to ZETO.ini, while a record changed but not saved stays as it is on disk; the
# program then dies of the signal. A message box open then, at start-up or over the window, does
# not hold up the end, and one the close would show goes to standard error.
# Usage: settings_window_signal_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"
japanese_windows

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

# Waits generously for the program started last to die of SIGTERM; $1 names the case.
died_of_sigterm() {
  if ! ended_within $pid 60; then
    fail "$1: still running 60 s after SIGTERM"
    kill -9 $pid
  fi
  ending=$(how_it_ended "$work/window.end")
  [ "$ending" = "signal $(kill -l TERM)" ] || fail "$1: ended with $ending, not by the signal"
}

# A message shown at start-up, before the window: a listed file that is no settings file.
printf 'not a setting\r\n' >"$folder/other.dat"
print_file_list "$folder/other.dat" >"$folder/ZETO.ini"
cp "$folder/ZETO.ini" "$work/list.before"
start_watched "$work/window.end" "$program" /c
if [ -n "$(visible_window --all --pid $pid --name '^エラー$')" ]; then
  kill -TERM $pid
  died_of_sigterm "start-up message"
  cmp -s "$folder/ZETO.ini" "$work/list.before" || fail "start-up message: ZETO.ini was written"
else
  fail "no start-up message"
fi

# A message over the window: a ZETO.ini too large to be written back refuses the save of the list.
# Each read of the list takes seconds on a loaded machine: the window and the message are given a
# minute each.
patient_window() {
  local window
  for _ in 1 2 3; do
    window=$(visible_window --all --pid $pid --name "$1") && break
  done
  echo "$window"
}
print_settings_file data_file="${folder}/zeto.txt" >"$folder/listed.dat"
{
  print_file_list "$folder/listed.dat"
  printf '[Padding]\n'
  yes 'Key=a line that only makes the file larger than the program writes back' | head -c 68000000
} >"$folder/ZETO.ini"
cp "$folder/ZETO.ini" "$work/list.before"
start_watched "$work/window.end" "$program" /c 2>"$work/window.err"
window=$(patient_window '^設定$')
if [ -n "$window" ]; then
  # Qt's threads started with the application leave the signals to the main thread.
  for task in /proc/$pid/task/*; do
    [ "$(cat "$task/comm")" = QXcbEventQueue ] || continue
    blocked=$(awk '/^SigBlk:/ { print $2 }' "$task/status")
    (((0x$blocked >> ($(kill -l TERM) - 1)) & 1)) || fail "Qt's X thread takes SIGTERM"
  done
  focus "$window"
  xdotool key ctrl+s
  if [ -n "$(patient_window '^エラー$')" ]; then
    kill -TERM $pid
    died_of_sigterm "message over the window"
  else
    fail "saving the list showed no message"
  fi
  cmp -s "$folder/ZETO.ini" "$work/list.before" || fail "ZETO.ini was written"
  grep -q '^zeto: エラー: 設定ファイルの一覧を保存できませんでした。' "$work/window.err" ||
    fail "the close's message did not reach standard error: $(cat "$work/window.err")"
else
  fail "/c with a large ZETO.ini showed no window"
  kill -9 $pid
fi

finish
