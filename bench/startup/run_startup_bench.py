#!/usr/bin/env python3
"""Start-up cost of quillmark against a minimal MDI program, side by side.

Each run starts a program with an empty profile (a fresh XDG_CONFIG_HOME), so quillmark opens
one new maximised document window (with --document, the document named on its command line,
which the minimal program reads and shows as text), and measures:
  - the time from just before the process is spawned to the first time its event loop is
    about to wait for events (the program writes the monotonic clock to a file then and ends;
    see src/framework/gui/IdleReport.h). Under Wine (--launcher) that clock is
    QueryPerformanceCounter, which Wine counts on Linux's raw monotonic clock, so the spawn is
    taken on that one; should a Wine count otherwise, the run is timed to the end of the
    process, which the report ends at once;
  - the peak resident memory of the process (wait4's ru_maxrss).
Runs of the two programs alternate; the medians are compared, and shown with their ranges and
the median of each round's ratio, which a machine that others load at times shifts less.
Exits 1 when quillmark takes more than --limit times the minimal program's time or memory.
"""
import argparse
import os
import statistics
import sys
import tempfile
import time


def run_once(program, platform, launcher, document, extra_args=()):
    with tempfile.TemporaryDirectory(prefix="quillmark-bench-") as folder:
        report = os.path.join(folder, "idle")
        env = dict(os.environ,
                   XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   QUILLMARK_REPORT_FIRST_IDLE=report,
                   QT_QPA_PLATFORM=platform)
        argv = [program] + ([document] if document else []) + list(extra_args)
        if launcher:
            # The Windows program's profile in a folder of its own, and the report's path as
            # Windows sees it (Wine's Z: is /).
            env["APPDATA"] = "Z:" + os.path.join(folder, "appdata").replace("/", "\\")
            env["QUILLMARK_REPORT_FIRST_IDLE"] = "Z:" + report.replace("/", "\\")
            argv = [launcher] + argv
        clock = time.CLOCK_MONOTONIC_RAW if launcher else time.CLOCK_MONOTONIC
        start = time.clock_gettime_ns(clock)
        pid = os.posix_spawn(argv[0], argv, env)
        _, status, usage = os.wait4(pid, 0)
        end = time.clock_gettime_ns(clock)
        if os.waitstatus_to_exitcode(status) != 0 or not os.path.exists(report):
            sys.exit(f"{program} ended with status {status} and no report")
        with open(report) as file:
            idle = int(file.read())
        if not start <= idle <= end:
            idle = end
        return (idle - start) / 1e6, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quillmark", required=True)
    parser.add_argument("--minimal", required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--platform", default="offscreen",
                        help="Qt platform plugin (offscreen, or xcb with a DISPLAY)")
    parser.add_argument("--launcher",
                        help="runs the programs through it (Wine, for the Windows programs)")
    parser.add_argument("--limit", type=float, default=1.5)
    parser.add_argument("--document", help="a template document both programs open")
    parser.add_argument("--minimal-arg", action="append", default=[],
                        help="an argument for the minimal program alone (may be repeated)")
    args = parser.parse_args()

    programs = {"quillmark": (args.quillmark, []), "minimal": (args.minimal, args.minimal_arg)}
    results = {name: [] for name in programs}
    for program, extra_args in programs.values():  # warm the file cache for both
        run_once(program, args.platform, args.launcher, args.document, extra_args)
    for _ in range(args.runs):
        for name, (program, extra_args) in programs.items():
            results[name].append(
                run_once(program, args.platform, args.launcher, args.document, extra_args))

    medians = {name: (statistics.median(r[0] for r in runs),
                      statistics.median(r[1] for r in runs))
               for name, runs in results.items()}
    where = f"under {args.launcher}" if args.launcher else f"platform {args.platform}"
    opened = f", opening {args.document}" if args.document else ""
    minimal = f", minimal program with {' '.join(args.minimal_arg)}" if args.minimal_arg else ""
    print(f"{where}, {args.runs} runs each{opened}{minimal}, medians (range):")
    print(f"{'program':<12}{'to first idle (ms)':>24}{'peak memory (MiB)':>24}")
    for name, runs in results.items():
        ms, mib = medians[name]
        ms_range = f"({min(r[0] for r in runs):.0f}-{max(r[0] for r in runs):.0f})"
        mib_range = f"({min(r[1] for r in runs):.1f}-{max(r[1] for r in runs):.1f})"
        print(f"{name:<12}{ms:>12.1f} {ms_range:>11}{mib:>12.1f} {mib_range:>11}")
    time_ratio = medians["quillmark"][0] / medians["minimal"][0]
    memory_ratio = medians["quillmark"][1] / medians["minimal"][1]
    round_ratio = statistics.median(
        q[0] / m[0] for q, m in zip(results["quillmark"], results["minimal"]))
    print(f"ratio       {time_ratio:>12.2f}{'':>12}{memory_ratio:>12.2f}   (limit {args.limit})")
    print(f"median of the rounds' time ratios: {round_ratio:.2f}")
    if time_ratio > args.limit or memory_ratio > args.limit:
        print("quillmark is over the limit")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
