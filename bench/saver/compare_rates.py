#!/usr/bin/env python3
"""Runs the screen-saver benchmarks and prints each rate as a share of the glyph-mask limit
measured in the same run, the cost per character from 720p to 4K and, given a second benchmark
program (an earlier build), the new rate against the earlier one, both run in this session.

Usage: bench/saver/compare_rates.py build/bench/zeto_saver_bench [build-today/bench/zeto_saver_bench]
       [--benchmark_filter=... and other benchmark options]
Medians of three repetitions unless --benchmark_repetitions says otherwise.
"""
import json
import re
import subprocess
import sys


def medians(program, options):
    """items_per_second of each benchmark's median, by name; None for a skipped one."""
    command = [program, "--benchmark_format=json", "--benchmark_report_aggregates_only=true"]
    if not any(o.startswith("--benchmark_repetitions") for o in options):
        command.append("--benchmark_repetitions=3")
    result = subprocess.run(command + options, check=True, stdout=subprocess.PIPE, text=True)
    rates = {}
    for run in json.loads(result.stdout)["benchmarks"]:
        if run.get("error_occurred"):
            rates[run["run_name"]] = None
        elif run.get("aggregate_name") == "median":
            rates[run["run_name"]] = run.get("items_per_second")
    return rates


def limit_of(name):
    return re.sub(r"(WithEvents|OnSurface)", "MaskCopy", name)


def at_screen(name, height):
    return re.sub(r"screen:\d+", "screen:%d" % height, name)


def share(numerator, denominator):
    if not numerator or not denominator:
        return "      -"
    return "%7.3f" % (numerator / denominator)


def main():
    programs = [a for a in sys.argv[1:] if not a.startswith("--")]
    options = [a for a in sys.argv[1:] if a.startswith("--")]
    new = medians(programs[0], options)
    earlier = medians(programs[1], options) if len(programs) > 1 else {}
    print("%-40s %12s %9s %12s" % ("benchmark (median characters/s)", "rate", "of limit",
                                   "cost 4K÷720p") + (" %9s %9s" % ("earlier", "new÷earl")
                                                   if earlier else ""))
    for name, rate in new.items():
        cost_growth = "      -"
        if "screen:720" in name and new.get(at_screen(name, 2160)):
            cost_growth = share(rate, new[at_screen(name, 2160)])
        line = "%-40s %12s %9s %11s" % (name, "%.0f" % rate if rate else "skipped",
                                        share(rate, new.get(limit_of(name))), cost_growth)
        if earlier:
            before = earlier.get(name)
            line += " %9s %9s" % ("%.0f" % before if before else "-", share(rate, before))
        print(line)


if __name__ == "__main__":
    main()
