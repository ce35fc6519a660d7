#!/usr/bin/env bash
# A host ends its module with SIGTERM and expects it to die of that signal: the copy that speaks
# stops its sound at once, cleans up and is then ended by the signal itself. Plays into a private
# PulseAudio server with a null sink.
# Usage: hosted_signal_test.sh PROGRAM SHOT_FOLDER HOST_WINDOW_PROGRAM   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
host_window=$3
source "$(dirname "$0")/seven_setting.sh"
prepare_seven_folder
seven_setting "$folder" 1
# A voice for 7 that lasts 20 s: a copy that did not stop it would keep playing.
perl -e 'my $rate = 8000; my $frames = 20 * $rate;
  print "RIFF", pack("V", 36 + 2 * $frames), "WAVEfmt ", pack("VvvVVvv", 16, 1, 1, $rate, 2 * $rate, 2, 16),
    "data", pack("V", 2 * $frames), pack("s<*", map { int(8000 * sin($_ * 0.3)) } 1 .. $frames)' \
  >"$folder/7.wav"

pulse_run=$work/pulse-run
mkdir -m 700 "$pulse_run"
mkdir "$work/pulse-home"
XDG_RUNTIME_DIR=$pulse_run HOME=$work/pulse-home pulseaudio --daemonize=no --system=false \
  --exit-idle-time=-1 -n --load='module-null-sink sink_name=zeto' \
  --load='module-native-protocol-unix auth-anonymous=1' 2>/dev/null &
export PULSE_SERVER=unix:$pulse_run/pulse/native
timeout 10 bash -c 'until pactl info >/dev/null 2>&1; do sleep 0.1; done' ||
  fail "the private sound server did not start"

# Whether process $1 has a stream on the sound server.
speaking() {
  pactl list sink-inputs | grep -q "application.process.id = \"$1\""
}

mkfifo "$work/host.in"
"$host_window" 0 0 1280 720 00FF00 <"$work/host.in" >"$work/host.id" &
exec {host_input}>"$work/host.in"
timeout 5 bash -c "until [ -s '$work/host.id' ]; do sleep 0.05; done" || fail "no host window"

# Signals a background job has not been told to ignore.
for signal in TERM HUP; do
  start_watched "$work/copy.end" "$program" --root --window-id "$(cat "$work/host.id")"
  copy=$pid
  timeout 15 bash -c "until pactl list sink-inputs | grep -q 'application.process.id = \"$copy\"'; do
    sleep 0.1; done" || fail "the copy did not start speaking"
  kill -$signal $copy
  ended_within $copy 3 || fail "SIG$signal: the copy kept going while its sound played"
  ending=$(how_it_ended "$work/copy.end")
  number=$(kill -l $signal)
  [ "$ending" = "signal $number" ] || fail "SIG$signal: the copy ended with $ending, not by the signal"
  speaking $copy && fail "SIG$signal: the copy's sound kept playing"
done

echo quit >&"$host_input"
finish
