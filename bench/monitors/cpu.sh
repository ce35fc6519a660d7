#!/usr/bin/env bash
# Processor time of two builds of `zeto /s` on a 3840x2160 monitor with a second one beside it, of
# the same size or of the size given (one X screen split by xrandr), against one 3840x2160 screen,
# with the default record and with the grid at Wait 0,
# taking turns run by run, with no sound server. Prints, for each record and build, the program's
# and the X server's share of one core and the ratio two monitors / one screen; where cycles end
# within the time measured, also both processes' time per character shown, which is what counts
# when the program is busy all the time, as with the grid at Wait 0.
# Usage: bench/monitors/cpu.sh OLD_BUILD/ZETO/zeto NEW_BUILD/ZETO/zeto [runs, default 3]
#        [seconds measured, default 20] [second monitor, default 3840x2160]
required=2
source "$(dirname "$0")/../two_builds.sh"
runs=${3:-3}
seconds=${4:-20}
second=${5:-3840x2160}
settle=5
require_commands Xvfb:xvfb xrandr:x11-xserver-utils

# One run of build $1 with record $2 on $3 monitors; appends "record monitors build program-ticks
# server-ticks characters-per-second (0 when under two cycles ended)" to $work/figures.
measure() {
  local build=$1 record=$2 monitors=$3
  if [ "$monitors" -eq 1 ]; then
    start_x_monitor_row 3840x2160
  else
    start_x_monitor_row 3840x2160 "$second"
  fi
  DISPLAY=$x_display ZETO_CONFIG_DIR=$(settings_folder "$record") env "${cycle_log[@]}" \
    "${!build}" /s 2>"$work/log" &
  add_ticks_and_rate $! "$record $monitors $build"
  stop_x_server
}

for _ in $(seq "$runs"); do
  for record in default grid; do
    for monitors in 1 2; do
      measure old $record $monitors
      measure new $record $monitors
    done
  done
done

echo "Processor time over $seconds s after $settle s, no sound server, medians of $runs runs;"
echo "old $old, new $new; second monitor $second. Goal: ratio two monitors / one screen <= 1.3."
python3 - "$work/figures" "$hz" "$seconds" <<'SUMMARY'
import statistics
import sys

hz, seconds = int(sys.argv[2]), float(sys.argv[3])
runs = {}
for line in open(sys.argv[1]):
    record, monitors, build, program, server, rate = line.split()
    runs.setdefault((record, build, monitors), []).append(
        (int(program), int(server), float(rate)))

def share(key, which):
    """Median share of one core, in per cent."""
    return 100 * statistics.median(run[which] for run in runs[key]) / hz / seconds

def per_character(key, which):
    """Median microseconds per character shown, or None without a rate in every run."""
    if any(run[2] == 0 for run in runs[key]):
        return None
    return statistics.median(1e6 * run[which] / hz / seconds / run[2] for run in runs[key])

def ratio(two, one):
    return "%.2f" % (two / one) if one and two is not None else "-"

def figure(value, unit):
    return "-" if value is None else "%.2f%s" % (value, unit)

print("%-8s %-5s %-8s %10s %10s %6s %10s %10s %6s" % (
    "record", "build", "figure", "program 1", "program 2", "ratio", "X 1", "X 2", "ratio"))
for record in ("default", "grid"):
    for build in ("old", "new"):
        for name, measure, unit in (("share", share, "%"), ("us/char", per_character, "")):
            one = [measure((record, build, "1"), which) for which in (0, 1)]
            two = [measure((record, build, "2"), which) for which in (0, 1)]
            if one[0] is None or two[0] is None:
                continue
            print("%-8s %-5s %-8s %10s %10s %6s %10s %10s %6s" % (
                record, build, name, figure(one[0], unit), figure(two[0], unit),
                ratio(two[0], one[0]), figure(one[1], unit), figure(two[1], unit),
                ratio(two[1], one[1])))
SUMMARY
