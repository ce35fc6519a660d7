#!/usr/bin/env bash
# The Wayland idle source on a headless KWin with two outputs (ext_idle_notifier_v1 there): idle
# after the wait, active at input, idle again after the next wait; a window's idle inhibitor holds
# idle back until it goes; lost when the compositor goes.
# Usage: kwin_idle_source_test.sh PROGRAM SHOT_FOLDER IDLE_EVENTS INHIBITOR INPUT
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
idle_events=$3
inhibitor=$4
kwin_input=$5
source "$(dirname "$0")/../headless_kwin.sh"
source "$(dirname "$0")/idle_events.sh"
start_kwin 1280x720 2 "$kwin_input"

start_events wayland
send_events "watch 2000"
await_event watching && watched=$event_at
# KWin's timers fire up to 5 % early.
await_event idle && came_after 1800 "$watched" "idle after the watch"
"${desktop[@]}" "$kwin_input" || fail "no fake input on KWin"
await_event active && input_at=$event_at
# The compositor counts from the input itself, which comes before its news reaches us.
await_event idle && came_after 1000 "$input_at" "idle again after the input"
source "$(dirname "$0")/inhibitor_holds.sh"
kill $kwin_pid
await_event lost
finish
