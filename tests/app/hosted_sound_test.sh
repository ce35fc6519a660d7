#!/usr/bin/env bash
# Copies inside screen-saver hosts' windows and the full-screen saver share one voice: of two
# full-size copies only one speaks, a preview never does, and /s takes its turn with them. Plays
# into a private PulseAudio server with a null sink.
# Usage: hosted_sound_test.sh PROGRAM SHOT_FOLDER HOST_WINDOW_PROGRAM   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
host_window=$3
source "$(dirname "$0")/seven_setting.sh"
prepare_seven_folder
seven_setting "$folder" 1
cp "$(dirname "$program_source")/japanese/7.wav" "$folder/"

source "$(dirname "$0")/sound_hosts.sh"
start_sound_server

# Two copies, each on a whole screen as a host runs one per monitor, and a preview.
copies=()
for colour in 00FF00 FF0000; do
  open_host_window 0 0 1280 720 $colour
  "${cycle_log[@]}" "$program" --root --window-id "$window_id" 2>"$work/copy-$colour.log" &
  copies+=($!)
done
open_host_window 100 100 400 300 0000FF
"${cycle_log[@]}" "$program" --window-id "$window_id" 2>"$work/preview.log" &
preview=$!

# A cycle is the digit, its sound and three seconds: after two each copy has had two turns.
for log in "$work/copy-00FF00.log" "$work/copy-FF0000.log" "$work/preview.log"; do
  cycles_finished "$log" 2 ||
    fail "$(basename "$log" .log) did not finish two cycles within 30 s: $(cat "$log")"
done
for copy in "${copies[@]}" $preview; do
  kill -0 "$copy" 2>/dev/null || fail "copy $copy ended on its own"
done
voices=$(speakers)
echo "streams from: $(echo $voices)"
[ "$(echo "$voices" | grep -c .)" -eq 1 ] || fail "expected one copy to speak, got: $(echo $voices)"
case " ${copies[*]} " in
  *" $voices "*) ;;
  *) fail "the speaking process $voices is not one of the full-size copies ${copies[*]}" ;;
esac

# The full-screen saver takes turns too: silent while a hosted copy is heard, heard from its next
# character on once the hosted copies have ended, and then a new full-size copy stays silent.
heard=$voices
"${cycle_log[@]}" "$program" /s 2>"$work/saver.log" &
saver=$!
cycles_finished "$work/saver.log" 2 || fail "/s did not finish two cycles: $(cat "$work/saver.log")"
[ "$(echo $(speakers))" = "$heard" ] || fail "/s spoke beside the copy heard: $(echo $(speakers))"
kill -TERM "${copies[@]}" $preview
wait "${copies[@]}" $preview 2>/dev/null
heard_within $saver || fail "/s did not take over from the hosted copies: $(echo $(speakers))"
open_host_window 0 0 1280 720 FFFF00
"${cycle_log[@]}" "$program" --root --window-id "$window_id" 2>"$work/late-copy.log" &
late=$!
cycles_finished "$work/late-copy.log" 2 || fail "the late copy did not finish two cycles"
[ "$(echo $(speakers))" = $saver ] || fail "a hosted copy spoke beside /s: $(echo $(speakers))"

if saver_window=$(visible_window --pid $saver); then
  focus "$saver_window"
  xdotool key a
fi
ended_within $saver 5 || { fail "a key did not end /s"; kill $saver; }
heard_within $late || fail "the hosted copy did not take over from /s: $(echo $(speakers))"
kill -TERM $late
finish
