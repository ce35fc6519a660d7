#!/usr/bin/env bash
# A host ends its module with SIGTERM and expects it to die of that signal: the copy that speaks
# stops its sound at once, cleans up and is then ended by the signal itself. Plays into a private
# PulseAudio server with a null sink.
# Usage: hosted_signal_test.sh PROGRAM SHOT_FOLDER HOST_WINDOW_PROGRAM   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
host_window=$3
source "$(dirname "$0")/seven_setting.sh"
source "$(dirname "$0")/sound_hosts.sh"
prepare_seven_folder
seven_setting "$folder" 1
# A voice for 7 that lasts 20 s: a copy that did not stop it would keep playing.
perl -e 'my $rate = 8000; my $frames = 20 * $rate;
  print "RIFF", pack("V", 36 + 2 * $frames), "WAVEfmt ", pack("VvvVVvv", 16, 1, 1, $rate, 2 * $rate, 2, 16),
    "data", pack("V", 2 * $frames), pack("s<*", map { int(8000 * sin($_ * 0.3)) } 1 .. $frames)' \
  >"$folder/7.wav"

start_sound_server
open_host_window 0 0 1280 720 00FF00

# Signals a background job has not been told to ignore.
for signal in TERM HUP; do
  start_watched "$work/copy.end" "$program" --root --window-id "$window_id"
  copy=$pid
  deadline=$((SECONDS + 15))
  until speakers | grep -qx "$copy"; do
    [ $SECONDS -lt $deadline ] || { fail "the copy did not start speaking"; break; }
    sleep 0.1
  done
  # The sound's threads leave the signals to the main thread: ours carry the program's name,
  # libpulse's its own.
  for task in /proc/$copy/task/*; do
    [ "${task##*/}" != "$copy" ] && [ "$(cat "$task/comm")" = zeto ] || continue
    blocked=$(awk '/^SigBlk:/ { print $2 }' "$task/status")
    (((0x$blocked >> ($(kill -l TERM) - 1)) & 1)) || fail "a thread of the copy takes SIGTERM"
  done
  kill -$signal $copy
  ended_within $copy 3 || fail "SIG$signal: the copy kept going while its sound played"
  ending=$(how_it_ended "$work/copy.end")
  number=$(kill -l $signal)
  [ "$ending" = "signal $number" ] || fail "SIG$signal: the copy ended with $ending, not by the signal"
  speakers | grep -qx "$copy" && fail "SIG$signal: the copy's sound kept playing"
done

finish
