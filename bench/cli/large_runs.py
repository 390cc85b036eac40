#!/usr/bin/env python3
"""quillmark-gen on large work against C floors doing only the reading and writing.

Each figure is the median of interleaved runs (ours, floor, ours, floor, ...) of whole
processes; time is wall time, memory the peak resident size (wait4's ru_maxrss).
  - descriptions of 1,000 to 400,000 members, against write_floor reading the description and
    writing files of the same sizes through a synced temporary file renamed over each, the
    folder synced after: within 3 x at 100,000 members, peak memory within 2.5 x the
    description's size, and time and memory growing linearly from 1,000 to 400,000;
  - 1,000 classes in one run, against write_floor writing the same 2,000 files plainly: within
    1.5 x;
  - the add step of --add-to-project on a project and filters file of 20,000 items each (the
    run with the project less the run without), against write_floor reading and writing the two
    files plainly, less its own start-up: within 1.5 x (the figure against replacing them
    safely is shown too).
Exits 1 when a figure is over its limit. A child's peak memory starts from its parent's, so each
program runs under GNU time, which reports its child's, and the descriptions are written by a
process of their own.
Usage: large_runs.py BUILD_DIR [--runs N]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

KINDS = ["Data", "Pointer", "Const Pointer", "Reference", "Const Reference"]
PROTECTIONS = ["protected", "private", "public"]


def run(argv, cwd):
    """Wall seconds and peak MiB of one process, its output thrown away."""
    timed = ["/usr/bin/time", "-f", "%M", "-o", "peak.txt"] + argv
    start = time.monotonic()
    with open(os.devnull, "wb") as null:
        pid = os.posix_spawn(timed[0], timed, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, null.fileno(), 1),
                                           (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
    _, status, _ = os.wait4(pid, 0)
    elapsed = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} (in {cwd}) ended with status {status}")
    with open("peak.txt") as file:
        return elapsed, int(file.read().split()[-1]) / 1024.0


def interleaved(ours, floor, runs, before=None):
    """Medians (seconds, MiB) of ours and of the floor, run in turn after one warm-up each."""
    results = {"ours": [], "floor": []}
    for i in range(runs + 1):
        for name, argv in (("ours", ours), ("floor", floor)):
            if before:
                before()
            figure = run(argv, os.getcwd())
            if i > 0:
                results[name].append(figure)
    return {name: (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs))
            for name, rs in results.items()}


def write_description(members, path, file_name):
    """Writes, in a process of its own, a description with the given number of members."""
    subprocess.run([sys.executable, __file__, "--description", str(members), path, file_name],
                   check=True)


def description(members, file_name):
    """A description as --print-description writes one, with the given number of members."""
    return json.dumps({
        "spec": {"className": "CLarge", "fileName": file_name, "baseClassName": "CObject"},
        "options": {},
        "members": [{"name": f"m_nMember{i}", "type": "int", "kind": KINDS[i % 5],
                     "protection": PROTECTIONS[i % 3], "const": i % 7 == 0,
                     "init": "0" if i % 5 == 0 else ""} for i in range(members)],
    }, indent=2) + "\n"


def project(files, filters):
    """A Visual Studio project (or its filters file) of files headers and as many sources."""
    lines = ['\ufeff<?xml version="1.0" encoding="utf-8"?>',
             '<Project DefaultTargets="Build" '
             'xmlns="http://schemas.microsoft.com/developer/msbuild/2003">']
    for kind, extension in (("ClInclude", ".h"), ("ClCompile", ".cpp")):
        lines.append("  <ItemGroup>")
        for i in range(files):
            folder = f"src\\Folder{i % 100}"
            path = f"{folder}\\File{i}{extension}"
            if filters:
                lines += [f'    <{kind} Include="{path}">', f"      <Filter>{folder}</Filter>",
                          f"    </{kind}>"]
            else:
                lines.append(f'    <{kind} Include="{path}" />')
        lines.append("  </ItemGroup>")
    lines.append("</Project>")
    return "\r\n".join(lines) + "\r\n"


class Report:
    def __init__(self):
        self.failed = False

    def check(self, text, passed):
        print(f"  {'ok  ' if passed else 'FAIL'}  {text}")
        self.failed = self.failed or not passed


def sizes(*paths):
    return [str(os.path.getsize(p)) for p in paths]


def large_descriptions(gen, floor, runs, report):
    print("== descriptions of many members: quillmark-gen -y DESC against write_floor --safe")
    print(f"{'members':>9}{'MB':>8}{'ours ms':>10}{'floor ms':>10}{'x floor':>9}"
          f"{'peak MiB':>10}{'x size':>8}")
    figures = {}
    for members in (1000, 10000, 100000, 400000):
        os.mkdir(f"d{members}")
        write_description(members, f"d{members}.json", f"d{members}/Large")
        run([gen, "-y", f"d{members}.json"], os.getcwd())  # the files to measure the floor by
        targets = [f"d{members}/Large.h", f"d{members}/Large.cpp"]
        floor_argv = [floor, "--safe", "--read", f"d{members}.json"]
        for target, size in zip(targets, sizes(*targets)):
            floor_argv += [target + ".floor", size]
        medians = interleaved([gen, "-y", f"d{members}.json"], floor_argv, runs)
        size_mib = os.path.getsize(f"d{members}.json") / 1048576
        (ours, peak), (base, _) = medians["ours"], medians["floor"]
        figures[members] = (ours, peak)
        print(f"{members:>9,}{size_mib * 1.048576:>8.1f}{ours * 1e3:>10.1f}{base * 1e3:>10.1f}"
              f"{ours / base:>9.2f}{peak:>10.1f}{peak / size_mib:>8.2f}")
        if members == 100000:
            report.check(f"100,000 members within 3 x the floor ({ours / base:.2f} x)",
                         ours <= 3 * base)
            report.check(f"peak memory within 2.5 x the description ({peak / size_mib:.2f} x)",
                         peak <= 2.5 * size_mib)
    # Linear: what 400,000 members add over 1,000 is four times what 100,000 add, within 25 %.
    for index, name in ((0, "time"), (1, "memory")):
        growth = ((figures[400000][index] - figures[1000][index]) /
                  (figures[100000][index] - figures[1000][index]))
        report.check(f"{name} linear: 400,000 members add {growth:.2f} x what 100,000 add "
                     "(3.0 to 5.0)", 3.0 <= growth <= 5.0)


def batch(gen, floor, runs, report):
    print("== 1,000 classes in one run: quillmark-gen -y DESC... against write_floor")
    os.mkdir("batch")
    paths = []
    for i in range(1000):
        path = f"batch/C{i}.json"
        with open(path, "w") as file:
            json.dump({"spec": {"className": f"CClass{i}", "baseClassName": "CObject",
                                "fileName": f"batch/Class{i}"},
                       "members": [{"name": "m_nCount", "type": "int", "init": "0"}]}, file)
        paths.append(path)
    run([gen, "-y"] + paths, os.getcwd())
    floor_argv = [floor]
    for i in range(1000):
        for extension in (".h", ".cpp"):
            target = f"batch/Class{i}{extension}"
            floor_argv += [target + ".floor", sizes(target)[0]]
    medians = interleaved([gen, "-y"] + paths, floor_argv, runs)
    ours, base = medians["ours"][0], medians["floor"][0]
    print(f"  quillmark-gen {ours * 1e3:.0f} ms, floor {base * 1e3:.0f} ms")
    report.check(f"within 1.5 x the plain floor ({ours / base:.2f} x)", ours <= 1.5 * base)


def add_to_project(gen, floor, runs, report):
    print("== --add-to-project on 20,000 items: the add step against write_floor")
    os.makedirs("proj/src/Shapes")
    originals = {"proj/Draw.vcxproj": project(20000, False),
                 "proj/Draw.vcxproj.filters": project(20000, True)}

    def fresh():
        for path, text in originals.items():
            with open(path, "w", newline="") as file:
                file.write(text)

    fresh()
    names = ["-c", "CShape", "-b", "CObject", "-o", "proj/src/Shapes/Shape"]
    with_project = [gen, "-y"] + names + ["--add-to-project", "proj/Draw.vcxproj"]
    without = [gen, "-y"] + names
    added = interleaved(with_project, without, runs, fresh)
    paths = list(originals)
    floor_argv = [floor, "--read", paths[0], "--read", paths[1]]
    for path, size in zip(paths, sizes(*paths)):
        floor_argv += [path + ".floor", size]
    # The safe floor, which replaces the files through synced temporary files as the add step
    # must, is shown beside the plain one that the limit is set against. The add step is the
    # difference of two runs, which leaves out starting and ending a process, so the floors are
    # taken less a run of write_floor with nothing to do.
    reading = interleaved(floor_argv, [floor_argv[0], "--safe"] + floor_argv[1:], runs)
    start_up = interleaved([floor], [floor], runs)["ours"][0]
    step = added["ours"][0] - added["floor"][0]
    base, safe = reading["ours"][0] - start_up, reading["floor"][0] - start_up
    print(f"  run with the project {added['ours'][0] * 1e3:.1f} ms, without "
          f"{added['floor'][0] * 1e3:.1f} ms: the add step {step * 1e3:.1f} ms; "
          f"reading and writing the two files {base * 1e3:.1f} ms, replacing them safely "
          f"{safe * 1e3:.1f} ms ({step / safe:.2f} x), a start-up of {start_up * 1e3:.1f} ms "
          "taken off both")
    report.check(f"the add step within 1.5 x the floor ({step / base:.2f} x)", step <= 1.5 * base)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--description":
        with open(sys.argv[3], "w") as file:
            file.write(description(int(sys.argv[2]), sys.argv[4]))
        return 0
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    gen = os.path.abspath(os.path.join(args.build, "src/cli/quillmark-gen"))
    floor = os.path.abspath(os.path.join(args.build, "bench/write_floor"))
    report = Report()
    folder = tempfile.mkdtemp(prefix="quillmark-bench-")
    try:
        os.chdir(folder)
        large_descriptions(gen, floor, args.runs, report)
        batch(gen, floor, args.runs, report)
        add_to_project(gen, floor, args.runs, report)
    finally:
        os.chdir("/")
        shutil.rmtree(folder)
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
