#!/usr/bin/env bash
# Resident memory of two builds of the real program under Xvfb, taking turns run by run: `zeto /s`
# with the default record and with the grid on one 1920x1080 screen, one 3840x2160 screen and two
# 3840x2160 monitors, and `zeto /c` (settings window with its miniature, default size) on a
# 3840x2160 screen. Read once the run has settled, with no sound server, so the figures are the
# program's own, with the peak of the run so far (VmHWM), which start-up sets. Prints the medians
# in MB of 10^6 bytes.
# Usage: bench/memory/resident.sh OLD_BUILD/ZETO/zeto NEW_BUILD/ZETO/zeto [runs, default 3]
#        [seconds to settle, default 5]
required=2
source "$(dirname "$0")/../two_builds.sh"
runs=${3:-3}
settle=${4:-5}
require_commands Xvfb:xvfb xrandr:x11-xserver-utils xdotool:xdotool xwininfo:x11-utils

# Field $2 of /proc/$1/status or smaps_rollup, in kB.
proc_kb() {
  awk -v field="$2:" '$1 == field { print $2; found = 1 } END { if (!found) print 0 }' \
    "/proc/$1/status" "/proc/$1/smaps_rollup"
}

# The width of the settings window of build $1 run with the settings folder $2 on the running X
# server; ends the program.
settings_window_width() {
  local build=$1
  DISPLAY=$x_display ZETO_CONFIG_DIR=$2 "${!build}" /c &
  local program=$! window
  window=$(DISPLAY=$x_display window_of $program) || {
    echo "the $build build showed no settings window" >&2
    exit 1
  }
  sleep 1
  DISPLAY=$x_display xwininfo -id "$window" | awk '/Width:/ { print $2 }'
  kill $program
  wait $program 2>/dev/null || true
}

# One run of build $1 in case $2 (screen:record:mode); appends "case build VmRSS RssAnon RssFile
# RssShmem Pss X-server-VmRSS VmHWM" in kB to $work/figures.
measure() {
  local build=$1 case=$2 screen record mode
  IFS=: read -r screen record mode <<<"$case"
  start_x_monitors "${screen%%x*}" "${screen#*x}"
  DISPLAY=$x_display ZETO_CONFIG_DIR=$(settings_folder "$record") "${!build}" "$mode" &
  local program=$!
  sleep "$settle"
  if ! kill -0 $program 2>/dev/null; then
    echo "$case: the $build build ended before it settled" >&2
    exit 1
  fi
  echo "$case $build $(proc_kb $program VmRSS) $(proc_kb $program RssAnon)" \
    "$(proc_kb $program RssFile) $(proc_kb $program RssShmem) $(proc_kb $program Pss)" \
    "$(proc_kb $x_server VmRSS) $(proc_kb $program VmHWM)" >>"$work/figures"
  kill $program
  wait $program 2>/dev/null || true
  stop_x_server
}

# The miniature's size in build $1's settings window on a 3840x2160 screen: the width the window
# loses when it is hidden, less 8 pixels of spacing, 16:9.
miniature_size() {
  start_x_server 3840x2160
  local shown hidden
  shown=$(settings_window_width "$1" "$(settings_folder default)")
  mkdir -p "$work/hidden"
  printf '[Preview]\nShow=0\n' >"$work/hidden/ZETO.ini"
  hidden=$(settings_window_width "$1" "$work/hidden")
  stop_x_server
  echo "$((shown - hidden - 8))x$(((shown - hidden - 8) * 9 / 16))"
}

# Each case is monitors x size : record : mode.
cases=(1x1920x1080:default:/s 1x1920x1080:grid:/s 1x3840x2160:default:/s 1x3840x2160:grid:/s
  2x3840x2160:default:/s 2x3840x2160:grid:/s 1x3840x2160:default:/c)
for _ in $(seq "$runs"); do
  for case in "${cases[@]}"; do
    measure old "$case"
    measure new "$case"
  done
done

echo "Resident memory after ${settle} s, no sound server (PULSE_SERVER=$PULSE_SERVER), medians of"
echo "$runs runs, MB of 10^6 bytes; old $old, new $new."
echo "Miniature in zeto /c at the window's default size: old $(miniature_size old)," \
  "new $(miniature_size new)."
python3 - "$work/figures" <<'SUMMARY'
import statistics
import sys

goals = {"1x1920x1080": 40, "1x3840x2160": 65, "2x3840x2160": 100}
fields = ["VmRSS", "RssAnon", "RssFile", "RssShmem", "Pss", "X VmRSS", "VmHWM"]
figures = {}
for line in open(sys.argv[1]):
    case, build, *values = line.split()
    figures.setdefault(case, {}).setdefault(build, []).append([int(v) for v in values])

def median_mb(runs, field):
    return statistics.median(run[field] for run in runs) * 1024 / 1e6

print("%-24s %8s %8s %6s  %-24s %8s %8s" % ("case", "old", "new", "goal", "VmRSS, new within goal",
                                           "peak old", "peak new"))
for case, builds in figures.items():
    screen, record, mode = case.split(":")
    goal = 45 if mode == "/c" else goals[screen]
    new = median_mb(builds["new"], 0)
    print("%-24s %8.1f %8.1f %6d  %-24s %8.1f %8.1f" % (
        case, median_mb(builds["old"], 0), new, goal, "yes" if new <= goal else "NO",
        median_mb(builds["old"], 6), median_mb(builds["new"], 6)))
print()
print("%-24s %-4s" % ("case", "build") + "".join("%9s" % f for f in fields))
for case, builds in figures.items():
    for build in ("old", "new"):
        print("%-24s %-4s" % (case, build) +
              "".join("%9.1f" % median_mb(builds[build], f) for f in range(len(fields))))
SUMMARY
