#!/usr/bin/env python3
"""Time from process start to the first painted main window: orvella with an empty project,
orvella reopening the 17 MB benchmark project, and a bare Qt window as the yardstick.
Run from the build folder under a display (for example: xvfb-run -a python3
../bench/startup/startup_time.py). Prints medians in milliseconds and the ratios."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = int(os.environ.get("RUNS", "15"))


def first_paint_ms(command, env):
    start = time.monotonic_ns()
    out = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60).stdout
    return (int(out.strip().splitlines()[-1]) - start) / 1e6


def median_ms(command, env):
    first_paint_ms(command, env)  # warm the file cache
    return statistics.median(first_paint_ms(command, env) for _ in range(RUNS))


def main():
    build = os.getcwd()
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, ORVELLA_FIRST_PAINT_EXIT="1", ORVELLA_HOME=home)
        project = os.path.join(home, "large.ovp")
        subprocess.run([os.path.join(build, "bench/orvella_bench_make_project"), project], check=True)
        bare = median_ms([os.path.join(build, "bench/orvella_bench_bare_window")], env)
        empty = median_ms([os.path.join(build, "app/orvella")], env)
        large = median_ms([os.path.join(build, "app/orvella"), project], env)
    print(f"bare Qt window      {bare:7.1f} ms")
    print(f"orvella, empty      {empty:7.1f} ms   {empty / bare:4.2f} x bare (goal 3 x)")
    print(f"orvella, 17 MB      {large:7.1f} ms   {large / bare:4.2f} x bare (goal 300 ms)")


if __name__ == "__main__":
    sys.exit(main())
