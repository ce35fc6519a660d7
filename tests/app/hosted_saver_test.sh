#!/usr/bin/env bash
# The screen saver inside windows a screen-saver host hands over: only those windows change, the
# drawing follows a resize, input is the host's business, the end of the window ends it quietly,
# SIGTERM by the signal; a window id that names no window is refused with one line.
# Usage: hosted_saver_test.sh PROGRAM SHOT_FOLDER HOST_WINDOW_PROGRAM   (run in an X server started with -br)
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
host_window=$3

source "$(dirname "$0")/seven_setting.sh"
prepare_seven_folder

# The distinct colours of GEOMETRY (WIDTHxHEIGHT+X+Y) in screenshot $1, as "#RRGGBB ...".
colours_in() {
  convert "$1" -crop "$2" +repage -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort |
    tr '\n' ' '
}

# The distinct colours of screenshot $1 outside the rectangle X0,Y0 X1,Y1 ($2).
colours_outside() {
  convert "$1" -fill black -draw "rectangle $2" -unique-colors txt:- |
    grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' '
}

# Waits up to 10 s for GEOMETRY $1 of the screen to lose the colour $2; the last shot is $3.
wait_until_drawn() {
  local deadline=$((SECONDS + 10))
  while :; do
    import -window root "$3"
    case "$(colours_in "$3" "$1")" in
      *"$2"*) ;;
      *) return 0 ;;
    esac
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.3
  done
}

# Opens a host's window: NAME X Y WIDTH HEIGHT RRGGBB. Its id lands in $window_id; lines
# written to the descriptor $NAME_input resize it ("WIDTH HEIGHT") or close it ("quit").
open_host_window() {
  mkfifo "$work/$1.in"
  "$host_window" "${@:2}" <"$work/$1.in" >"$work/$1.id" &
  exec {input}>"$work/$1.in"
  eval "${1}_input=$input"
  timeout 5 bash -c "until [ -s '$work/$1.id' ]; do sleep 0.05; done" || fail "no host window $1"
  window_id=$(cat "$work/$1.id")
}

# A 400 x 300 green window, the size of a settings program's preview pane.
open_host_window pane 100 100 400 300 00FF00
"$program" --window-id "$window_id" &
first=$!
wait_until_drawn 400x300+100+100 '#00FF00' "$shots/hosted-preview.png" ||
  fail "the host's window was not drawn into"
# A miniature, smoothly shrunk: navy, the digit's colour and the shades between, no green left.
colours=$(colours_in "$shots/hosted-preview.png" 400x300+100+100)
case "$colours" in
  *'#000080'*'#FFC800'*) ;;
  *) fail "expected the navy background and the digit in the host's window, got: $colours" ;;
esac
outside=$(colours_outside "$shots/hosted-preview.png" "100,100 499,399")
[ "$outside" = "#000000 " ] || fail "pixels outside the host's window changed: $outside"

# The host owns the session: input does not end the program, and no second window appeared.
xdotool mousemove 300 250 sleep 0.2 mousemove 320 270 key a
sleep 1
kill -0 $first 2>/dev/null || fail "input ended the program inside the host's window"
visible=$(xdotool search --onlyvisible --pid $first 2>/dev/null | grep -c . || true)
[ "$visible" -le 1 ] || fail "the program opened windows of its own: $visible"

# The host makes its window larger: the drawing follows.
echo "800 500" >&"$pane_input"
wait_until_drawn 800x500+100+100 '#00FF00' "$shots/hosted-resized.png" ||
  fail "the drawing did not follow the host's window to 800x500"

# A second copy in the host's window from the environment runs beside the first.
open_host_window saver 1000 100 200 150 FF0000
XSCREENSAVER_WINDOW=$window_id start_watched "$work/second.end" "$program" --root
second=$pid
wait_until_drawn 200x150+1000+100 '#FF0000' "$shots/hosted-environment.png" ||
  fail "the window in \$XSCREENSAVER_WINDOW was not drawn into"
kill -0 $first 2>/dev/null || fail "the first copy ended when the second started"

