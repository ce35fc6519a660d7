#!/usr/bin/env bash
# The idle watcher on a headless KWin with two outputs: see watcher_run.sh; the player is a window
# holding a Wayland idle inhibitor.
# Usage: kwin_watcher_test.sh PROGRAM SHOT_FOLDER INHIBITOR INPUT SCREENSHOT
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
inhibitor=$3
kwin_input=$4
screenshot=$5
source "$(dirname "$0")/../app/seven_setting.sh"
source "$(dirname "$0")/../headless_kwin.sh"
source "$(dirname "$0")/idle_events.sh"
prepare_seven_folder
start_kwin 1280x720 2 "$kwin_input"
desktop_name=kwin
outputs=(Virtual-0 Virtual-1)
sizes=(1280x720 1280x720)

send_input() {
  "${desktop[@]}" "$kwin_input"
}
output_picture() {
  picture_through "$screenshot" "$@"
}
players=("$inhibitor")
source "$(dirname "$0")/watcher_run.sh"
finish
