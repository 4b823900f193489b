#!/usr/bin/python3
"""The figures a player meets, taken from outside the built program on an X display.

    bench/outside.py [--build build] [--runs 3] [--idle-seconds 60] [SCENARIO ...]

Starts its own Xvfb and the openbox window manager (scripts/install-deps.sh puts
them and python3-xlib in place), then runs each scenario with the program
beside a plain Qt window of the game's size (n7v_startup_reference), the
reference, in the same run. Everything is seen as a player's desktop sees it:

- freezes: every 20 ms each program's window is sent a _NET_WM_PING, which its
  window's thread answers; the longest wait of a ping for its answer is the
  longest the program left the player waiting;
- paints: the X server's damage reports of each window, timestamped as they
  arrive; the play driver loaded into the program (tests/app/playdriver.cpp,
  N7V_DRIVE_TIMES) says when it clicked, when it typed the last key of a game and
  which paint was the first to show a window the player waits for, and the
  first damage of that window at or after that paint is when it reached the screen;
- CPU and memory: /proc of each process (all threads).

Scenarios (all by default):
  startup   start to the first window mapped, each program started in turn (--runs x 5), with
            the CPU time of all its threads until then (beside other busy programs, the
            start takes about as long as its CPU time allows), and the first start in an
            empty folder, where the program writes its data tree
  idle      CPU share of a core while the title sits still (--idle-seconds), beside the
            reference and the reference woken every 300 ms as the title's ticker is (ticking)
  game      at 1,000 and 100,000 saved games in the Japanese-words mode: opening
            the game window (longest freeze), a game that ranks first typed to its
            end (last key to the result screen and to its graph on screen), every
            window closed, the history opened from the ranking (click to its rows
            on screen) and the memory once every window is closed again (--runs games)
  ending    the password screen's ending: click to the first paint, longest freeze
  hostile   data folders of 1,000 games holding what a save never leaves (a journal of
            thousands of history rows, a damaged tail, a gigabyte of zero bytes as
            score.dat or romakana.ini, copies left to renumber on a slow disk, journals
            reaching through links, a kernel file or a dangling link as a record file,
            files just under a reader's limit): the start (longest freeze, CPU), the
            ranking opened (click to its message, longest freeze, CPU, peak memory), then
            SIGTERM to the program's end, and whether files outside the play folder
            changed; a program past MEMORY_LIMIT_MB is ended there (--runs each, the
            earlier build with --before in turn)
  waitingsave  the program ended while a save has work in hand, in a custom-word mode of
            thousands of games (n7v_benchtree's CUSTOMGAMES): a second game waiting on a
            slow renumbering, a game whose save writes stand-ins for 20,000 missing copies;
            SIGTERM to the program's end, the games saved, and what the next start of
            the same build leaves (--runs each, the earlier build with --before in turn)

--only WORD ... takes only the hostile folders and waiting saves whose names hold a word.

The load average of the machine is printed with each scenario.
"""
import argparse
import base64
import glob
import hashlib
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error
from Xlib.ext import damage
from Xlib.protocol import event

PING_INTERVAL = 0.020


def load():
    return "load average " + " ".join(f"{x:.1f}" for x in os.getloadavg())


