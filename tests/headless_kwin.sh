# A headless KWin for the idle tests; sourced after x_session.sh.
# start_kwin WIDTHxHEIGHT COUNT [PROGRAM...] starts KWin with COUNT virtual outputs of that size
# in a session of its own (desktop_session.sh: `"${desktop[@]}" COMMAND...` runs a command there),
# letting each PROGRAM send fake input. The installed kwin_wayland carries a file capability that
# containers refuse, so a copy of it runs. Ends the test as skipped (77) when KWin is not
# installed.
source "$(dirname "${BASH_SOURCE[0]}")/desktop_session.sh"

start_kwin() {
  local kwin folder=$work/kwin program deadline size=$1 count=$2 entries
  shift 2
  kwin=$(command -v kwin_wayland) || { echo "SKIP: kwin_wayland is not installed"; exit 77; }
  start_desktop_session "$folder"
  mkdir -m 755 "$folder/bin"
  cp "$kwin" "$folder/bin/kwin_wayland"
  # KWin hands its fake-input protocol only to programs whose desktop entry names it.
  entries=$folder/home/.local/share/applications
  mkdir -p "$entries"
  for program in "$@"; do
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n' \
      "$(basename "$program")" "$program" >"$entries/$(basename "$program").desktop"
  done
  [ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$folder/home/.local"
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
