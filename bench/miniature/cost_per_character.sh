#!/usr/bin/env bash
# Processor time per character shown of a miniature against the full screen, for two builds taking
# turns run by run: the grid at Wait 0 drawn by `zeto --window-id` into a 565x317 window on a
# 3840x2160 screen, and by `zeto /s` covering that screen. Both show the full screen's grid, so a
# miniature's character should cost no more than a full-screen one. No sound server.
# Usage: bench/miniature/cost_per_character.sh OLD_BUILD/ZETO/zeto NEW_BUILD/ZETO/zeto
#        build/tests/zeto_test_host_window [runs, default 3] [seconds measured, default 20]
required=3
source "$(dirname "$0")/../two_builds.sh"
host_window=$(realpath "$3")
runs=${4:-3}
seconds=${5:-20}
settle=5
require_commands Xvfb:xvfb
settings=$(settings_folder grid)

# One run of build $1 as the miniature ("miniature") or full screen ("full", $2); appends "way
# build program-ticks server-ticks characters-per-second (0 when under two cycles ended)" to
# $work/figures.
measure() {
  local build=$1 way=$2
  start_x_server 3840x2160
  local arguments=(/s)
  if [ "$way" = miniature ]; then
    # The window lives as long as its standard input stays open.
    exec 5> >(DISPLAY=$x_display "$host_window" 0 0 565 317 000000 >"$work/host.id")
    for _ in $(seq 100); do [ -s "$work/host.id" ] && break; sleep 0.05; done
    arguments=(--window-id "$(cat "$work/host.id")")
  fi
  DISPLAY=$x_display ZETO_CONFIG_DIR=$settings env "${cycle_log[@]}" "${!build}" \
    "${arguments[@]}" 2>"$work/log" &
  add_ticks_and_rate $! "$way $build"
  if [ "$way" = miniature ]; then
    exec 5>&-
    rm "$work/host.id"
  fi
  stop_x_server
}

for _ in $(seq "$runs"); do
  for way in full miniature; do
    measure old $way
    measure new $way
  done
done

echo "The grid at Wait 0 on a 3840x2160 screen, $seconds s after $settle s, no sound server,"
echo "medians of $runs runs; old $old, new $new."
echo "Microseconds of processor time per character; goal miniature / full screen <= 1.0."
python3 - "$work/figures" "$hz" "$seconds" <<'SUMMARY'
import statistics
import sys

hz, seconds = int(sys.argv[2]), float(sys.argv[3])
runs = {}
for line in open(sys.argv[1]):
    way, build, program, server, rate = line.split()
    runs.setdefault((way, build), []).append((int(program), int(server), float(rate)))

def per_character(key, which):
    if any(run[2] == 0 for run in runs[key]):
        return None
    return statistics.median(1e6 * run[which] / hz / seconds / run[2] for run in runs[key])

def cell(value):
    return "-" if value is None else "%.3f" % value

def ratio(numerator, denominator):
    return "-" if numerator is None or not denominator else "%.2f" % (numerator / denominator)

print("%-5s %-8s %10s %10s %6s %9s" % ("build", "process", "full", "miniature", "ratio",
                                       "chars/s"))
for build in ("old", "new"):
    for which, name in ((0, "program"), (1, "X")):
        full = per_character(("full", build), which)
        mini = per_character(("miniature", build), which)
        rates = "%.0f/%.0f" % tuple(statistics.median(run[2] for run in runs[(way, build)])
                                    for way in ("full", "miniature"))
        print("%-5s %-8s %10s %10s %6s %9s" % (build, name, cell(full), cell(mini),
                                               ratio(mini, full), rates if which == 0 else ""))
SUMMARY
