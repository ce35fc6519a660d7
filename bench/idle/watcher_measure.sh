# The watcher's wake-ups and memory, shared by the idle benchmarks; sourced after program_run.sh.
# measure USER [ARGUMENT...] runs `zeto --idle ARGUMENT...` (after the command array `watcher_as`,
# empty to run it as it is) for $seconds while the shell function USER plays the user, and prints
# its wake-ups per second and resident memory.

# Context switches into a wait, summed over the process's threads (Qt D-Bus has one of its own).
wakeups() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'
}

measure() {
  local user=$1 pid before
  shift
  "${watcher_as[@]}" "$work/zeto" --idle "$@" &
  pid=$!
  sleep 3
  before=$(wakeups $pid)
  "$user" "$seconds"
  awk -v n="$(($(wakeups $pid) - before))" -v s="$seconds" 'BEGIN { printf "%6.2f wake-ups/s", n / s }'
  awk '/^VmRSS/ { rss = $2 } /^RssAnon/ { anon = $2 } END { printf ", resident %.1f MB (own %.1f MB", rss / 1024, anon / 1024 }' /proc/$pid/status
  awk '/^Pss:/ { printf ", proportional %.1f MB)\n", $2 / 1024 }' /proc/$pid/smaps_rollup
  kill $pid
  wait $pid 2>/dev/null || true
}
