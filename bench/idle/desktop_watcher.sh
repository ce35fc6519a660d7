#!/usr/bin/env bash
# The idle watcher on a headless GNOME (mutter), sway or KWin, each with two outputs: its resident
# memory and its wake-ups per second over 60 s while the user is active (input every 3 s; the
# default wait of 10 minutes, and 5 s) and while a player holds the saver back (5 s wait; a window
# holding a Wayland idle inhibitor, on GNOME an inhibition of a stand-in session manager); on sway
# also the time from the idle moment to the saver's first glyph, against `zeto /s` started
# directly. Needs the test helpers built (cmake --build build --target all).
# Usage: bench/idle/desktop_watcher.sh build mutter|sway|kwin [seconds per measure, default 60]
#        [runs of the first glyph, default 5]
set -eu
build=$(cd "$1" && pwd)
kind=$2
seconds=${3:-60}
runs=${4:-5}
helpers=$build/tests/idle_desktops
tests=$(cd "$(dirname "$0")/../../tests" && pwd)
source "$(dirname "$0")/../program_run.sh" "$build/ZETO/zeto"
white_digits_list

case $kind in
  mutter)
    source "$tests/headless_mutter.sh"
    start_mutter 1280x720 1024x600
    "${desktop[@]}" "$helpers/zeto_test_session_manager" >"$work/manager.out" 2>&1 &
    mkfifo "$work/input.in"
    "${desktop[@]}" "$helpers/zeto_test_mutter_input" <"$work/input.in" >/dev/null 2>&1 &
    exec {input_lines}>"$work/input.in"
    touch_desk() { echo >&"$input_lines"; }
    player=$helpers/zeto_test_inhibiting_player
    ;;
  sway)
    source "$tests/headless_sway.sh"
    start_sway 1280x720 1024x600
    desktop=(env)
    touch_desk() { swaymsg 'seat - cursor move 1 0' >/dev/null; }
    player=$helpers/zeto_test_wayland_inhibitor
    ;;
  kwin)
    source "$tests/headless_kwin.sh"
    start_kwin 1280x720 2 "$helpers/zeto_test_kwin_input"
    touch_desk() { "${desktop[@]}" "$helpers/zeto_test_kwin_input"; }
    player=$helpers/zeto_test_wayland_inhibitor
    ;;
  *)
    echo "usage: $0 build mutter|sway|kwin [seconds]" >&2
    exit 2
    ;;
esac

source "$(dirname "$0")/watcher_measure.sh"
watcher_as=("${desktop[@]}")

active_user() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    touch_desk
    sleep 3
  done
}

inhibited_user() {
  mkfifo "$work/player.in"
  "${desktop[@]}" "$player" <"$work/player.in" >/dev/null 2>&1 &
  exec {held}>"$work/player.in"
  sleep "$1"
  exec {held}>&-
  rm "$work/player.in"
}


echo "$kind, active, default wait: $(measure active_user)"
echo "$kind, active, 5 s wait:     $(measure active_user --idle-seconds 5)"
echo "$kind, inhibited, 5 s wait:  $(measure inhibited_user --idle-seconds 5)"

[ "$kind" = sway ] || exit 0

# Whether the middle of the first output shows white: the first glyph of the white digits. grim
# takes the strip in a few milliseconds, which is the measure's resolution.
glyph_shown() {
  [ "$(grim -g '320,260 640x200' -t ppm - 2>/dev/null | LC_ALL=C tr -dc '\377' | head -c 3 |
    wc -c)" -eq 3 ]
}

# Starts the arguments, prints the milliseconds until the glyph shows, and ends them.
first_glyph_ms() {
  local start pid deadline=$((SECONDS + 30))
  start=$(date +%s%N)
  "$@" 2>/dev/null &
  pid=$!
  until glyph_shown; do
    [ $SECONDS -ge $deadline ] && { echo "no glyph within 30 s" >&2; exit 1; }
  done
  echo $((($(date +%s%N) - start) / 1000000))
  kill $pid
  wait $pid 2>/dev/null || true
  # The screen black again before the next run.
  while glyph_shown; do sleep 0.05; done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
: >"$work/idle-times" && : >"$work/direct-times"
for _ in $(seq "$runs"); do
  # sway counts the wait from the watcher's request: the idle moment is 2000 ms after the
  # watcher's start, whose own start-up is counted here as part of the delay.
  first_glyph_ms "$work/zeto" --idle --idle-seconds 2 | awk '{ print $1 - 2000 }' >>"$work/idle-times"
  first_glyph_ms "$work/zeto" /s >>"$work/direct-times"
done
echo "sway, idle moment to first glyph (ms): $(tr '\n' ' ' <"$work/idle-times")"
echo "sway, zeto /s start to first glyph (ms): $(tr '\n' ' ' <"$work/direct-times")"
echo "sway, medians: from the idle moment $(median <"$work/idle-times") ms, zeto /s $(median <"$work/direct-times") ms"
