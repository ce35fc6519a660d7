#!/usr/bin/env python3
"""Runs the screen-saver benchmarks and prints each rate as a share of the glyph-mask limit
measured in the same runs, the cost per character from 720p to 4K and, given a second benchmark
program (an earlier build), the new rate against the earlier one. The programs take turns, run by
run, so a change in the machine's load falls on both alike.

Usage: bench/saver/compare_rates.py build/bench/zeto_saver_bench [build-today/bench/zeto_saver_bench]
       [--runs=N (default 3)] [--benchmark_filter=... and other benchmark options]
Rates are characters per second of processor time, medians of the runs.
"""
import json
import re
import statistics
import subprocess
import sys


def rates(program, options):
    """items_per_second of each benchmark of one run, by name; None for a skipped one."""
    command = [program, "--benchmark_format=json"] + options
    result = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True)
    return {run["name"]: None if run.get("error_occurred") else run.get("items_per_second")
            for run in json.loads(result.stdout)["benchmarks"]}


def medians(runs):
    names = runs[0].keys()
    return {name: None if any(run.get(name) is None for run in runs)
            else statistics.median(run[name] for run in runs) for name in names}


def limit_of(name):
    return re.sub(r"(WithEvents|OnSurface)", "MaskCopy", name)


def at_screen(name, height):
    return re.sub(r"screen:\d+", "screen:%d" % height, name)


def share(numerator, denominator):
    if not numerator or not denominator:
        return "-"
    return "%.3f" % (numerator / denominator)


def main():
    if len(sys.argv) < 2 or "--help" in sys.argv or "-h" in sys.argv:
        print(__doc__.strip())
        return
    programs = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = 3
    options = []
    for argument in (a for a in sys.argv[1:] if a.startswith("--")):
        if argument.startswith("--runs="):
            runs = int(argument.split("=", 1)[1])
        else:
            options.append(argument)
    measured = [[] for _ in programs]
    for _ in range(runs):
        for index, program in enumerate(programs):
            measured[index].append(rates(program, options))
    new = medians(measured[0])
    earlier = medians(measured[1]) if len(programs) > 1 else {}
    header = "%-40s %10s %9s %13s" % ("benchmark", "rate", "of limit", "cost 4K÷720p")
    if earlier:
        header += " %10s %9s" % ("earlier", "new÷earl")
    print(header)
    for name, rate in new.items():
        cost_growth = "-"
        if "screen:720" in name and new.get(at_screen(name, 2160)):
            cost_growth = share(rate, new[at_screen(name, 2160)])
        line = "%-40s %10s %9s %13s" % (name, "%.0f" % rate if rate else "skipped",
                                        share(rate, new.get(limit_of(name))), cost_growth)
        if earlier:
            before = earlier.get(name)
            line += " %10s %9s" % ("%.0f" % before if before else "-", share(rate, before))
        print(line)


if __name__ == "__main__":
    main()
