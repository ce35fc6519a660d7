# Shared by the tests of copies in screen-saver hosts' windows that speak: a private PulseAudio
# server with a null sink, hosts' windows and the processes heard. Sourced after x_session.sh
# with the host window program in $host_window.

# Starts the server in $work and points the program at it.
start_sound_server() {
  local pulse_run=$work/pulse-run
  mkdir -m 700 "$pulse_run"
  mkdir "$work/pulse-home"
  XDG_RUNTIME_DIR=$pulse_run HOME=$work/pulse-home pulseaudio --daemonize=no --system=false \
    --exit-idle-time=-1 -n --load='module-null-sink sink_name=zeto' \
    --load='module-native-protocol-unix auth-anonymous=1' 2>/dev/null &
  export PULSE_SERVER=unix:$pulse_run/pulse/native
  timeout 10 bash -c 'until pactl info >/dev/null 2>&1; do sleep 0.1; done' ||
    fail "the private sound server did not start"
}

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

# Waits until the processes heard are exactly $1 (space-separated); false after 15 seconds.
heard_within() {
  local deadline=$((SECONDS + 15))
  until [ "$(echo $(speakers))" = "$1" ]; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}
