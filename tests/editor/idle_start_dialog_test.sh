#!/usr/bin/env bash
# The real settings window run from a folder whose path has a space and quotes: 自動起動の設定(&I)
# opens its dialog, ticking it and OK write the autostart entry (Exec quoted) and [IdleStart];
# unticking it and OK remove the entry, and the watcher started meanwhile is gone by itself.
# Usage: idle_start_dialog_test.sh PROGRAM SHOT_FOLDER EXPECTED_FOLDER   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$@"
japanese_windows
expected=$3

# Opens the dialog from window $1 with its access key; prints the dialog's id.
open_dialog() {
  focus "$1"
  xdotool key alt+i
  shown 自動起動の設定
}

# Waits up to 10 seconds for the command $@ to succeed; true when it does.
within_10s() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# ZETO.ini's [IdleStart] holds Enabled=$1 and WaitMinutes=$2, as its last section.
idle_start_is() {
  [ "$(sed -n '/^\[IdleStart\]/,$p' "$ini" 2>/dev/null | tr -d '\r')" = \
    "$(printf '[IdleStart]\nEnabled=%s\nWaitMinutes=%s' "$1" "$2")" ]
}

# The ids of the watchers started from this test's copy of the program.
watchers() {
  pgrep -f -x -- "$folder/zeto --idle"
}

folder="$work/My \"ZETO\" app"
cp -r "$(dirname "$program_source")" "$folder"
rm -f "$folder/ZETO.ini" "$folder"/*.dat
export XDG_CONFIG_HOME=$work/config
entry=$XDG_CONFIG_HOME/autostart/org.zeto.ZETO.idle.desktop
ini=$folder/ZETO.ini

"$folder/zeto" /c &
pid=$!
window=$(visible_window --pid $pid)
[ -n "$window" ] || { fail "/c showed no window"; finish; }

dialog=$(open_dialog "$window")
if [ -z "$dialog" ]; then
  fail "自動起動の設定 showed no dialog"
else
  focus "$dialog"
  # Ticked with Space (its access key clicks only 100 ms later), the wait typed over by its
  # access key, Return is OK. The box has the focus as the dialog opens.
  for key in space alt+w ctrl+a 3; do
    xdotool key $key
  done
  import -window root "$shots/idle-start-dialog.png"
  xdotool key Return
  within_10s idle_start_is 1 3 || fail "ZETO.ini does not hold the choice: $(cat -A "$ini")"
  # The quotes take a backslash, which the file's own escape doubles.
  exec_line="Exec=\"${folder//\"/\\\\\"}/zeto\" --idle"
  if ! cmp -s <(grep -v '^Exec=' "$expected/org.zeto.ZETO.idle.desktop") <(grep -v '^Exec=' "$entry") ||
    [ "$(grep '^Exec=' "$entry")" != "$exec_line" ]; then
    fail "the autostart entry is not as expected, with $exec_line"
    cat -A "$entry"
  fi

  dialog=$(open_dialog "$window")
  if [ -z "$dialog" ]; then
    fail "自動起動の設定 did not open again"
  else
    focus "$dialog"
    xdotool key space
    xdotool key Return
    within_10s idle_start_is 0 3 || fail "ZETO.ini does not hold the choice: $(cat -A "$ini")"
    [ ! -e "$entry" ] || fail "unticking left the autostart entry"
  fi
fi

# A watcher that was started ends itself once the file says 0.
for _ in $(seq 100); do
  [ -z "$(watchers)" ] && break
  sleep 0.1
done
left=$(watchers)
if [ -n "$left" ]; then
  fail "the watcher did not end when unticked"
  kill $left
fi
kill $pid
ended_within $pid 10 || fail "the settings window did not close on SIGTERM"
finish
