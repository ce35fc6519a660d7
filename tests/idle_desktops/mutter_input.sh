# A user's keyboard and pointer on headless mutter, for the mutter tests: start_mutter_input HELPER
# opens one remote-desktop session for the whole test (zeto_test_mutter_input); send_input then
# moves the pointer and types "a". After a restart of mutter it is started again.
start_mutter_input() {
  [ -n "${input_lines:-}" ] && exec {input_lines}>&-
  rm -f "$work/input.in" "$work/input.out"
  mkfifo "$work/input.in"
  "${desktop[@]}" "$1" <"$work/input.in" >"$work/input.out" 2>&1 &
  exec {input_lines}>"$work/input.in"
  await_line "$work/input.out" ready
}

send_input() {
  echo >&"$input_lines"
}
