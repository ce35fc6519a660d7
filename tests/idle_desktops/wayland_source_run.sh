# The Wayland idle source's run, the same on sway and KWin; sourced by their tests once the desktop
# runs, with `desktop`, send_input (a user's key or pointer move), $inhibitor (the window holding an
# idle inhibitor) and $compositor (its process id). Idle after the wait, active at input, idle
# again after the next wait; a window's idle inhibitor keeps a new wait from ending while it is
# shown, idle comes once it has gone; lost when the compositor goes.
source "$(dirname "${BASH_SOURCE[0]}")/players.sh"
start_events wayland
send_events "watch 2000"
await_event watching && watched=$event_at
# KWin's timers fire up to 5 % early.
await_event idle && came_after 1800 "$watched" "idle after the watch"
send_input
await_event active && input_at=$event_at
# The compositor counts from the input itself, which comes before its news reaches us.
await_event idle && came_after 1000 "$input_at" "idle again after the input"

start_player "$inhibitor"
send_events "watch 2000"
await_event watching
# Twice the wait; a machine too loaded to notice an idle event in time only makes this pass.
sleep 4
held_idle=$(tail -n +$((events_seen + 1)) "$work/events.out" | grep -c ' idle$')
[ "$held_idle" -eq 0 ] || fail "idle came while a window held an idle inhibitor"
stop_player
await_event idle

kill "$compositor"
await_event lost
