# Drives zeto_test_idle_events in a desktop session; sourced by the idle-source tests after
# x_session.sh, with the desktop's own `desktop` command array. start_events KIND starts it; then
# send_events LINE gives it a command, await_event EVENT waits for its next such line and leaves
# the milliseconds it came at in $event_at, and came_after checks the time between two events.
start_events() {
  events_seen=0
  mkfifo "$work/events.in"
  "${desktop[@]}" "$idle_events" "$1" <"$work/events.in" >"$work/events.out" 2>&1 &
  events_pid=$!
  exec {events_input}>"$work/events.in"
  await_event ready || { cat "$work/events.out"; finish; }
}

send_events() {
  echo "$1" >&"$events_input"
}

# Waits up to 30 s (or $2 s) for the first line EVENT after those already seen.
await_event() {
  local deadline=$((SECONDS + ${2:-30})) line
  while :; do
    line=$(tail -n +$((events_seen + 1)) "$work/events.out" | grep -n " $1\$" | head -n 1)
    if [ -n "$line" ]; then
      events_seen=$((events_seen + ${line%%:*}))
      event_at=${line#*:}
      event_at=${event_at%% *}
      return 0
    fi
    if [ $SECONDS -ge $deadline ]; then
      fail "no '$1' from the idle source; it said: $(tail -n +$((events_seen + 1)) "$work/events.out" | tr '\n' ' ')"
      return 1
    fi
    sleep 0.05
  done
}

# Fails unless the event awaited last came at least MS ($1) after the one at $2: the source
# counted the whole wait. A loaded machine only makes events later.
came_after() {
  [ "$event_at" -ge $(($2 + $1)) ] || fail "$3: after $((event_at - $2)) ms, not after $1 ms"
}

# Waits up to 30 s until the file $1 holds the word $2 (a helper's "ready" or "holding").
await_line() {
  local deadline=$((SECONDS + 30))
  until grep -qw "$2" "$1" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      fail "no '$2' in $(basename "$1"): $(cat "$1")"
      finish
    fi
    sleep 0.05
  done
}
