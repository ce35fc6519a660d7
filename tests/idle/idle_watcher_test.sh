#!/usr/bin/env bash
# zeto --idle on X11 with a session bus of its own: the saver starts after the wait and covers the
# screen, input ends it, input keeps it off, a player's inhibition holds it back until the player
# leaves, SIGTERM ends the watcher and its saver, a second watcher steps aside, the idle start
# turned off in ZETO.ini ends both, `xset s off` is never.
# Usage: idle_watcher_test.sh PROGRAM SHOT_FOLDER PLAYER   (in an X server, under dbus-run-session)
source "$(dirname "$0")/../x_session.sh" "$@"
player_script=$3
source "$(dirname "$0")/../app/seven_setting.sh"
prepare_seven_folder
log=$work/watcher.log

# The saver the watcher $pid runs now, if any.
saver_of_watcher() {
  pgrep -P "$pid" 2>/dev/null | head -n 1
}

# Waits up to 30 seconds until the watcher runs a saver; true when it does.
saver_starts() {
  local deadline=$((SECONDS + 30))
  until [ -n "$(saver_of_watcher)" ]; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# Waits up to 30 seconds until the log has $2 lines holding $1; true when it has.
logged() {
  local deadline=$((SECONDS + 30))
  until [ "$(grep -c -- "$1" "$log")" -ge "$2" ]; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

watch_idle() {
  start_watched "$work/watcher.result" env QT_LOGGING_RULES=zeto.idle.info=true \
    "$program" --idle --idle-seconds "$1" 2>"$log"
}

xdotool mousemove 640 360
watch_idle 2
saver_starts || fail "no saver after 2 s without input"
shot_until "$shots/idle-saver.png" seven_shown
saver=$(saver_of_watcher)
xdotool key a
ended_within "$saver" 10 || fail "a key did not end the saver the watcher started"

# Input every 0.3 s for 5 s, shorter than the wait: nothing starts. Then none: it starts again.
for _ in $(seq 16); do
  xdotool mousemove_relative 1 0
  sleep 0.3
done
[ "$(grep -c 'saver started' "$log")" -eq 1 ] || fail "a saver started while input came"
logged 'saver started' 2 || fail "no saver after the next wait"
saver_starts || fail "the second saver is not running"
shot_until "$shots/idle-saver-again.png" seven_shown
xdotool key a
ended_within "$(saver_of_watcher)" 10 || fail "a key did not end the second saver"

# A player's inhibition, held while it stays on the bus.
/usr/bin/python3 "$player_script" >"$work/player.out" 2>&1 &
player=$!
until grep -q cookie "$work/player.out"; do
  kill -0 $player 2>/dev/null || { fail "the player could not inhibit: $(cat "$work/player.out")"; break; }
  sleep 0.05
done
logged 'held back by an inhibitor' 1 || fail "the idle watcher never asked about the player"
[ -z "$(saver_of_watcher)" ] || fail "a saver started while a player held it back"
# Input while held back: the next idle asks again.
actives=$(grep -c 'active' "$log")
xdotool mousemove_relative 1 0
logged 'active' $((actives + 1)) || fail "input while held back was not seen"
logged 'held back by an inhibitor' 2 || fail "the next idle did not ask about the player again"
[ -z "$(saver_of_watcher)" ] || fail "a saver started while a player held it back"
kill $player
logged 'released' 1 || fail "the player's leaving was not heard"
saver_starts || fail "no saver after the player left"
[ "$(grep -c 'saver started' "$log")" -eq 3 ] || fail "expected the third saver: $(cat "$log")"

# SIGTERM ends the saver first, then the watcher dies of it.
saver=$(saver_of_watcher)
kill -TERM "$pid"
ended_within "$saver" 10 || fail "the saver outlived the watcher's SIGTERM"
[ "$(how_it_ended "$work/watcher.result")" = "signal 15" ] ||
  fail "the watcher ended by $(how_it_ended "$work/watcher.result"), not SIGTERM"

# One watcher per session.
watch_idle 600
logged 'watching' 1 || fail "the watcher did not start watching"
second=$("$program" --idle 2>&1)
status=$?
[ $status -eq 0 ] || fail "a second watcher ended with status $status"
[ "$second" = "zeto: an idle watcher (--idle) already runs in this session." ] ||
  fail "a second watcher said: $second"
kill -TERM "$pid"
ended_within "$pid" 10 || fail "the watcher did not end on SIGTERM"

# The settings window turning the idle start off (the file replaced whole) ends the saver and
# then the watcher.
printf '[IdleStart]\nEnabled=1\nWaitMinutes=10\n' >>"$folder/ZETO.ini"
watch_idle 2
saver_starts || fail "no saver with the idle start on"
saver=$(saver_of_watcher)
sed 's/^Enabled=1/Enabled=0/' "$folder/ZETO.ini" >"$folder/ZETO.ini.new"
mv "$folder/ZETO.ini.new" "$folder/ZETO.ini"
ended_within "$saver" 10 || fail "the saver outlived the idle start turned off"
[ "$(how_it_ended "$work/watcher.result")" = "status 0" ] ||
  fail "turned off, the watcher ended by $(how_it_ended "$work/watcher.result")"

# xset s off: never.
xset s off
watch_idle 1
logged 'xset s off' 1 || fail "the watcher did not see xset s off"
sleep 2
[ "$(grep -c 'saver started' "$log")" -eq 0 ] || fail "a saver started after xset s off"
xset s on
kill -TERM "$pid"
ended_within "$pid" 10 || fail "the watcher did not end on SIGTERM"

finish