class Program:
    """A program started on the display, with the lines it reports and their times."""

    def __init__(self, command, workdir, environment=None):
        env = dict(os.environ, **(environment or {}))
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, cwd=workdir, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        os.set_blocking(self.process.stdout.fileno(), False)
        self.pid = self.process.pid
        self.pending = b""
        self.lines = []  # (arrival time, text)
        self.stamps = {}  # what -> (monotonic seconds, rest of the line)
        self.window = None  # the first top-level window: the one pinged
        self.longest_wait = 0.0

    def read(self):
        try:
            chunk = os.read(self.process.stdout.fileno(), 65536)
        except BlockingIOError:
            return
        self.pending += chunk
        *complete, self.pending = self.pending.split(b"\n")
        for raw in complete:
            line = raw.decode("utf-8", "replace")
            self.lines.append((time.monotonic(), line))
            if line.startswith("at "):
                _, ns, what = line.split(" ", 2)
                key = " ".join(what.split(" ")[:2]) if what.startswith("painted ") else what  # painted NAME ...
                self.stamps.setdefault(key, (int(ns) / 1e9, what))

    def kill_for_cpu(self):
        """Ends the program at once; the CPU seconds of all its threads until then."""
        os.kill(self.pid, signal.SIGKILL)
        _, _, usage = os.wait4(self.pid, 0)
        self.process.returncode = -signal.SIGKILL
        return usage.ru_utime + usage.ru_stime

    def said(self, text):
        return any(line == text for _, line in self.lines)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def cpu_seconds(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended between the listing and the read
    return total / 1e9


def switches(pid):
    """The context switches of each thread so far."""
    counts = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                counts[task] = sum(int(line.split()[1]) for line in status if "ctxt_switches:" in line)
        except FileNotFoundError:
            pass  # a thread that ended between the listing and the read
    return counts


def memory_mb(pid):
    """Resident size now and at its highest, in MB."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            fields[name] = value
    return int(fields["VmRSS"].split()[0]) / 1024, int(fields["VmHWM"].split()[0]) / 1024


class Desktop:
    """Xvfb with openbox, watched through one X connection: window maps, damage
    reports, and the answers to the pings sent to the watched programs."""

    def __init__(self):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        number = self.server.stdout.readline().decode().strip()
        if not number:
            sys.exit("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number
        self.x = display.Display()
        self.x.set_error_handler(lambda *args: None)  # windows come and go under the watch
        if not self.x.has_extension("DAMAGE"):
            sys.exit("the X server has no DAMAGE extension")
        self.x.damage_query_version()
        self.root = self.x.screen().root
        # Qt answers a ping to the root window for its structure: StructureNotifyMask receives it.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask | X.PropertyChangeMask)
        self.atom = {name: self.x.intern_atom(name) for name in
                     ("WM_PROTOCOLS", "_NET_WM_PING", "_NET_WM_PID", "_NET_CLIENT_LIST")}
        self.maps = []  # (time, window id)
        self.damages = []  # (time, window id, x, y, width, height)
        self.programs = []
        self.pings = {}  # serial -> (program, sent)
        self.serial = 0
        self.next_ping = 0.0
        self.pinging = False  # a ping wakes the program: none while its idle CPU is measured
        self.manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.run_until(self.manager_ready, 10, "openbox did not take the display")

    def manager_ready(self):
        return self.root.get_full_property(self.x.intern_atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType) is not None

    def close(self):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait()

    def start(self, command, workdir, environment=None):
        program = Program(command, workdir, environment)
        self.programs.append(program)
        return program

    def forget(self, program):
        program.stop()
        self.programs.remove(program)
        self.pings = {serial: ping for serial, ping in self.pings.items() if ping[0] is not program}

    def client_windows(self, pid):
        clients = self.root.get_full_property(self.atom["_NET_CLIENT_LIST"], X.AnyPropertyType)
        found = []
        for wid in (clients.value if clients else []):
            window = self.x.create_resource_object("window", wid)
            try:
                owner = window.get_full_property(self.atom["_NET_WM_PID"], X.AnyPropertyType)
            except error.XError:
                continue
            if owner and owner.value and owner.value[0] == pid:
                found.append(window)
        return found

    def handle(self, ev, now):
        if ev.type == X.CreateNotify and not ev.override:
            # Damage is watched from the window's creation, so that its first paint is seen.
            self.x.create_resource_object("window", ev.window.id).damage_create(damage.DamageReportRawRectangles)
        elif ev.type == X.MapNotify and not ev.override:
            self.maps.append((now, ev.window.id))
        elif ev.type == X.PropertyNotify and ev.atom == self.atom["_NET_CLIENT_LIST"]:
            for program in self.programs:
                if program.window is None:
                    windows = self.client_windows(program.pid)
                    program.window = windows[0] if windows else None
        elif ev.type == X.ClientMessage and ev.client_type == self.atom["WM_PROTOCOLS"]:
            _, data = ev.data
            if data[0] == self.atom["_NET_WM_PING"] and data[1] in self.pings:
                program, sent = self.pings.pop(data[1])
                program.longest_wait = max(program.longest_wait, now - sent)
                # A window answers in turn: an earlier ping still waiting went to a window not yet ready for it.
                self.pings = {serial: ping for serial, ping in self.pings.items()
                              if ping[0] is not program or serial > data[1]}
        elif ev.type == self.x.extension_event.DamageNotify:
            a = ev.area
            self.damages.append((now, ev.drawable.id, a.x, a.y, a.width, a.height))

    def ping(self, now):
        for program in self.programs:
            if program.window is None:
                continue
            self.serial += 1
            self.pings[self.serial] = (program, now)
            message = event.ClientMessage(window=program.window, client_type=self.atom["WM_PROTOCOLS"],
                                          data=(32, [self.atom["_NET_WM_PING"], self.serial, program.window.id, 0, 0]))
            program.window.send_event(message, event_mask=0)
        self.x.flush()

    def pump(self, seconds):
        """Handles the display and the programs' output for `seconds`."""
        self.run_until(lambda: False, seconds)

    def run_until(self, done, timeout, failure=None):
        end = time.monotonic() + timeout
        while not done():
            now = time.monotonic()
            if now >= end:
                if failure:
                    said = "; ".join(line for program in self.programs for _, line in program.lines[-4:])
                    raise RuntimeError(f"{failure} (the programs said last: {said})")
                return False
            if self.pinging and now >= self.next_ping:
                self.ping(now)
                self.next_ping = now + PING_INTERVAL
            while self.x.pending_events():
                self.handle(self.x.next_event(), time.monotonic())
            files = [self.x.fileno()] + [p.process.stdout for p in self.programs if p.process.poll() is None]
            wake = min(end, self.next_ping) if self.pinging else end
            ready, _, _ = select.select(files, [], [], max(0.0, wake - time.monotonic()))
            for program in self.programs:
                if program.process.stdout in ready:
                    program.read()
        return True

    def reset_waits(self):
        """Forgets the waits so far; a ping still unanswered counts from now."""
        now = time.monotonic()
        self.pings = {serial: (program, max(sent, now)) for serial, (program, sent) in self.pings.items()}
        for program in self.programs:
            program.longest_wait = 0.0

    def longest_waits(self):
        """Each program's longest wait since reset_waits(), unanswered pings counted to now."""
        now = time.monotonic()
        waits = {program: program.longest_wait for program in self.programs}
        for program, sent in self.pings.values():
            waits[program] = max(waits[program], now - sent)
        return waits

    def first_damage(self, window, rect, since):
        """The time of the first damage of `window` within `rect` reported at or after `since`."""
        x, y, w, h = rect
        for when, wid, dx, dy, dw, dh in self.damages:
            if when >= since and wid == window and dx < x + w and x < dx + dw and dy < y + h and y < dy + dh:
                return when
        return None

    def painted(self, program, name, timeout=60):
        """When the paint the driver marked `name` reached the screen."""
        key = "painted " + name
        self.run_until(lambda: key in program.stamps, timeout, f"no paint of {name}")
        paint, what = program.stamps[key]
        window, x, y, w, h = (int(v) for v in what.split(" ")[2:])
        self.run_until(lambda: self.first_damage(window, (x, y, w, h), paint) is not None, 10,
                       f"no damage after the paint of {name}")
        return self.first_damage(window, (x, y, w, h), paint)


def workdir(root, name):
    path = os.path.join(root, name)
    os.makedirs(path, exist_ok=True)
    return path


def measured(args):
    """The programs of the start-up and idle figures: the program (and an earlier build of it) and the reference."""
    programs = {"n7v": [args.program]}
    if args.before:
        programs["before"] = [args.before]
    programs["reference"] = [args.reference]
    return programs


def startup(desktop, args, root):
    desktop.pinging = False
    programs = measured(args)
    times = {name: [] for name in programs}
    cpu = {name: [] for name in programs}
    first_times = {}
    folders = {name: workdir(root, "startup-" + name) for name in programs}
    for name, command in programs.items():  # the first start makes the data tree, as on a fresh installation
        mapped = len(desktop.maps)
        first = desktop.start(command, folders[name])
        desktop.run_until(lambda: len(desktop.maps) > mapped, 30, f"{name} mapped no window")
        first_times[name] = desktop.maps[mapped][0] - first.started
        desktop.forget(first)
        desktop.pump(0.2)
    for _ in range(args.runs * 5):
        for name, command in programs.items():
            mapped = len(desktop.maps)
            program = desktop.start(command, folders[name])
            desktop.run_until(lambda: len(desktop.maps) > mapped, 30, f"{name} mapped no window")
            times[name].append(desktop.maps[mapped][0] - program.started)
            cpu[name].append(program.kill_for_cpu())
            desktop.forget(program)
            desktop.pump(0.2)
    median = {name: statistics.median(t) for name, t in times.items()}
    median_cpu = {name: statistics.median(c) for name, c in cpu.items()}
    print(f"start to first window mapped ({args.runs * 5} starts each, median / min / max), {load()}")
    for name, t in times.items():
        print(f"  {name:10} {median[name] * 1000:7.0f} / {min(t) * 1000:.0f} / {max(t) * 1000:.0f} ms  "
              f"{median[name] / median['reference']:.2f}x the reference;  CPU until then "
              f"{median_cpu[name] * 1000:.0f} ms, {median_cpu[name] / median_cpu['reference']:.2f}x")
    print("  the first start in an empty folder (the program writes its data tree):")
    for name, t in first_times.items():
        print(f"  {name:10} {t * 1000:7.0f} ms  {t / first_times['reference']:.2f}x the reference")


def idle(desktop, args, root):
    desktop.pinging = False
    print(f"idle, {args.idle_seconds:.0f} s after the intro, {load()}")
    # Beside the plain window, the same window waking at the ticker's rate: the
    # floor under the title's figure that any Qt ticker of that rate stands on.
    commands = dict(measured(args), ticking=[args.reference, "--ticking"])
    programs = {name: desktop.start(command, workdir(root, "idle-" + name)) for name, command in commands.items()}
    desktop.run_until(lambda: all(p.window for p in programs.values()), 30, "no window mapped")
    desktop.pump(5)  # the title's intro ends after 2.5 s
    before = {name: (cpu_seconds(p.pid), switches(p.pid)) for name, p in programs.items()}
    began = time.monotonic()
    desktop.pump(args.idle_seconds)
    elapsed = time.monotonic() - began
    for name, program in programs.items():
        cpu = cpu_seconds(program.pid) - before[name][0]
        after = switches(program.pid)
        woken = sum(after[task] - count for task, count in before[name][1].items() if task in after)
        print(f"  {name:10} {cpu * 1000:8.1f} ms CPU  {cpu / elapsed * 100:.3f} % of a core  "
              f"{woken / elapsed:.1f} context switches/s (threads alive throughout)")
    print(f"  ({load()} at the end)")
    for program in programs.values():
        desktop.forget(program)


def spread(values, unit="s"):
    if not values:
        return "-"
    if len(values) == 1:
        return f"{values[0]:.3f} {unit}"
    return f"{min(values):.3f} / {statistics.median(values):.3f} / {max(values):.3f} {unit}"


def game_run(desktop, args, root, games, run, name, command, f):
    """One run of the game scenario for one build; its figures are appended to `f`."""
    folder = workdir(root, f"game-{games}-{run}-{name}")
    subprocess.run([args.benchtree, str(games), folder], check=True)
    reference = desktop.start([args.reference], workdir(root, "reference"))
    program = desktop.start(command, folder, {"LD_PRELOAD": args.driver, "N7V_DRIVE": "rankedgame",
                                              "N7V_DRIVE_TIMES": "1"})
    desktop.run_until(lambda: program.window is not None and reference.window is not None, 30, "no window")
    desktop.run_until(lambda: "click game window" in program.stamps, 30, "the game window was not opened")
    click = program.stamps["click game window"][0]
    desktop.reset_waits()
    shown = desktop.painted(program, "gamewindow")
    desktop.pump(0.3)
    waits = desktop.longest_waits()
    f["open_freeze"].append(waits[program])
    f["open_shown"].append(shown - click)
    f["reference_freeze"].append(waits[reference])
    if args.opening_only:
        desktop.forget(program)
        desktop.forget(reference)
        shutil.rmtree(folder)
        return

    desktop.run_until(lambda: "last key" in program.stamps, 120, "the game did not end")
    lastkey = program.stamps["last key"][0]
    desktop.reset_waits()
    f["result"].append(desktop.painted(program, "result") - lastkey)
    f["graph"].append(desktop.painted(program, "graph") - lastkey)
    f["result_freeze"].append(desktop.longest_waits()[program])

    desktop.run_until(lambda: "click history" in program.stamps, 120, "the history was not opened")
    click = program.stamps["click history"][0]
    desktop.reset_waits()
    f["history"].append(desktop.painted(program, "historyrows") - click)
    f["history_freeze"].append(desktop.longest_waits()[program])

    desktop.run_until(lambda: program.said("all closed"), 120, "the windows were not closed")
    desktop.pump(1)
    closed, peak = memory_mb(program.pid)
    f["closed_mb"].append(closed)
    f["peak_mb"].append(peak)
    f["reference_mb"].append(memory_mb(reference.pid)[0])
    desktop.forget(program)
    desktop.forget(reference)
    shutil.rmtree(folder)


def game(desktop, args, root, games):
    desktop.pinging = True
    programs = {name: command for name, command in measured(args).items() if name != "reference"}
    figures = {name: {k: [] for k in ("open_freeze", "open_shown", "result", "graph", "result_freeze", "history",
                                      "history_freeze", "closed_mb", "peak_mb", "reference_freeze", "reference_mb")}
               for name in programs}
    for run in range(args.runs):  # the builds in turn, so that each run of one has the load of the other's
        for name, command in programs.items():
            game_run(desktop, args, root, games, run, name, command, figures[name])
    print(f"{games:,} games, {args.runs} runs (min / median / max), {load()}")
    for name, f in figures.items():
        if len(figures) > 1:
            print(f" {name}:")
        print(f"  opening the game window: longest freeze {spread(f['open_freeze'])}; shown {spread(f['open_shown'])}")
        if args.opening_only:
            print(f"  reference: longest freeze while the game window opened {spread(f['reference_freeze'])}")
            continue
        print(f"  last key to the result screen on screen {spread(f['result'])}; its graph {spread(f['graph'])}; "
              f"longest freeze {spread(f['result_freeze'])}")
        print(f"  history: click to its rows on screen {spread(f['history'])}; "
              f"longest freeze {spread(f['history_freeze'])}")
        print(f"  memory, every window closed {spread(f['closed_mb'], 'MB')}; highest {spread(f['peak_mb'], 'MB')}")
        print(f"  reference: longest freeze while the game window opened {spread(f['reference_freeze'])}; "
              f"memory {spread(f['reference_mb'], 'MB')}")


def ending(desktop, args, root):
    desktop.pinging = True
    shown, freezes, reference_freezes = [], [], []
    for run in range(args.runs):
        folder = workdir(root, f"ending-{run}")
        subprocess.run([args.benchtree, "1000", folder], check=True)
        reference = desktop.start([args.reference], workdir(root, "reference"))
        program = desktop.start([args.program], folder, {"LD_PRELOAD": args.driver, "N7V_DRIVE": "ending",
                                                         "N7V_DRIVE_TIMES": "1"})
        desktop.run_until(lambda: "click ending" in program.stamps, 60, "the ending was not opened")
        click = program.stamps["click ending"][0]
        desktop.reset_waits()
        shown.append(desktop.painted(program, "ending") - click)
        desktop.pump(1)
        waits = desktop.longest_waits()
        freezes.append(waits[program])
        reference_freezes.append(waits[reference])
        desktop.forget(program)
        desktop.forget(reference)
        shutil.rmtree(folder)
    print(f"the ending, {args.runs} runs (min / median / max), {load()}")
    print(f"  click to its first paint on screen {spread(shown)}; longest freeze to a second after it {spread(freezes)}")
    print(f"  reference: longest freeze meanwhile {spread(reference_freezes)}")


def plant_thousands_of_rows(folder):
    """An 8 MiB history of one row over and over and a journal of 30,000 appends of that row after its
    empty first line, under the journal's size limit: each append fits what the history holds there."""
    tango = os.path.join(folder, "data/tango")
    row = b"row\r\n"
    with open(os.path.join(tango, "allrireki.dat"), "wb") as f:
        f.write(b"\r\n" + row * (8 * 1024 * 1024 // len(row)))
    entry = b"append\tallrireki.dat\t2\t" + base64.b64encode(row) + b"\n"
    with open(os.path.join(tango, "records.journal"), "wb") as f:
        f.write(b"n7v record journal 2\n" + entry * 30000 + b"end\t30000\n")


def checked_journal(entries, count):
    written = b"n7v record journal 3\n" + entries
    return written + b"end\t%d\t" % count + hashlib.sha256(written).hexdigest().encode() + b"\n"


def plant_damaged_tail(folder):
    entry = b"shift\tdakenkeyrank/dakenkey\t1\t1000\tdakenkeyrank%20dakenkey%201.dat.writing\n"
    with open(os.path.join(folder, "data/tango/records.tail"), "wb") as f:
        f.write(checked_journal(entry, 1).replace(b"\t1\t1000\t", b"\t1\t100\t"))


def plant_sparse(name, size):
    def plant(folder):
        path = os.path.join(folder, name)
        with open(path, "wb"):
            pass
        os.truncate(path, size)
    return plant


def plant_slow_renumbering(folder):
    """The copies of the thousand games left to move one rank down (moved at the start, 100 ms a move),
    in the journal format before the checksum, which both builds carry out."""
    tango = os.path.join(folder, "data/tango")
    with open(os.path.join(tango, "dakenkeyrank dakenkey 1.dat.writing"), "wb") as f:
        f.write(b"\r\n")
    with open(os.path.join(tango, "records.tail"), "wb") as f:
        f.write(b"n7v record journal 2\nshift\tdakenkeyrank/dakenkey\t1\t1000\t"
                b"dakenkeyrank%20dakenkey%201.dat.writing\nend\t1\n")


def plant_linked_rank_folder(folder):
    """dakenkeyrank/ a link to a folder outside holding three copies, and a journal renumbering
    copies 1 to 30 there with its new first copy in place; the folder outside is watched."""
    tango = os.path.join(folder, "data/tango")
    outside = folder + ".outside"
    os.makedirs(outside)
    for rank in range(1, 4):
        with open(os.path.join(outside, f"dakenkey {rank}.dat"), "wb") as f:
            f.write(b"a copy outside %d\r\n" % rank)
    shutil.rmtree(os.path.join(tango, "dakenkeyrank"))
    os.symlink(outside, os.path.join(tango, "dakenkeyrank"))
    with open(os.path.join(tango, "dakenkeyrank dakenkey 1.dat.writing"), "wb") as f:
        f.write(b"the new game's\r\n")
    entry = b"shift\tdakenkeyrank/dakenkey\t1\t30\tdakenkeyrank%20dakenkey%201.dat.writing\n"
    with open(os.path.join(tango, "records.journal"), "wb") as f:
        f.write(checked_journal(entry, 1))
    return outside


def plant_linked_temporary(folder):
    """A journal whose new score.dat is a link to a file outside (a copy of score.dat)."""
    tango = os.path.join(folder, "data/tango")
    outside = folder + ".outside"
    os.makedirs(outside)
    shutil.copy(os.path.join(tango, "score.dat"), outside)
    os.symlink(os.path.join(outside, "score.dat"), os.path.join(tango, "score.dat.writing"))
    with open(os.path.join(tango, "records.journal"), "wb") as f:
        f.write(checked_journal(b"rewrite\tscore.dat.writing\tscore.dat\n", 1))
    return outside


def plant_link(name, target):
    def plant(folder):
        path = os.path.join(folder, name)
        os.remove(path)
        os.symlink(target, path)
    return plant


HOSTILE = [
    ("a journal of 30,000 history rows", plant_thousands_of_rows, {}),
    ("a damaged tail", plant_damaged_tail, {}),
    ("score.dat: 256 MB of zero bytes", plant_sparse("data/tango/score.dat", 256 << 20), {}),
    ("score.dat: 1 GiB of zero bytes", plant_sparse("data/tango/score.dat", 1 << 30), {}),
    ("romakana.ini: 1 GiB of zero bytes", plant_sparse("data/setting/romakana.ini", 1 << 30), {}),
    ("copies to renumber, 100 ms a move", plant_slow_renumbering, {"N7V_DRIVE_SLOW_RENAMES": "100"}),
    ("dakenkeyrank linked outside, a journal renumbering its copies", plant_linked_rank_folder, {}),
    ("a journal renaming a linked temporary onto score.dat", plant_linked_temporary, {}),
    ("allkeiken.ini linked to /proc/self/pagemap", plant_link("data/tango/allkeiken.ini", "/proc/self/pagemap"), {}),
    ("statusnumber.dat a dangling link", plant_link("data/tango/statusnumber.dat", "statusnumber.dat.gone"), {}),
    ("allkeiken.ini: 8,388,607 zero bytes", plant_sparse("data/tango/allkeiken.ini", (8 << 20) - 1), {}),
    ("allkeiken.ini: 1,048,575 zero bytes", plant_sparse("data/tango/allkeiken.ini", (1 << 20) - 1), {}),
    ("romakana.ini: 8,388,607 zero bytes", plant_sparse("data/setting/romakana.ini", (8 << 20) - 1), {}),
    ("keyhairetu.ini: 8,388,607 zero bytes", plant_sparse("data/setting/keyhairetu.ini", (8 << 20) - 1), {}),
]
# A program whose resident memory passes this is ended at once: a reader that takes the
# machine's memory would take the other programs' with it.
MEMORY_LIMIT_MB = 4096


def digest(path):
    """The names and bytes of the files below `path`, as one hash."""
    h = hashlib.sha256()
    for folder, _, files in sorted(os.walk(path)):
        for name in sorted(files):
            with open(os.path.join(folder, name), "rb") as f:
                h.update(os.path.relpath(os.path.join(folder, name), path).encode() + b"\0" + f.read())
    return h.hexdigest()


def links(folder):
    return {name for name in os.listdir(folder) if os.path.islink(os.path.join(folder, name))}


def over_memory(program):
    """Whether the program holds more memory than MEMORY_LIMIT_MB."""
    try:
        return memory_mb(program.pid)[0] > MEMORY_LIMIT_MB
    except (FileNotFoundError, KeyError):  # ending: its memory is gone
        return False


def hostile_run(desktop, args, root, plant, environment, command):
    """One build on one hostile folder: what it shows and how long each step takes."""
    folder = workdir(root, "hostile")
    tango = os.path.join(folder, "data/tango")
    subprocess.run([args.benchtree, "1000", folder], check=True, stdout=subprocess.DEVNULL)
    outside = plant(folder)  # a folder outside the play folder that the plant links to, if any
    outside_before = digest(outside) if outside else None
    links_before = links(tango)
    program = desktop.start([command], folder, dict(environment, LD_PRELOAD=args.driver, N7V_DRIVE="ranking",
                                                    N7V_DRIVE_TIMES="1"))
    watched = lambda done: desktop.run_until(lambda: done() or over_memory(program), 60) and done()
    figures = {}
    desktop.run_until(lambda: program.window is not None, 30, "no window mapped")
    mapped_mb = memory_mb(program.pid)[0]
    opened = watched(lambda: "click ranking" in program.stamps)
    figures["start_freeze"] = desktop.longest_waits()[program]
    figures["start_cpu"] = cpu_seconds(program.pid)
    message = lambda: any(line.startswith("ranking message") for _, line in program.lines)
    shown = False
    if opened:
        click = program.stamps["click ranking"][0]
        desktop.reset_waits()
        shown = watched(message)
    figures["message"] = next((line[len("ranking message: "):] for _, line in program.lines
                               if line.startswith("ranking message")),
                              "(none after 60 s)" if opened else "(the ranking did not open in 60 s)")
    figures["shown"] = next(when for when, line in program.lines if line.startswith("ranking message")) - click \
        if shown else None
    figures["freeze"] = desktop.longest_waits()[program]
    figures["cpu"] = cpu_seconds(program.pid)
    figures["rss"], figures["peak"] = memory_mb(program.pid)
    figures["growth"] = figures["peak"] - mapped_mb
    figures["end"] = None
    if figures["rss"] > MEMORY_LIMIT_MB:
        figures["message"] += f" (ended past {MEMORY_LIMIT_MB:,} MB, {time.monotonic() - program.started:.0f} s " \
                              "after its start)"
    else:
        asked = time.monotonic()
        program.process.send_signal(signal.SIGTERM)
        if watched(lambda: program.process.poll() is not None):
            figures["end"] = time.monotonic() - asked
    if program.process.poll() is None:
        program.process.kill()  # past the limit, or not ended after 60 s: no SIGTERM's grace for it
    desktop.forget(program)
    figures["outside changed"] = None if outside is None else digest(outside) != outside_before
    figures["new links"] = sorted(links(tango) - links_before)
    figures["left"] = leftovers(tango)
    shutil.rmtree(folder)
    if outside:
        shutil.rmtree(outside)
    return figures


def in_turn(args, run):
    """Each build's figures of --runs runs of `run(program)`, the builds in turn, so that each meets the
    load of the other's."""
    builds = {"n7v": args.program}
    if args.before:
        builds["before"] = args.before
    figures = {build: [] for build in builds}
    for _ in range(args.runs):
        for build, command in builds.items():
            figures[build].append(run(command))
    return figures


def chosen(cases, args):
    """The cases whose names hold one of --only's words (all without it)."""
    return [case for case in cases if not args.only or any(word in case[0] for word in args.only)]


def seconds_spread(values, limit=60):
    """min / median / max of the values known; how many passed the harness's wait."""
    known = [value for value in values if value is not None]
    over = len(values) - len(known)
    return spread(known) + (f" ({over} over {limit} s)" if over else "") if known else f"over {limit} s"


def hostile(desktop, args, root):
    desktop.pinging = True
    print(f"hostile data folders, the ranking opened then SIGTERM, {args.runs} runs each (min / median / max), "
          f"{load()}")
    for name, plant, environment in chosen(HOSTILE, args):
        print(f" {name}:")
        figures = in_turn(args, lambda command: hostile_run(desktop, args, root, plant, environment, command))
        for build, runs in figures.items():
            each = lambda key: [f[key] for f in runs]
            print(f"  {build:7} start: longest freeze {spread(each('start_freeze'))}, CPU {spread(each('start_cpu'))}")
            print(f"  {'':7} click to the ranking's message {seconds_spread(each('shown'))}, longest freeze "
                  f"{spread(each('freeze'))}, CPU {spread(each('cpu'))}, peak {spread(each('peak'), 'MB')} "
                  f"({spread(each('growth'), 'MB')} over the window's map); SIGTERM to its end "
                  f"{seconds_spread(each('end'))}")
            if runs[0]["outside changed"] is not None:
                changed = ", ".join("yes" if c else "no" for c in each("outside changed"))
                print(f"  {'':7} files outside changed: {changed}")
            if any(each("left")):
                print(f"  {'':7} left in data/tango: {'; '.join(map(left_text, each('left')))}")
            if any(each("new links")):
                print(f"  {'':7} links new in data/tango: {'; '.join(', '.join(l) or '-' for l in each('new links'))}")
            for message in sorted(set(each("message"))):
                print(f"  {'':7} message: {message or '(none)'}")
        sys.stdout.flush()


def plant_missing_copies(folder):
    """Every per-rank copy of the custom-word mode gone: the save writes a stand-in for each."""
    for rank_folder in ("dakenkeyrank", "seimituhitkanbyourank"):
        path = os.path.join(folder, "data/jisaku", rank_folder)
        shutil.rmtree(path)
        os.mkdir(path)


def at_line(line):
    """SIGTERM once the play driver reports `line`."""
    return f"at '{line}'", lambda program, mode: program.said(line)


def first_standin_written(program, mode):
    return any(any(True for _ in os.scandir(os.path.join(mode, rank_folder)))
               for rank_folder in ("dakenkeyrank", "seimituhitkanbyourank"))


# The program ended while its save has work in hand, each in a custom-word mode of
# that many games slower than any run: (name, games, plant, drive, environment,
# (when SIGTERM is sent, the condition)).
WAITING = [
    ("a second game waiting on a renumbering of 3,000 games, 20 ms a move", 3000, None, "twocustomgames",
     {"N7V_DRIVE_SLOW_RENAMES": "20"}, at_line("second game saving")),
    ("a game taking rank 1 over 20,000 games whose copies are missing", 20000, plant_missing_copies, "customgame",
     {}, at_line("result screen")),
    ("a game taking rank 1 over 20,000 games whose copies are missing", 20000, plant_missing_copies, "customgame",
     {}, ("once its first stand-in is on the disk", first_standin_written)),
]
LEFTOVERS = ("records.*", "*.writing", "*.next")


def games_saved(folder):
    """The count of games on the first line of the mode's totals."""
    with open(os.path.join(folder, "allkeiken.ini"), "rb") as f:
        return int(f.readline())


def leftovers(folder):
    return sorted(name for pattern in LEFTOVERS for name in glob.glob(pattern, root_dir=folder))


def left_text(names):
    """The journals left by name, the temporaries counted."""
    journals = [name for name in names if name.startswith("records.")]
    temporaries = len(names) - len(journals)
    return " ".join(journals + ([f"{temporaries} temporaries"] if temporaries else [])) or "nothing"


def waitingsave_run(desktop, args, root, case, command):
    """One build: the game(s) played, SIGTERM when the case says, then a next start of the same build
    until what the end left is carried out."""
    _, games, plant, drive, environment, (_, at) = case
    folder = workdir(root, "waitingsave")
    jisaku = os.path.join(folder, "data/jisaku")
    subprocess.run([args.benchtree, "1000", folder, str(games)], check=True, stdout=subprocess.DEVNULL)
    if plant:
        plant(folder)
    program = desktop.start([command], folder, dict(environment, LD_PRELOAD=args.driver, N7V_DRIVE=drive))
    desktop.run_until(lambda: at(program, jisaku), 300, f"no {case[5][0]}")
    asked = time.monotonic()
    program.process.send_signal(signal.SIGTERM)
    ended = desktop.run_until(lambda: program.process.poll() is not None, 120)
    figures = {"end": time.monotonic() - asked if ended else None,
               "sent": asked - next(when for when, line in program.lines if line == "start")}
    desktop.forget(program)
    figures["left"] = leftovers(jisaku)
    figures["games"] = games_saved(jisaku)
    # The next start: its sweeper carries out what the end left while the ranking opens.
    again = desktop.start([command], folder, {"LD_PRELOAD": args.driver, "N7V_DRIVE": "ranking"})
    desktop.run_until(lambda: any(line.startswith("ranking message") for _, line in again.lines), 60,
                      "the next start's ranking did not open")
    desktop.run_until(lambda: not leftovers(jisaku), 120)
    desktop.pump(0.5)
    desktop.forget(again)
    figures["left after"] = leftovers(jisaku)
    figures["games after"] = games_saved(jisaku)
    shutil.rmtree(folder)
    return figures


def waitingsave(desktop, args, root):
    desktop.pinging = True  # the pings also wake the watch as a program ends
    print(f"the program ended while a save has work in hand, then started again, {args.runs} runs each "
          f"(min / median / max), {load()}")
    for case in chosen(WAITING, args):
        print(f" {case[0]}, SIGTERM {case[5][0]}:")
        figures = in_turn(args, lambda command: waitingsave_run(desktop, args, root, case, command))
        for build, runs in figures.items():
            each = lambda key: [f[key] for f in runs]
            print(f"  {build:7} Start clicked to SIGTERM {spread(each('sent'))}")
            print(f"  {'':7} SIGTERM to its end {seconds_spread(each('end'), 120)}; games saved "
                  f"{', '.join(map(str, each('games')))} (of {case[1]:,}), left "
                  f"{'; '.join(map(left_text, each('left')))}")
            print(f"  {'':7} after the next start: games saved {', '.join(map(str, each('games after')))}, left "
                  f"{'; '.join(map(left_text, each('left after')))}")
        sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scenarios", nargs="*", metavar="SCENARIO",
                        help="startup, idle, game, opening, ending, hostile, waitingsave")
    parser.add_argument("--build", default="build")
    parser.add_argument("--program", help="the n7v to measure (default: the build's)")
    parser.add_argument("--before", metavar="PROGRAM", help="an earlier build of n7v: started and idle beside it, its games in turn with it")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=float, default=60)
    parser.add_argument("--games", type=int, nargs="+", default=[1000, 100000])
    parser.add_argument("--only", nargs="+", metavar="WORD",
                        help="only the hostile folders and waiting saves whose names hold one of these words")
    args = parser.parse_args()
    scenarios = {"startup": startup, "idle": idle, "game": game, "opening": game, "ending": ending, "hostile": hostile,
                 "waitingsave": waitingsave}
    args.scenarios = args.scenarios or list(scenarios)
    if unknown := set(args.scenarios) - set(scenarios):
        parser.error(f"no scenario {', '.join(unknown)}")
    args.program = os.path.abspath(args.program or os.path.join(args.build, "src/app/n7v"))
    args.reference = os.path.abspath(os.path.join(args.build, "bench/n7v_startup_reference"))
    args.benchtree = os.path.abspath(os.path.join(args.build, "bench/n7v_benchtree"))
    args.driver = os.path.abspath(os.path.join(args.build, "tests/libn7v_playdriver.so"))
    for path in (args.program, args.reference, args.benchtree, args.driver):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: build the project first")
    for tool in ("Xvfb", "openbox"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing: bash scripts/install-deps.sh")
    os.environ.pop("QT_QPA_PLATFORM", None)
    desktop = Desktop()
    try:
        with tempfile.TemporaryDirectory() as root:
            for scenario in args.scenarios:
                if scenarios[scenario] is game:
                    args.opening_only = scenario == "opening"
                    for games in args.games:
                        game(desktop, args, root, games)
                else:
                    scenarios[scenario](desktop, args, root)
                sys.stdout.flush()
    finally:
        for program in list(desktop.programs):
            desktop.forget(program)
        desktop.close()


if __name__ == "__main__":
    main()
