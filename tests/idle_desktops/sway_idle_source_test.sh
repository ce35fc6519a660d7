#!/usr/bin/env bash
# The Wayland idle source on a headless sway with two outputs (org_kde_kwin_idle there): see
# wayland_source_run.sh.
# Usage: sway_idle_source_test.sh PROGRAM SHOT_FOLDER IDLE_EVENTS INHIBITOR
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
idle_events=$3
inhibitor=$4
source "$(dirname "$0")/../headless_sway.sh"
source "$(dirname "$0")/idle_events.sh"
start_sway 1280x720 1024x600
# The programs run as this test's user on sway's display.
desktop=()

compositor=$sway_pid

send_input() {
  wtype a
}
source "$(dirname "$0")/wayland_source_run.sh"
finish
