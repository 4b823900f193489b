#!/usr/bin/env python3
"""Start-up and idle figures of the title window, measured on a live X display.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/titletiming.py startup PROGRAM... [--runs N]
    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/titletiming.py idle PROGRAM... [--seconds S]

startup: the time from starting a program to the mapping of its first top-level
window (seen by xev on the root window), the CPU time it has used by then (less
noisy on a shared machine; summed over the threads still running at the mapping,
so the work of worker threads that have already ended is not in it) and the
shared libraries it has loaded by then. Each program has its own working directory for all its runs, and a
first start that is not timed (the game makes its data tree there, as on the
first start of an installation). The programs are started in turn, run after
run, so that the load of a shared machine falls on all of them alike; the
median of the runs is reported, with each median over the last program's.

idle: the CPU time (all threads, from /proc/PID/task/*/schedstat) a program uses
while it sits still after start-up, as a share of one core.

--window-manager openbox starts that window manager on the display first, so
that the windows are framed, placed and given the focus as on a player's
desktop; the script stops it at the end. It must be installed
(apt-get install openbox).

Programs run in temporary directories. Give several programs to compare them side by side, e.g. a build before
and after a change, and build/bench/n7v_startup_reference, a plain Qt Widgets
window built like the game.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def watch_maps():
    """xev on the root window, line-buffered: one MapNotify per top-level window mapped."""
    xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                           stdout=subprocess.PIPE, text=True)
    time.sleep(0.3)  # xev selects its events before any program starts
    return xev


def start(program, workdir):
    return subprocess.Popen([os.path.abspath(program)], cwd=workdir,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_mapped(xev, program, deadline_s=20):
    end = time.monotonic() + deadline_s
    for line in xev.stdout:
        if line.startswith("MapNotify"):
            return time.monotonic()
        if time.monotonic() > end:
            break
    raise RuntimeError(f"{program}: no window was mapped (xev ended with {xev.poll()})")


def loaded_libraries(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return len({line.split()[-1] for line in maps if ".so" in line.rsplit("/", 1)[-1]})


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended between the listing and the read
    return total


def stop(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def timed_start(program, workdir):
    """Milliseconds from start to the first window, CPU milliseconds used by then
    (all threads) and the libraries loaded by then."""
    xev = watch_maps()
    try:
        began = time.monotonic()
        process = start(program, workdir)
        mapped = wait_mapped(xev, program)
        cpu = cpu_ns(process.pid) / 1e6
        libraries = loaded_libraries(process.pid)
        stop(process)
    finally:
        xev.kill()
        xev.wait()
    return (mapped - began) * 1000, cpu, libraries


def startup(programs, runs):
    times = {p: [] for p in programs}
    cpus = {p: [] for p in programs}
    libraries = {}
    with tempfile.TemporaryDirectory() as root:
        workdirs = {}
        for index, program in enumerate(programs):
            workdirs[program] = os.path.join(root, str(index))
            os.mkdir(workdirs[program])
            timed_start(program, workdirs[program])  # not timed: the first start makes the data tree
        for _ in range(runs):
            for program in programs:
                elapsed, cpu, libraries[program] = timed_start(program, workdirs[program])
                times[program].append(elapsed)
                cpus[program].append(cpu)
    reference = statistics.median(times[programs[-1]])
    cpureference = statistics.median(cpus[programs[-1]])
    print(f"{'program':48} {'wall ms':>8} {'min':>6} {'x last':>7} {'CPU ms':>7} {'x last':>7} {'libs':>5}")
    for program in programs:
        wall = statistics.median(times[program])
        cpu = statistics.median(cpus[program])
        print(f"{program:48} {wall:8.1f} {min(times[program]):6.1f} {wall / reference:7.2f} "
              f"{cpu:7.1f} {cpu / cpureference:7.2f} {libraries[program]:5d}")


def idle(programs, seconds, settle):
    processes = []
    with tempfile.TemporaryDirectory() as root:
        xev = watch_maps()
        for index, program in enumerate(programs):
            workdir = os.path.join(root, str(index))
            os.mkdir(workdir)
            processes.append(start(program, workdir))
            wait_mapped(xev, program)
        xev.kill()
        xev.wait()
        time.sleep(settle)  # the title's intro ends after 2.5 s
        before = [cpu_ns(p.pid) for p in processes]
        began = time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - began
        after = [cpu_ns(p.pid) for p in processes]
        for process in processes:
            stop(process)
    print(f"{'program':60} {'CPU ms':>8} {'% of a core':>12}")
    for program, b, a in zip(programs, before, after):
        used = (a - b) / 1e6
        print(f"{program:60} {used:8.1f} {used / (elapsed * 1000) * 100:12.3f}")


def start_window_manager(name):
    """The window manager, running on the display once it has taken the root window."""
    if shutil.which(name) is None:
        sys.exit(f"{name} is not installed: apt-get install {name}")
    manager = subprocess.Popen([name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + 10
    while time.monotonic() < end:
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        if "window id" in check.stdout:
            return manager
        time.sleep(0.1)
    manager.kill()
    sys.exit(f"{name} did not take the display")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("figure", choices=["startup", "idle"])
    parser.add_argument("programs", nargs="+")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--settle", type=float, default=5)
    parser.add_argument("--window-manager", metavar="NAME", help="start this window manager first (openbox)")
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("no X display: run under xvfb-run")
    manager = start_window_manager(args.window_manager) if args.window_manager else None
    try:
        if args.figure == "startup":
            startup(args.programs, args.runs)
        else:
            idle(args.programs, args.seconds, args.settle)
    finally:
        if manager:
            stop(manager)


if __name__ == "__main__":
    main()
