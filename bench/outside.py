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
            score.dat or romakana.ini, copies left to renumber on a slow disk): the
            ranking opened (click to its message, longest freeze, CPU, peak memory),
            then SIGTERM to the program's end (the earlier build with --before, in turn)

The load average of the machine is printed with each scenario.
"""
import argparse
import base64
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


HOSTILE = [
    ("a journal of 30,000 history rows", plant_thousands_of_rows, {}),
    ("a damaged tail", plant_damaged_tail, {}),
    ("score.dat: 256 MB of zero bytes", plant_sparse("data/tango/score.dat", 256 << 20), {}),
    ("score.dat: 1 GiB of zero bytes", plant_sparse("data/tango/score.dat", 1 << 30), {}),
    ("romakana.ini: 1 GiB of zero bytes", plant_sparse("data/setting/romakana.ini", 1 << 30), {}),
    ("copies to renumber, 100 ms a move", plant_slow_renumbering, {"N7V_DRIVE_SLOW_RENAMES": "100"}),
]


def hostile_run(desktop, args, root, plant, environment, command):
    """One build on one hostile folder: what it shows and how long each step takes."""
    folder = workdir(root, "hostile")
    subprocess.run([args.benchtree, "1000", folder], check=True, stdout=subprocess.DEVNULL)
    plant(folder)
    program = desktop.start([command], folder, dict(environment, LD_PRELOAD=args.driver, N7V_DRIVE="ranking",
                                                    N7V_DRIVE_TIMES="1"))
    figures = {}
    desktop.run_until(lambda: "click ranking" in program.stamps, 60, "the ranking was not opened")
    click = program.stamps["click ranking"][0]
    desktop.reset_waits()
    shown = desktop.run_until(lambda: any(line.startswith("ranking message") for _, line in program.lines), 60)
    figures["message"] = next((line[len("ranking message: "):] for _, line in program.lines
                               if line.startswith("ranking message")), "(none after 60 s)")
    figures["shown"] = next(when for when, line in program.lines if line.startswith("ranking message")) - click \
        if shown else None
    figures["freeze"] = desktop.longest_waits()[program]
    figures["cpu"] = cpu_seconds(program.pid)
    figures["peak"] = memory_mb(program.pid)[1]
    asked = time.monotonic()
    program.process.send_signal(signal.SIGTERM)
    ended = desktop.run_until(lambda: program.process.poll() is not None, 60)
    figures["end"] = time.monotonic() - asked if ended else None
    desktop.forget(program)
    shutil.rmtree(folder)
    return figures


def hostile(desktop, args, root):
    desktop.pinging = True
    builds = {"n7v": args.program}
    if args.before:
        builds["before"] = args.before
    print(f"hostile data folders, the ranking opened then SIGTERM, {load()}")
    seconds = lambda value: "over 60 s" if value is None else f"{value:.2f} s"
    for name, plant, environment in HOSTILE:
        print(f" {name}:")
        for build, command in builds.items():
            f = hostile_run(desktop, args, root, plant, environment, command)
            print(f"  {build:7} click to the ranking's message {seconds(f['shown'])}, longest freeze "
                  f"{f['freeze']:.2f} s, CPU {f['cpu']:.2f} s, peak {f['peak']:.0f} MB; SIGTERM to its end "
                  f"{seconds(f['end'])}; message: {f['message'][:60] or '(none)'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scenarios", nargs="*", metavar="SCENARIO",
                        help="startup, idle, game, opening, ending, hostile")
    parser.add_argument("--build", default="build")
    parser.add_argument("--program", help="the n7v to measure (default: the build's)")
    parser.add_argument("--before", metavar="PROGRAM", help="an earlier build of n7v: started and idle beside it, its games in turn with it")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=float, default=60)
    parser.add_argument("--games", type=int, nargs="+", default=[1000, 100000])
    args = parser.parse_args()
    scenarios = {"startup": startup, "idle": idle, "game": game, "opening": game, "ending": ending, "hostile": hostile}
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
