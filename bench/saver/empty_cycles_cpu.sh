#!/usr/bin/env bash
# Processor use of a screen saver whose every cycle has nothing to show (its data file is
# missing): it should rest, not spin. Prints the share of one core over a few seconds.
# Usage: xvfb-run -a bench/saver/empty_cycles_cpu.sh build/ZETO/zeto [seconds]
seconds=${2:-5}
source "$(dirname "$0")/../program_run.sh" "$1"

{
  printf 'ZETO\r\n%s\r\n%s/\r\n' "$work/missing.txt" "$work"
  printf ' 0  0  0  0  0  0  0 \r\nIPAGothic\r\n 200  0  0 \r\n'
  for _ in $(seq 1 27); do printf ' 0  0  0 \r\n'; done
  printf ' 4  0  10  0  1 \r\n 0  0  0  1 \r\n'
} >"$work/empty.dat"
printf '[DataFile]\nFileSuu=1\nFile 0=%s\n' "$work/empty.dat" >"$work/ZETO.ini"

"$work/zeto" /s &
pid=$!
sleep 1
before=$(ticks $pid)
sleep "$seconds"
after=$(ticks $pid)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "empty cycles: %.1f%% of one core\n", 100 * t / hz / s }'
