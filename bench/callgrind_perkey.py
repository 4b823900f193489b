#!/usr/bin/env python3
"""Instructions per call of the engine's hot functions, counted by callgrind.

    python3 bench/callgrind_perkey.py [BENCH] [--filter REGEX]

Runs the benchmark program (build/bench/n7v_bench by default) under
valgrind --tool=callgrind on the judging benchmark, then reads the profile:
for each function below, the instructions of all its calls (its own and those
of everything it calls) divided by the number of calls. Unlike a timing, the
count does not move with the load of a shared machine.
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

FUNCTIONS = {
    "keydown": "n7v::TypingGame::keydown(int, int)",
    "startgame": "n7v::TypingGame::startgame(n7v::GameText const&, int)",
    "makekeyline": "n7v::makekeyline(QString const&, n7v::KeyViewFlags const&, n7v::InputMethod, int)",
}


def inclusive_costs(profile):
    """Per function name: calls and inclusive instructions, summed over every call site."""
    names = {}
    calls = collections.Counter()
    cost = collections.Counter()
    pending = None  # the callee of the last calls= line: its cost is on the next line
    callee = None
    with open(profile) as lines:
        for line in lines:
            match = re.match(r"(c?)fn=\((\d+)\)(?: (.*))?", line)
            if match:
                if match.group(3):
                    names[match.group(2)] = match.group(3).strip()
                if match.group(1):
                    callee = names.get(match.group(2))
                continue
            if line.startswith("calls="):
                calls[callee] += int(line.split()[0].split("=")[1])
                pending = callee
                continue
            if pending is not None:
                fields = line.split()
                if len(fields) >= 2:
                    cost[pending] += int(fields[1])
                pending = None
    return calls, cost


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bench", nargs="?", default="build/bench/n7v_bench")
    parser.add_argument("--filter", default="BM_JudgeEveryKeyOf400KanaGame")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        profile = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}",
                        os.path.abspath(args.bench), f"--benchmark_filter={args.filter}",
                        "--benchmark_min_time=0.01"], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        calls, cost = inclusive_costs(profile)
    print(f"{'function':14} {'calls':>8} {'instructions':>14} {'per call':>10}")
    for label, name in FUNCTIONS.items():
        if calls[name]:
            print(f"{label:14} {calls[name]:8d} {cost[name]:14d} {cost[name] / calls[name]:10.0f}")
    if not any(calls[name] for name in FUNCTIONS.values()):
        sys.exit("none of the functions was called: is the benchmark built with debug information?")


if __name__ == "__main__":
    main()
