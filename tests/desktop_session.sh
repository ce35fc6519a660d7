# A desktop's session for the idle tests, sourced by headless_mutter.sh and headless_kwin.sh:
# start_desktop_session FOLDER makes FOLDER/run and FOLDER/home and starts a session bus, and sets
# `desktop`, the command array that runs a program in the session (its bus, the Wayland display
# wayland-0, its runtime folder; an array, not a function, so that `&` gives the command's own
# process id). As root, the bus and every command run as nobody, as a user's session does.
start_desktop_session() {
  local folder=$1 as_user=() deadline
  # nobody must reach its own folders inside the private $work.
  chmod 711 "$work"
  mkdir -m 755 "$folder"
  mkdir -m 700 "$folder/run" "$folder/home"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$folder/run" "$folder/home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  desktop=("${as_user[@]}" env -i PATH="$PATH" HOME="$folder/home" XDG_RUNTIME_DIR="$folder/run"
    LANG=C.UTF-8)
  # A sanitizer build's settings reach the programs.
  local name
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && desktop+=("$name=${!name}")
  done
  # In the foreground of its job, so the end of the test stops it.
  "${desktop[@]}" dbus-daemon --session --nofork --print-address=3 3>"$folder/bus" \
    2>"$work/bus.log" &
  deadline=$((SECONDS + 20))
  until [ -s "$folder/bus" ]; do
    [ $SECONDS -ge $deadline ] && { echo "no session bus: $(cat "$work/bus.log")" >&2; exit 1; }
    sleep 0.05
  done
  desktop+=(DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$folder/bus")" WAYLAND_DISPLAY=wayland-0)
}
