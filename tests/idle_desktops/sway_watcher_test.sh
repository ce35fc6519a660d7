#!/usr/bin/env bash
# The idle watcher on a headless sway with two outputs: see watcher_run.sh; the player is a window
# holding a Wayland idle inhibitor.
# Usage: sway_watcher_test.sh PROGRAM SHOT_FOLDER INHIBITOR
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
inhibitor=$3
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
source "$(dirname "$0")/wayland_inhibitor.sh"
source "$(dirname "$0")/watcher_run.sh"
finish
