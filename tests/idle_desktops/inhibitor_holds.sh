# Sourced by the Wayland idle-source tests once the source has gone idle: a video player's window
# holding an idle inhibitor keeps a new wait from ending while it is shown; idle comes once it
# has gone.
mkfifo "$work/inhibitor.in"
"${desktop[@]}" "$inhibitor" <"$work/inhibitor.in" >"$work/inhibitor.out" 2>&1 &
exec {inhibitor_input}>"$work/inhibitor.in"
await_line "$work/inhibitor.out" holding
send_events "watch 2000"
await_event watching
# Twice the wait; a machine too loaded to notice an idle event in time only makes this pass.
sleep 4
held_idle=$(tail -n +$((events_seen + 1)) "$work/events.out" | grep -c ' idle$')
[ "$held_idle" -eq 0 ] || fail "idle came while a window held an idle inhibitor"
exec {inhibitor_input}>&-
await_event idle
