# Sourced by the Wayland idle-source tests once the source has gone idle: a video player's window
# holding an idle inhibitor keeps a new wait from ending while it is shown; idle comes once it
# has gone.
source "$(dirname "$0")/players.sh"
start_player "$inhibitor"
send_events "watch 2000"
await_event watching
# Twice the wait; a machine too loaded to notice an idle event in time only makes this pass.
sleep 4
held_idle=$(tail -n +$((events_seen + 1)) "$work/events.out" | grep -c ' idle$')
[ "$held_idle" -eq 0 ] || fail "idle came while a window held an idle inhibitor"
stop_player
await_event idle
