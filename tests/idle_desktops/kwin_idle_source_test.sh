#!/usr/bin/env bash
# The Wayland idle source on a headless KWin with two outputs (ext_idle_notifier_v1 there): see
# wayland_source_run.sh.
# Usage: kwin_idle_source_test.sh PROGRAM SHOT_FOLDER IDLE_EVENTS INHIBITOR INPUT
source "$(dirname "$0")/../x_session.sh" "$1" "$2"
idle_events=$3
inhibitor=$4
kwin_input=$5
source "$(dirname "$0")/../headless_kwin.sh"
source "$(dirname "$0")/idle_events.sh"
start_kwin 1280x720 2 "$kwin_input"

compositor=$kwin_pid

send_input() {
  "${desktop[@]}" "$kwin_input" || fail "no fake input on KWin"
}
source "$(dirname "$0")/wayland_source_run.sh"
finish
