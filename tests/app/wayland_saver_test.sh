#!/usr/bin/env bash
# The program on a Wayland desktop (headless sway with two outputs): the screen saver covers every
# output and a key on any ends it; inside a host's X window it draws through X even with a Wayland
# session named; without Qt's Wayland plugin it says which package is missing.
# Usage: wayland_saver_test.sh PROGRAM SHOT_FOLDER HOST_WINDOW_PROGRAM   (run in an X server)
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
host_window=$3
source "$(dirname "$0")/seven_setting.sh"
source "$(dirname "$0")/../headless_sway.sh"
prepare_seven_folder
start_sway 640x480 800x600
outputs=(HEADLESS-1 HEADLESS-2)
# A keyboard held from the start, as a user's session has one: headless sway has none, and a client
# that sees a keyboard only come and go with one typed key may miss that key on a loaded machine.
wtype -s 600000 x >/dev/null 2>&1 &
held_keyboard=$!

# The colours of the pixel at X,Y ($2) of the picture $1, as RRGGBB.
pixel() {
  convert "$1" -format "%[hex:u.p{$2}]" info: | cut -c1-6
}

# Notes a picture_problem unless the corners of picture $1 (its size $2, WxH) are navy: the saver's
# background reaches every edge of the output.
covered() {
  local width=${2%x*} height=${2#*x} corner
  for corner in 0,0 $((width - 1)),0 0,$((height - 1)) $((width - 1)),$((height - 1)); do
    [ "$(pixel "$1" "$corner")" = 000080 ] || picture_problem "pixel $corner is #$(pixel "$1" "$corner")"
  done
}

# Waits up to 20 s until output $1 (size $2) is covered; keeps its last picture as the PNG $3.
output_covered() {
  local deadline=$((SECONDS + 20))
  while :; do
    problems=''
    if grim -o "$1" "$3" 2>/dev/null; then covered "$3" "$2"; else picture_problem "no picture"; fi
    [ -z "$problems" ] && return 0
    if [ $SECONDS -ge $deadline ]; then
      fail "$1 is not covered by the saver: $problems"
      return 1
    fi
    sleep 0.2
  done
}

# The screen saver on Wayland alone: a full-screen copy on each output, and a key typed on either
# ends the run.
sizes=(640x480 800x600)
for typed_on in 1 0; do
  env -u DISPLAY QT_QPA_PLATFORM=wayland "$program" /s 2>"$work/wayland.err" &
  pid=$!
  for i in 0 1; do
    output_covered "${outputs[$i]}" "${sizes[$i]}" "$shots/wayland-${outputs[$i]}.png"
  done
  swaymsg focus output "${outputs[$typed_on]}" >/dev/null
  # Each wtype brings a new keyboard that the compositor announces with its key; a loaded machine
  # may see the first before the window is active, or take its keymap late, as no real keyboard
  # appears with its first key.
  for _ in 1 2 3 4 5; do
    sleep 0.5
    wtype a
    ended_within $pid 2 && break
  done
  kill -0 $pid 2>/dev/null && fail "a key typed on ${outputs[$typed_on]} did not end the screen saver"
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
done
grep -qi 'crash\|segmentation' "$work/wayland.err" && fail "on Wayland: $(cat "$work/wayland.err")"

# A host's X window in a Wayland session, as when XScreenSaver's settings program starts the
# preview on a desktop that also runs X programs: drawn into, no crash.
mkfifo "$work/pane.in"
"$host_window" 100 100 400 300 00FF00 <"$work/pane.in" >"$work/pane.id" &
exec {pane_input}>"$work/pane.in"
timeout 5 bash -c "until [ -s '$work/pane.id' ]; do sleep 0.05; done" || fail "no host window"
window_id=$(cat "$work/pane.id")
XDG_SESSION_TYPE=wayland start_watched "$work/hosted.end" "$program" --window-id "$window_id"
hosted=$pid
drawn_in_pane() {
  case "$(pixel "$1" 300,250)" in
    00FF00) picture_problem "the host's window was not drawn into" ;;
  esac
}
shot_until "$shots/wayland-session-hosted.png" drawn_in_pane
kill -TERM $hosted
ending=$(how_it_ended "$work/hosted.end")
[ "$ending" = "signal 15" ] || fail "the hosted copy in a Wayland session ended with $ending"
echo quit >&"$pane_input"

# With a Wayland display but no X display, a host's window cannot be reached: one line, status 1.
env -u DISPLAY "$program" --window-id "$window_id" >/dev/null 2>"$work/err"
status=$?
[ $status -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'no X display' "$work/err" ||
  fail "hosted without X: status $status: $(cat "$work/err")"

# Without Qt's Wayland plugin, hidden in a mount namespace of this test's own, a Wayland-only
# session names the package that brings it.
platforms=$(dirname "$(ldd "$program" | grep -o '/[^ ]*libQt6Core.so[^ ]*')")/qt6/plugins/platforms
mkdir "$work/platforms"
cp "$platforms"/libqxcb.so "$platforms"/libqoffscreen.so "$work/platforms/"
if unshare --mount --propagation private true 2>/dev/null; then
  unshare --mount --propagation private sh -c \
    'mount --bind "$1" "$2" && shift 2 && exec "$@"' - "$work/platforms" "$platforms" \
    env -u DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "$program" /s >/dev/null 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "without the Wayland plugin: status $status"
  tail -n 1 "$work/err" | grep -q 'Wayland platform plugin is missing (install the qt6-wayland package)' ||
    fail "without the Wayland plugin: $(cat "$work/err")"
else
  echo "not checked: hiding the Wayland plugin needs a mount namespace"
fi

kill $held_keyboard 2>/dev/null
finish
