# A video player's window holding a Wayland idle inhibitor, for watcher_run.sh on sway and KWin.
hold_inhibitor() {
  mkfifo "$work/inhibitor.in"
  "${desktop[@]}" "$inhibitor" <"$work/inhibitor.in" >"$work/inhibitor.out" 2>&1 &
  exec {inhibitor_input}>"$work/inhibitor.in"
  await_line "$work/inhibitor.out" holding
}
release_inhibitor() {
  exec {inhibitor_input}>&-
}
