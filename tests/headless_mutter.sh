# A headless GNOME compositor (mutter) for the idle tests; sourced after x_session.sh.
# start_mutter WIDTHxHEIGHT... starts mutter with a virtual monitor of each size, on a session bus
# of its own; `"${desktop[@]}" COMMAND...` then runs a command in that session (its bus, its
# Wayland display, its runtime folder; an array, not a function, so that `&` gives the command's
# own process id). As root, the bus, mutter and every command run as nobody, as a
# user's session does. Ends the test as skipped (77) when mutter is not installed.
start_mutter() {
  command -v mutter >/dev/null || { echo "SKIP: mutter is not installed"; exit 77; }
  local folder=$work/mutter size monitors=() deadline
  # nobody must reach its own folders inside the private $work.
  chmod 711 "$work"
  mkdir -m 755 "$folder"
  mkdir -m 700 "$folder/run" "$folder/home"
  desktop_as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$folder/run" "$folder/home"
    desktop_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  desktop_env=(env -i PATH="$PATH" HOME="$folder/home" XDG_RUNTIME_DIR="$folder/run" LANG=C.UTF-8)
  # In the foreground of its job, so the end of the test stops it.
  "${desktop_as[@]}" "${desktop_env[@]}" dbus-daemon --session --nofork --print-address=3 \
    3>"$folder/bus" 2>"$work/bus.log" &
  deadline=$((SECONDS + 20))
  until [ -s "$folder/bus" ]; do
    [ $SECONDS -ge $deadline ] && { echo "no session bus: $(cat "$work/bus.log")" >&2; exit 1; }
    sleep 0.05
  done
  desktop=("${desktop_as[@]}" "${desktop_env[@]}"
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$folder/bus")" WAYLAND_DISPLAY=wayland-0)
  for size in "$@"; do monitors+=(--virtual-monitor "$size"); done
  "${desktop[@]}" mutter --headless --wayland --no-x11 "${monitors[@]}" >"$work/mutter.log" 2>&1 &
  mutter_pid=$!
  deadline=$((SECONDS + 30))
  until [ -S "$folder/run/wayland-0" ] && "${desktop[@]}" dbus-send --session --print-reply \
    --dest=org.gnome.Mutter.IdleMonitor /org/gnome/Mutter/IdleMonitor/Core \
    org.gnome.Mutter.IdleMonitor.GetIdletime >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 $mutter_pid 2>/dev/null; then
      echo "mutter did not start:" >&2
      cat "$work/mutter.log" >&2
      exit 1
    fi
    sleep 0.1
  done
}
