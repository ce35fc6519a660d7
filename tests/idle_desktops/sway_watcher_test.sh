#!/usr/bin/env bash
# The idle watcher on a headless sway with two outputs: see watcher_run.sh; the players are a
# window holding a Wayland idle inhibitor and a program calling org.freedesktop.ScreenSaver.Inhibit,
# which the watcher serves on the session bus where nobody else does.
# Usage: sway_watcher_test.sh PROGRAM SHOT_FOLDER INHIBITOR PLAYER
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
inhibitor=$3
player=$4
source "$(dirname "$0")/../app/seven_setting.sh"
source "$(dirname "$0")/../headless_sway.sh"
source "$(dirname "$0")/idle_events.sh"
prepare_seven_folder
start_sway 1280x720 1024x600
desktop=(env -u DISPLAY)
desktop_name=sway
outputs=(HEADLESS-1 HEADLESS-2)
sizes=(1280x720 1024x600)
# A keyboard held from the start, as a user's session has one (see wayland_saver_test.sh).
wtype -s 600000 x >/dev/null 2>&1 &

send_input() {
  wtype a
}
output_picture() {
  grim -o "${outputs[$1]}" "$2" 2>/dev/null
}
players=("$inhibitor" "$player org.freedesktop.ScreenSaver")
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>/dev/null &
until [ -s "$work/bus" ]; do sleep 0.05; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/watcher_run.sh"
finish
