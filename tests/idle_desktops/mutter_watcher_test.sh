#!/usr/bin/env bash
# The idle watcher on a headless GNOME (mutter with two virtual monitors): see watcher_run.sh; the
# player holds idle through GNOME's session manager (a stand-in that ends an inhibition when its
# caller leaves the bus, as gnome-session does).
# Usage: mutter_watcher_test.sh PROGRAM SHOT_FOLDER SESSION_MANAGER PLAYER INPUT SCREENCAST
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
session_manager=$3
player=$4
mutter_input=$5
screencast=$6
source "$(dirname "$0")/../app/seven_setting.sh"
source "$(dirname "$0")/../headless_mutter.sh"
source "$(dirname "$0")/idle_events.sh"
prepare_seven_folder
start_mutter 1280x720 1024x600
desktop_name=mutter
outputs=(Meta-0 Meta-1)
sizes=(1280x720 1024x600)
# The screen cast's way to the picture.
"${desktop[@]}" pipewire >"$work/pipewire.log" 2>&1 &
"${desktop[@]}" wireplumber >"$work/wireplumber.log" 2>&1 &
"${desktop[@]}" "$session_manager" >"$work/manager.out" 2>&1 &
await_line "$work/manager.out" ready
source "$(dirname "$0")/mutter_input.sh"
start_mutter_input "$mutter_input"

output_picture() {
  picture_through "$screencast" "$@"
}
players=("$player")
source "$(dirname "$0")/watcher_run.sh"
finish
