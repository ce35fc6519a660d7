# The idle watcher's run, the same on each desktop; sourced by a desktop's test after x_session.sh
# and seven_setting.sh once the desktop runs, with:
#   desktop          the command array that runs a program in the desktop's session
#   outputs, sizes   the outputs' names and their sizes (WxH)
#   send_input       a user's pointer move and key "a"
#   output_picture N PNG   a picture of output N (picture_through serves the desktops whose
#                    pictures come from a helper of ours)
#   players          the commands of video players asking the desktop not to blank, one string
#                    each, split at spaces (programs of the build and their arguments)
# With a wait of 2 s and no input the saver starts and covers every output; input ends it; it
# starts again after the next wait and not before; each player holds it back until it goes;
# SIGTERM to the watcher ends the saver it started and the watcher.
source "$(dirname "${BASH_SOURCE[0]}")/players.sh"

# Leaves the process id of the saver the watcher runs in $saver once there is one; false when none
# came within 30 s or the watcher ended.
saver_started() {
  local deadline=$((SECONDS + 30))
  until saver=$(pgrep -o -P "$watcher"); do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "$watcher" 2>/dev/null; then
      fail "no saver started: $(cat "$work/watcher.err")"
      return 1
    fi
    sleep 0.05
  done
}

# A picture of output N ($2) into the PNG $3 by the helper $1, which writes into a folder of the
# desktop's user.
picture_through() {
  mkdir -p -m 777 "$work/pictures"
  rm -f "$work/pictures/shot.png"
  "${desktop[@]}" "$1" "${outputs[$2]}" "$work/pictures/shot.png" >"$work/picture.err" 2>&1 &&
    cp "$work/pictures/shot.png" "$3"
}

# The colours of the pixel at X,Y ($2) of the picture $1, as RRGGBB.
pixel() {
  convert "$1" -format "%[hex:u.p{$2}]" info: | cut -c1-6
}

# Fails unless each output's picture, taken until it is, has the saver's navy in every corner.
outputs_covered() {
  local i width height corner deadline colour
  for i in "${!outputs[@]}"; do
    width=${sizes[$i]%x*}
    height=${sizes[$i]#*x}
    # A screen cast on a loaded machine may take one of the helper's 20 s.
    deadline=$((SECONDS + 60))
    while :; do
      problems=''
      if output_picture "$i" "$work/output.png"; then
        for corner in 0,0 $((width - 1)),0 0,$((height - 1)) $((width - 1)),$((height - 1)); do
          colour=$(pixel "$work/output.png" "$corner")
          [ "$colour" = 000080 ] || picture_problem "pixel $corner is #$colour"
        done
      else
        picture_problem "no picture: $(tail -n 3 "$work/picture.err" 2>/dev/null)"
      fi
      [ -z "$problems" ] && break
      if [ $SECONDS -ge $deadline ]; then
        fail "${outputs[$i]} is not covered by the saver: $problems"
        break
      fi
      sleep 0.2
    done
    cp "$work/output.png" "$shots/idle-$desktop_name-${outputs[$i]}.png"
  done
}

# Types until the saver ends, as a user would try again; leaves the time of the last input, in
# milliseconds, in $input_at.
end_saver_with_input() {
  local try
  for try in 1 2 3 4; do
    input_at=$(($(date +%s%N) / 1000000))
    send_input
    ended_within "$saver" 5 && return 0
  done
  fail "input did not end the saver"
  return 1
}

# Fails unless the saver came at least MS ($1) after $input_at: not before the wait.
saver_came_after() {
  local came=$(($(date +%s%N) / 1000000))
  [ $((came - input_at)) -ge "$1" ] ||
    fail "the saver started again $((came - input_at)) ms after the input, before the wait"
}

"${desktop[@]}" "$program" --idle --idle-seconds 2 2>"$work/watcher.err" &
watcher=$!
if saver_started; then
  outputs_covered
  end_saver_with_input
  # The compositor may count a little short (KWin's timers up to 5 %).
  saver_started && saver_came_after 1500
  for player in "${players[@]}"; do
    end_saver_with_input || break
    # shellcheck disable=SC2086 # a program and its arguments
    start_player $player
    # More than twice the wait: a machine too loaded to start the saver in time only makes it
    # pass.
    sleep 5
    pgrep -P "$watcher" >/dev/null && fail "the saver started while $player held the desktop"
    stop_player
    saver_started || break
  done
  if [ -n "$saver" ] && kill -0 "$saver" 2>/dev/null; then
    kill -TERM "$watcher"
    ended_within "$saver" 10 || fail "SIGTERM to the watcher did not end the saver"
  fi
fi
kill -TERM "$watcher" 2>/dev/null
ended_within "$watcher" 10 || fail "the watcher did not end on SIGTERM"
grep -qi 'crash\|segmentation' "$work/watcher.err" && fail "watcher: $(cat "$work/watcher.err")"