# Expects process $1 to end within 5 s with status 0; $2 says what should have ended it.
expect_quiet_end() {
  if ! ended_within "$1" 5; then
    fail "$2 did not end the program within 5 s"
    return
  fi
  wait "$1"
  local status=$?
  [ $status -eq 0 ] || fail "$2 ended the program with status $status"
}

# A host that closes its window without a signal ends the copy drawing in it.
echo quit >&"$pane_input"
expect_quiet_end $first "the end of the host's window"

# The host ends a copy with SIGTERM, and expects it to die of the signal once it has cleaned up.
kill -TERM $second
ending=$(how_it_ended "$work/second.end")
[ "$ending" = "signal 15" ] || fail "SIGTERM: the copy ended with $ending, not by the signal"

# A copy in a host's window never speaks to the window manager: no _NET_WM_STATE request (nor any
# other client message to the root window) in what it sends to the X server.
open_host_window traced 600 400 300 200 0000FF
if command -v xtrace >/dev/null; then
  for number in $(seq $((100 + $$ % 500)) $((110 + $$ % 500))); do
    [ -e "/tmp/.X11-unix/X$number" ] && continue
    xtrace -n -d "$DISPLAY" -D ":$number" -o "$work/xtrace.log" \
      "$program" --window-id "$window_id" 2>/dev/null &
    tracer=$!
    break
  done
  wait_until_drawn 300x200+600+400 '#0000FF' "$shots/hosted-traced.png" ||
    fail "the traced copy did not draw"
  pkill -TERM -P $tracer
  ended_within $tracer 5 || fail "the traced copy did not end"
  grep -q 'PutImage' "$work/xtrace.log" || fail "no trace of the copy's requests"
  if grep 'SendEvent' "$work/xtrace.log" | grep -q -v '_QT_CLOSE_CONNECTION'; then
    fail "the copy sent events to other windows: $(grep SendEvent "$work/xtrace.log" | cut -c1-200)"
  fi
else
  echo "not checked: xtrace is not installed"
fi

# Window ids that name no window: one line on standard error and status 1, whatever the order of
# the arguments, and no window of the program's own.
# arguments | $XSCREENSAVER_WINDOW | standard error holds
open_host_window gone 0 0 10 10 FF00FF
gone_id=$window_id
echo quit >&"$gone_input"
timeout 5 bash -c "while xdotool getwindowgeometry $gone_id >/dev/null 2>&1; do sleep 0.05; done"
bad_ids=(
  "--window-id 0||--window-id \"0\" is not a window id"
  "/s --window-id 0||--window-id \"0\" is not a window id"
  "--window-id 0 /s||--window-id \"0\" is not a window id"
  "--window-id -1||\"-1\" is not a window id"
  "/s --window-id abc||\"abc\" is not a window id"
  "--window-id $gone_id||there is no window $gone_id (--window-id)"
  "/s --window-id $gone_id||there is no window $gone_id"
  "--root|$gone_id|there is no window $gone_id (\$XSCREENSAVER_WINDOW)"
  "--root|zeto|\$XSCREENSAVER_WINDOW \"zeto\" is not a window id"
  "--bogus /s||unknown option --bogus"
)
for case in "${bad_ids[@]}"; do
  IFS='|' read -r arguments environment want_err <<<"$case"
  # shellcheck disable=SC2086
  XSCREENSAVER_WINDOW=$environment LANG=C.UTF-8 timeout 20 "$program" $arguments 2>"$work/err" &
  pid=$!
  wait $pid
  status=$?
  want_status=1
  [[ $arguments == --bogus* ]] && want_status=2
  [ $status -eq $want_status ] || fail "\"$arguments\": status $status, not $want_status"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "\"$arguments\": not one line: $(cat "$work/err")"
  grep -qF -- "$want_err" "$work/err" || fail "\"$arguments\": no \"$want_err\" in: $(cat "$work/err")"
done
# An empty --window-id, which the table cannot hold.
"$program" --window-id '' /s 2>"$work/err"
status=$?
[ $status -eq 1 ] && grep -qF 'is not a window id' "$work/err" ||
  fail "an empty --window-id: status $status: $(cat "$work/err")"

finish
