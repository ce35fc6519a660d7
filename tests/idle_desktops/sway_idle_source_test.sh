#!/usr/bin/env bash
# The Wayland idle source on a headless sway with two outputs (org_kde_kwin_idle there): idle after
# the wait, active at a key, idle again after the next wait; a window's idle inhibitor holds idle
# back until it goes; lost when the compositor goes.
# Usage: sway_idle_source_test.sh PROGRAM SHOT_FOLDER IDLE_EVENTS INHIBITOR
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
idle_events=$3
inhibitor=$4
source "$(dirname "$0")/../headless_sway.sh"
source "$(dirname "$0")/idle_events.sh"
start_sway 1280x720 1024x600
# The programs run as this test's user on sway's display.
desktop=()

start_events wayland
send_events "watch 2000"
await_event watching && watched=$event_at
await_event idle && came_after 1800 "$watched" "idle after the watch"
wtype a
await_event active && input_at=$event_at
# The compositor counts from the input itself, which comes before its news reaches us.
await_event idle && came_after 1000 "$input_at" "idle again after the key"
source "$(dirname "$0")/inhibitor_holds.sh"
kill $sway_pid
await_event lost
finish
