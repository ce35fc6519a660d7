# A headless KWin for the idle tests; sourced after x_session.sh.
# start_kwin WIDTHxHEIGHT COUNT [PROGRAM...] starts KWin with COUNT virtual outputs of that size
# on a session bus of its own, letting each PROGRAM send fake input; `"${desktop[@]}" COMMAND...`
# then runs a command in that session. As root, the bus, KWin and every command run as nobody.
# The installed kwin_wayland carries a file capability that containers refuse, so a copy of it
# runs. Ends the test as skipped (77) when KWin is not installed.
start_kwin() {
  local kwin folder=$work/kwin program deadline size=$1 count=$2
  shift 2
  kwin=$(command -v kwin_wayland) || { echo "SKIP: kwin_wayland is not installed"; exit 77; }
  chmod 711 "$work"
  mkdir -m 755 "$folder" "$folder/bin"
  mkdir -m 700 "$folder/run" "$folder/home"
  cp "$kwin" "$folder/bin/kwin_wayland"
  # KWin hands its fake-input protocol only to programs whose desktop entry names it.
  mkdir -p "$folder/home/.local/share/applications"
  for program in "$@"; do
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n' \
      "$(basename "$program")" "$program" \
      >"$folder/home/.local/share/applications/$(basename "$program").desktop"
  done
  desktop_as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$folder/run" "$folder/home"
    desktop_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  desktop_env=(env -i PATH="$PATH" HOME="$folder/home" XDG_RUNTIME_DIR="$folder/run" LANG=C.UTF-8)
  "${desktop_as[@]}" "${desktop_env[@]}" dbus-daemon --session --nofork --print-address=3 \
    3>"$folder/bus" 2>"$work/bus.log" &
  deadline=$((SECONDS + 20))
  until [ -s "$folder/bus" ]; do
    [ $SECONDS -ge $deadline ] && { echo "no session bus: $(cat "$work/bus.log")" >&2; exit 1; }
    sleep 0.05
  done
  desktop=("${desktop_as[@]}" "${desktop_env[@]}"
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$folder/bus")" WAYLAND_DISPLAY=wayland-0)
  "${desktop[@]}" kbuildsycoca5 >"$work/kbuildsycoca.log" 2>&1
  # OpenGL compositing, in software, for the screenshots.
  "${desktop[@]}" KWIN_COMPOSE=O2 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$folder/bin/kwin_wayland" \
    --virtual --width "${size%x*}" --height "${size#*x}" --output-count "$count" \
    --no-lockscreen --no-global-shortcuts --no-kactivities --socket wayland-0 \
    >"$work/kwin.log" 2>&1 &
  kwin_pid=$!
  deadline=$((SECONDS + 30))
  until [ -S "$folder/run/wayland-0" ] && "${desktop[@]}" wayland-info >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 $kwin_pid 2>/dev/null; then
      echo "KWin did not start:" >&2
      cat "$work/kwin.log" >&2
      exit 1
    fi
    sleep 0.1
  done
}
