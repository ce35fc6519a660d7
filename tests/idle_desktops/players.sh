# A video player holding the desktop back, for the idle tests: start_player PROGRAM [ARGUMENT...]
# runs a helper that holds until its standard input closes (zeto_test_wayland_inhibitor,
# zeto_test_inhibiting_player) and waits until it says it holds; stop_player lets it go.
start_player() {
  rm -f "$work/player.in"
  mkfifo "$work/player.in"
  "${desktop[@]}" "$@" <"$work/player.in" >"$work/player.out" 2>&1 &
  exec {player_input}>"$work/player.in"
  await_line "$work/player.out" holding
}

stop_player() {
  exec {player_input}>&-
}
