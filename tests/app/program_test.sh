#!/usr/bin/env bash
# Starts the real program under X: switches, the single running copy, messages at start-up.
# Usage: program_test.sh PROGRAM SHOT_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"

# A fresh program folder per case, so ZETO.ini beside the program is the case's own.
new_folder() {
  folder=$work/$1
  mkdir -p "$folder"
  copy_program "$folder"
  program=$folder/zeto
}

# Switches that open nothing end the process at once.
new_folder switches
for arguments in "/p 1234" "/a" "-s" "s"; do
  # shellcheck disable=SC2086
  "$program" $arguments &
  pid=$!
  ended_within $pid 10 || fail "\"$arguments\" kept running"
done

# A running copy makes every later start end at once, whatever its switch.
"$program" /s &
first=$!
visible_window --pid $first >/dev/null || fail "/s showed no window"
for arguments in "/c" "/s" ""; do
  # shellcheck disable=SC2086
  "$program" $arguments &
  pid=$!
  ended_within $pid 5 || fail "second copy with \"$arguments\" kept running"
done
kill -0 $first 2>/dev/null || fail "the first copy ended"

# A killed copy does not block the next start.
kill -9 $first
wait $first 2>/dev/null
"$program" "   /s" &
second=$!
visible_window --pid $second >/dev/null || fail "no window after the previous copy was killed"
import -window root "$shots/screen-saver.png"
xdotool key a
ended_within $second 5 || fail "a key did not end the screen saver"

# A damaged listed settings file is reported before the switch is looked at.
new_folder damaged
printf 'NOT A SETTINGS FILE\r\n' >"$folder/bad.dat"
print_file_list "$folder/bad.dat" >"$folder/ZETO.ini"
"$program" /p 1234 &
pid=$!
box=$(visible_window --name "エラー")
if [ -z "$box" ]; then
  fail "no message box for the damaged settings file"
else
  import -window root "$shots/damaged-file-message.png"
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
  xdotool key Return
fi
ended_within $pid 10 || fail "/p kept running after the message"

finish
