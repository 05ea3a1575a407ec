#!/usr/bin/env python3
"""Start-up cost of orvexcalc against /bin/true, measured as whole processes.

Each round runs /bin/true and then one job, back to back, so that both see the same load on the
machine; the figure printed per job is the median over all rounds of (job time / true time), with
the two medians beside it. The same is printed for CPU time (user + system, from the kernel's
accounting of the child), which other work on a loaded machine disturbs far less than wall time.

usage: startup_bench.py [ORVEXCALC] [--rounds N]
"""

import argparse
import json
import os
import statistics
import sys
import tempfile
import time

JOBS = {
    "beam": {"workflow": "beam", "mode": "design"},
    "column": {"workflow": "column", "mode": "design"},
    "connection": {"workflow": "connection", "mode": "design"},  # draws the detail picture
}


def spawn_time(argv, devnull):
    """Wall time and CPU time of one whole process, from spawn to exit, in seconds."""
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
        (os.POSIX_SPAWN_DUP2, devnull, 1),
        (os.POSIX_SPAWN_DUP2, devnull, 2),
    ])
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0 and argv[0] != "/bin/true":
        sys.exit(f"{' '.join(argv)} failed with status {status}")
    return elapsed, usage.ru_utime + usage.ru_stime


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "build", "bin", "orvexcalc")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("orvexcalc", nargs="?", default=default)
    parser.add_argument("--rounds", type=int, default=200)
    args = parser.parse_args()
    program = os.path.abspath(args.orvexcalc)
    devnull = os.open(os.devnull, os.O_WRONLY)
    with tempfile.TemporaryDirectory() as folder:
        paths = {}
        for name, job in JOBS.items():
            paths[name] = os.path.join(folder, name + ".json")
            with open(paths[name], "w", encoding="utf-8") as out:
                json.dump(job, out)
        for name in JOBS:  # warm the page cache before measuring
            spawn_time([program, "run", paths[name]], devnull)
        print(f"{args.rounds} rounds; times in ms, medians")
        print(f"{'job':<12}{'wall ratio':>11}{'job':>8}{'true':>8}{'cpu ratio':>11}{'job':>8}{'true':>8}")
        for name in JOBS:
            rows = []
            for _ in range(args.rounds):
                true_wall, true_cpu = spawn_time(["/bin/true"], devnull)
                job_wall, job_cpu = spawn_time([program, "run", paths[name]], devnull)
                rows.append((job_wall / true_wall, job_wall, true_wall,
                             job_cpu / max(true_cpu, 1e-6), job_cpu, true_cpu))
            m = [statistics.median(column) for column in zip(*rows)]
            print(f"{name:<12}{m[0]:>11.2f}{m[1] * 1e3:>8.2f}{m[2] * 1e3:>8.2f}"
                  f"{m[3]:>11.2f}{m[4] * 1e3:>8.2f}{m[5] * 1e3:>8.2f}")


if __name__ == "__main__":
    main()
