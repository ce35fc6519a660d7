#!/usr/bin/env bash
# Copies inside screen-saver hosts' windows share one voice: of two full-size copies only one
# speaks, and a preview never does. Plays into a private PulseAudio server with a null sink.
# Usage: hosted_sound_test.sh PROGRAM SHOT_FOLDER HOST_WINDOW_PROGRAM   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
host_window=$3
source "$(dirname "$0")/seven_setting.sh"
prepare_seven_folder
seven_setting "$folder" 1
cp "$(dirname "$program_source")/japanese/7.wav" "$folder/"

pulse_run=$work/pulse-run
mkdir -m 700 "$pulse_run"
mkdir "$work/pulse-home"
XDG_RUNTIME_DIR=$pulse_run HOME=$work/pulse-home pulseaudio --daemonize=no --system=false \
  --exit-idle-time=-1 -n --load='module-null-sink sink_name=zeto' \
  --load='module-native-protocol-unix auth-anonymous=1' 2>/dev/null &
export PULSE_SERVER=unix:$pulse_run/pulse/native
timeout 10 bash -c 'until pactl info >/dev/null 2>&1; do sleep 0.1; done' ||
  fail "the private sound server did not start"

# Opens a host's window: X Y WIDTH HEIGHT RRGGBB, kept until the test ends; its id in $window_id.
# Its input is a FIFO this script holds open, so the window goes when the script ends.
open_host_window() {
  local id_file input
  id_file=$(mktemp -p "$work")
  rm "$id_file"
  mkfifo "$id_file.in"
  "$host_window" "$@" <"$id_file.in" >"$id_file" &
  exec {input}>"$id_file.in"
  timeout 5 bash -c "until [ -s '$id_file' ]; do sleep 0.05; done" || fail "no host window"
  window_id=$(cat "$id_file")
}

# The processes with a stream on the sound server, one per line.
speakers() {
  pactl list sink-inputs | grep -o 'application.process.id = "[0-9]*"' | grep -o '[0-9]\+' |
    sort -u
}

# Two copies, each on a whole screen as a host runs one per monitor, and a preview.
copies=()
for colour in 00FF00 FF0000; do
  open_host_window 0 0 1280 720 $colour
  "$program" --root --window-id "$window_id" &
  copies+=($!)
done
open_host_window 100 100 400 300 0000FF
"$program" --window-id "$window_id" &
preview=$!

# Every copy draws the digit every three seconds; give them two turns.
sleep 7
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

kill -TERM "${copies[@]}" $preview
finish
