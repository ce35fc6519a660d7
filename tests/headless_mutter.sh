# A headless GNOME compositor (mutter) for the idle tests; sourced after x_session.sh.
# start_mutter WIDTHxHEIGHT... starts mutter with a virtual monitor of each size in a session of
# its own (desktop_session.sh: `"${desktop[@]}" COMMAND...` runs a command there); restart_mutter
# starts it again in the same session after it has ended, as GNOME on X11 restarts its shell.
# Ends the test as skipped (77) when mutter is not installed.
source "$(dirname "${BASH_SOURCE[0]}")/desktop_session.sh"

start_mutter() {
  command -v mutter >/dev/null || { echo "SKIP: mutter is not installed"; exit 77; }
  local size
  start_desktop_session "$work/mutter"
  mutter_monitors=()
  for size in "$@"; do mutter_monitors+=(--virtual-monitor "$size"); done
  restart_mutter
}

restart_mutter() {
  local folder=$work/mutter deadline
  "${desktop[@]}" mutter --headless --wayland --no-x11 "${mutter_monitors[@]}" >"$work/mutter.log" 2>&1 &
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
