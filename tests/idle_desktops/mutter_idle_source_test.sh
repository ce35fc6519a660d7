#!/usr/bin/env bash
# GNOME's idle monitor and session inhibitors on a headless mutter with two monitors (whose
# Wayland display has no idle protocol): idle after the wait counted from the watch even when the
# user was already away, active at input, idle again after the next wait; a player's inhibition
# asked for, held and released; the watch kept when mutter restarts, lost when it stays away.
# Usage: mutter_idle_source_test.sh PROGRAM SHOT_FOLDER IDLE_EVENTS SESSION_MANAGER PLAYER INPUT
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
idle_events=$3
session_manager=$4
player=$5
mutter_input=$6
source "$(dirname "$0")/../headless_mutter.sh"
source "$(dirname "$0")/idle_events.sh"
source "$(dirname "$0")/mutter_input.sh"
start_mutter 1280x720 1024x600
start_mutter_input "$mutter_input"

# Mutter offers no Wayland idle protocol: the Wayland source says so.
"${desktop[@]}" "$idle_events" wayland </dev/null >"$work/wayland.out" 2>&1
status=$?
[ $status -eq 1 ] && grep -q '^no Wayland idle protocol (ext_idle_notifier_v1, org_kde_kwin_idle) on wayland-0$' "$work/wayland.out" ||
  fail "the Wayland source on mutter: status $status: $(cat "$work/wayland.out")"

start_events gnome
# Nobody has touched this desktop since it started: mutter's own idle watch of 2 s would fire at
# once, but the wait counts from the watch.
sleep 2.5
send_events "watch 2000"
await_event watching && watched=$event_at
await_event idle && came_after 1900 "$watched" "idle after the watch"
send_input
await_event active && input_at=$event_at
await_event idle && came_after 1900 "$input_at" "idle again after the input"
# A new wait replaces the old one.
send_events "watch 3000"
await_event watching && watched=$event_at
await_event idle && came_after 2850 "$watched" "idle after the new wait"

# Without a session manager nothing is inhibited.
send_events ask
await_event free
# A player holds idle back through the session manager while it stays on the bus.
"${desktop[@]}" "$session_manager" >"$work/manager.out" 2>&1 &
await_line "$work/manager.out" ready
source "$(dirname "$0")/players.sh"
start_player "$player"
send_events ask
await_event inhibited
stop_player
await_event released
send_events ask
await_event free

# GNOME on X11 restarts its shell, and mutter with it, in place: the wait starts over.
kill -KILL $mutter_pid
wait $mutter_pid 2>/dev/null
restart_mutter
start_mutter_input "$mutter_input"
await_event idle
send_input
await_event active
await_event idle
# A compositor that crashes or is ended for good: lost once it has stayed away too long.
kill -KILL $mutter_pid
await_event lost 60
finish
