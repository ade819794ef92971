#!/usr/bin/env python3
"""A soak of the real program (the sanitizer build) on its own X server with a window
manager (openbox when installed): random clicks and keys to every window it shows, draws
committed through the entry screens, and kills (SIGKILL) and ends by signal (SIGTERM,
SIGHUP, SIGINT) at random, each followed by a new start. The program reports each draw it
commits and each one whose save it confirmed (DUZOR_SAVE_REPORT, on standard error).

Afterwards the data file must parse and hold every draw reported saved (or one committed
to that place after it), no sanitizer report, crash or hang may have occurred, and after a
last start nothing but the data file may be left in its folder. Prints the figures.

Usage: soak.py PATH-TO-duzor-analyzer [--seconds N | --long] [--seed N]
(about a minute by default; --long runs 30 minutes). Without Xvfb or xdotool it says
SKIPPED and succeeds."""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MAIN = "Zentrova 'Duzor 6/33' Analyzer"
ENTRY_DATE = "Enter New or Change Old Data - Select Date"
ENTRY = "Enter New Data"
MESSAGE = "Duzor 6/33 Analyzer"
CLIENT_HEIGHT = 440
# The centre of each screen's Exit button, by title (client coordinates).
EXITS = {
    "Frequency Analyzer": (579, 415),
    "Regression Analyzer": (527, 415),
    "Conjunction Analyzer": (579, 415),
    "'OVERDUE' Chart": (319, 415),
    "Frequency Chart - Select Date": (473, 400),
    "Patterns": (319, 415),
    ENTRY_DATE: (473, 400),
    "Archives - Trend Graph Select Date": (473, 400),
    "Skipping Habit Table": (527, 415),
    "Random Numbers Generator": (524, 411),
    "Frequency Chart": (533, 416),
    "Trend Graph": (527, 415),
    ENTRY: (492, 396),
}
SECOND_LEVEL = {"Frequency Chart", "Trend Graph", ENTRY}
# The main window's ten launcher buttons: the centre of each, and the screen it opens.
LAUNCHERS = [((124, 277), "Frequency Analyzer"), ((144, 312), "Regression Analyzer"),
             ((164, 347), "Conjunction Analyzer"), ((184, 382), "'OVERDUE' Chart"),
             ((204, 417), "Frequency Chart - Select Date"), ((513, 277), "Patterns"),
             ((453, 382), ENTRY_DATE), ((473, 347), "Archives - Trend Graph Select Date"),
             ((493, 312), "Skipping Habit Table"), ((433, 417), "Random Numbers Generator")]
DATE_SCREENS = {"Frequency Chart - Select Date", ENTRY_DATE, "Archives - Trend Graph Select Date"}
KEYS = ["1", "2", "3", "5", "7", "9", "0", "Return", "Escape", "BackSpace", "Tab", "space",
        "Left", "Right", "Up", "Down", "F1", "alt", "alt+h", "ISO_Left_Tab"]
LINE = re.compile(r"duzor-analyzer: (commit|saved) draw (\d+) \S+ ([\d,]+|-)$")


class Failure(Exception):
    pass


class Soak:
    def __init__(self, program, seconds, seed, work):
        self.program = program
        self.seconds = seconds
        self.random = random.Random(seed)
        self.seed = seed
        self.work = work
        self.home = os.path.join(work, "home")
        self.data_dir = os.path.join(self.home, "data", "duzor-analyzer")
        self.data = os.path.join(self.data_dir, "draws.csv")
        self.sanitizer_logs = os.path.join(work, "sanitizer")
        # The suppressions of every sanitizer run, and those of a real X server.
        here = os.path.dirname(os.path.abspath(__file__))
        self.suppressions = os.path.join(work, "lsan.supp")
        with open(self.suppressions, "w") as combined:
            for part in (os.path.join(here, "..", "lsan.supp"), os.path.join(here, "lsan.supp")):
                with open(part) as rules:
                    combined.write(rules.read() + "\n")
        self.process = None
        self.log = None
        self.log_name = None
        self.runs = 0
        self.figures = {"clicks": 0, "keys": 0, "commits": 0, "saved": 0, "kills": 0,
                        "signals": 0, "exits": 0, "starts": 0, "leftovers": 0}
        self.windows_seen = set()
        self.history = []  # the draws the running program holds, as tuples by index
        self.lines_read = 0
        # By draw index: the value last reported saved, and the values committed since.
        self.confirmed = {}
        self.committed_since = {}
        self.x_processes = []
        self.trail = []  # the last actions, told when the soak fails

    # --- the X server, the program, xdotool -------------------------------------------
    def start_x(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.x_processes.append(xvfb)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            return False
        os.environ["DISPLAY"] = ":" + number
        if shutil.which("openbox"):
            openbox = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            self.x_processes.append(openbox)
            # Up once it announces itself on the root window: a fixed pause can run out on
            # a loaded machine, and the first windows would come up unmanaged.
            deadline = time.time() + 20
            while not self.window_manager_announced() and openbox.poll() is None:
                if time.time() > deadline:
                    print("NOTE: openbox did not announce itself; soaking without it")
                    break
                time.sleep(0.05)
        return True

    def window_manager_announced(self):
        try:
            done = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                  capture_output=True, text=True, timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            return False
        return "window id" in done.stdout

    def stop_x(self):
        for process in reversed(self.x_processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()

    def environment(self):
        env = dict(os.environ)
        for name in ("data", "config", "cache"):
            os.makedirs(os.path.join(self.home, name), exist_ok=True)
        # A user who has read the first start's word on the built-in history.
        settings = os.path.join(self.home, "config", "duzor-analyzer")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "duzor-analyzer.conf"), "w") as conf:
            conf.write("[start]\nhistoryEndNoticeDismissed=true\n")
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update({
            "HOME": self.home, "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"), "XDG_RUNTIME_DIR": runtime,
            "XDG_STATE_HOME": os.path.join(self.home, "state"),
            "QT_QPA_PLATFORM": "xcb", "DUZOR_SAVE_REPORT": "1",
            "ASAN_OPTIONS": "halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:log_path="
                            + os.path.join(self.sanitizer_logs, "asan"),
            "UBSAN_OPTIONS": "halt_on_error=1:print_stacktrace=1:log_path="
                             + os.path.join(self.sanitizer_logs, "ubsan"),
            "LSAN_OPTIONS": "suppressions=" + self.suppressions + ":print_suppressions=0",
        })
        return env

    def start_program(self):
        self.runs += 1
        self.log_name = os.path.join(self.work, "run-%d.log" % self.runs)
        self.log = open(self.log_name, "w")
        self.lines_read = 0
        self.history = read_history(self.data)
        self.process = subprocess.Popen([self.program], env=self.environment(),
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.figures["starts"] += 1
        if self.wait_for(MAIN, 60) is None:
            self.check_ended("the main window did not appear")
            raise Failure("run %d: the main window did not appear" % self.runs)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def check_ended(self, how):
        """The program has ended (or is ending) by itself: it must have exited with 0."""
        try:
            code = self.process.wait(60)
        except subprocess.TimeoutExpired:
            raise Failure("run %d: %s, and it does not end" % (self.runs, how))
        self.read_reports()
        self.log.close()
        self.process = None
        if code != 0:
            raise Failure("run %d ended with %s (%s); see %s" % (
                self.runs, describe(code), how, self.log_name))

    def end_by(self, number):
        self.process.send_signal(number)
        if number == signal.SIGKILL:
            self.process.wait(60)
            self.read_reports()
            self.log.close()
            self.process = None
            self.figures["kills"] += 1
        else:
            self.figures["signals"] += 1
            self.check_ended("after %s" % signal.Signals(number).name)

    def xdotool(self, *arguments):
        try:
            done = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                                  timeout=5)
        except subprocess.TimeoutExpired:
            return ""
        return done.stdout

    def windows(self):
        """The visible windows of the program: (id, title) pairs."""
        if not self.running():
            return []
        found = []
        for window in self.xdotool("search", "--onlyvisible", "--pid",
                                   str(self.process.pid), ".").split():
            title = self.xdotool("getwindowname", window).strip()
            if title:
                found.append((window, title))
                self.windows_seen.add(title)
        return found

    def wait_for(self, title, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline and self.running():
            for window, name in self.windows():
                if name == title:
                    return window
            time.sleep(0.1)
        return None

    def gone(self, title, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if all(name != title for _, name in self.windows()):
                return True
            time.sleep(0.1)
        return False

    def size_of(self, window):
        match = re.search(r"Geometry: (\d+)x(\d+)", self.xdotool("getwindowgeometry", window))
        return (int(match.group(1)), int(match.group(2))) if match else None

    def click(self, window, x, y, button="1"):
        """Clicks client point (x, y) of a screen window (under its menu bar)."""
        size = self.size_of(window)
        if size is None:
            return
        self.xdotool("mousemove", "--window", window, str(x),
                     str(y + size[1] - CLIENT_HEIGHT), "click", button)
        self.figures["clicks"] += 1

    def press(self, window, key):
        self.xdotool("windowfocus", window)
        self.xdotool("key", "--clearmodifiers", key)
        self.figures["keys"] += 1

    # --- what the program reports ----------------------------------------------------
    def read_reports(self):
        if self.log_name is None:
            return
        with open(self.log_name, errors="replace") as log:
            text = log.read()
        # Whole lines only: a line read while the program writes it is read again, whole,
        # the next time (a part of it can match, with fewer numbers).
        if self.process is not None and self.process.poll() is None:
            text = text[:text.rfind("\n") + 1]
        lines = text.splitlines()
        for line in lines[self.lines_read:]:
            match = LINE.search(line)
            if not match:
                continue
            index = int(match.group(2))
            # None for a draw taken away (an undo of an added draw).
            numbers = None if match.group(3) == "-" else tuple(
                int(n) for n in match.group(3).split(","))
            if match.group(1) == "commit":
                self.figures["commits"] += 1
                self.committed_since.setdefault(index, []).append(numbers)
                while len(self.history) <= index:
                    self.history.append(None)
                self.history[index] = numbers
                while self.history and self.history[-1] is None:
                    self.history.pop()
            else:
                self.figures["saved"] += 1
                self.confirmed[index] = numbers
                since = self.committed_since.get(index, [])
                last = max(i for i, value in enumerate(since) if value == numbers) \
                    if numbers in since else -1
                self.committed_since[index] = since[last + 1:]
        self.lines_read = len(lines)

    # --- the actions -----------------------------------------------------------------
    def random_click(self):
        shown = self.windows()
        if not shown:
            return
        window, _ = self.random.choice(shown)
        size = self.size_of(window)
        if size is None:
            return
        x, y = self.random.randrange(size[0]), self.random.randrange(size[1])
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click",
                     self.random.choice(["1", "1", "1", "3"]))
        self.figures["clicks"] += 1

    def random_key(self):
        shown = self.windows()
        if shown:
            self.press(self.random.choice(shown)[0], self.random.choice(KEYS))

    def clear_dialogs(self):
        """Closes message boxes, questions, help dialogs and menus."""
        for _ in range(6):
            others = [(w, t) for w, t in self.windows() if t not in EXITS and t != MAIN]
            if not others:
                return True
            for window, title in others:
                self.press(window, "Return" if title == MESSAGE else "Escape")
            time.sleep(0.2)
        return False

    def back_to_entry_date(self):
        """Leaves screens until the entry date screen or the main window is in front."""
        for _ in range(8):
            if not self.clear_dialogs():
                return None
            titles = {t: w for w, t in self.windows()}
            if ENTRY in titles:
                self.click(titles[ENTRY], *EXITS[ENTRY])
            elif ENTRY_DATE in titles:
                return titles[ENTRY_DATE]
            elif MAIN in titles and len(titles) == 1:
                self.click(titles[MAIN], 453, 382)  # "Enter New or Change Old Data"
                return self.wait_for(ENTRY_DATE, 5)
            else:
                screens = [t for t in titles if t in EXITS]
                if not screens:
                    return None
                # A second-level screen first: its date screen lies under it.
                screens.sort(key=lambda t: t not in SECOND_LEVEL)
                self.click(titles[screens[0]], *EXITS[screens[0]])
            time.sleep(0.3)
        return None

    def commit(self):
        """Commits a new draw, or changes one of the last draws, through the screens."""
        dates = self.back_to_entry_date()
        if dates is None:
            return
        self.click(dates, 160, 410)  # "Last Entered Draw"
        back = 0 if self.random.random() < 0.6 else self.random.randrange(1, 8)
        if back == 0:
            self.click(dates, 235, 330)  # "1 Draw Ahead": the next, new draw
        for _ in range(back - 1):
            self.click(dates, 85, 330)  # "1 Draw Back"
        self.click(dates, 473, 340)  # "Enter/Change Data"
        entry = self.wait_for(ENTRY, 5)
        if entry is None:
            return
        self.read_reports()
        chosen = ()
        if back > 0 and self.history:
            index = len(self.history) - back
            chosen = self.history[index] or ()
        for number in chosen:  # deselect what the draw holds
            self.click(entry, *number_point(number))
        for number in self.random.sample(range(1, 34), 6):
            self.click(entry, *number_point(number))
        self.click(entry, 492, 107)  # "Save New Data and Exit"
        if not self.gone(ENTRY, 3):
            self.click(entry, *EXITS[ENTRY])  # the set was not valid: leave it
        self.read_reports()

    def open_screen(self):
        """Opens a screen from the window in front: a launcher of the main window, or the
        second-level screen of a date screen."""
        titles = {t: w for w, t in self.windows()}
        dates = [t for t in titles if t in DATE_SCREENS]
        if dates and not any(t in SECOND_LEVEL for t in titles):
            self.click(titles[dates[0]], 473, 340)
        elif MAIN in titles and len(titles) == 1:
            # A screen not seen yet first, so that every one gets its share.
            unseen = [point for point, title in LAUNCHERS if title not in self.windows_seen]
            self.click(titles[MAIN], *self.random.choice(unseen or [p for p, _ in LAUNCHERS]))

    def exit_program(self):
        for _ in range(8):
            if not self.running():
                break
            self.clear_dialogs()
            titles = {t: w for w, t in self.windows()}
            if MAIN in titles and len(titles) == 1:
                self.click(titles[MAIN], 319, 295)  # "Exit Program"
                break
            screens = sorted((t for t in titles if t in EXITS), key=lambda t: t not in SECOND_LEVEL)
            if not screens:
                break
            self.click(titles[screens[0]], *EXITS[screens[0]])
            time.sleep(0.3)
        deadline = time.time() + 30
        while self.running() and time.time() < deadline:
            self.clear_dialogs()  # a question about a failed save: Retry
            time.sleep(0.2)
        if self.running():
            self.end_by(signal.SIGTERM)
        else:
            self.figures["exits"] += 1
            self.check_ended("after Exit Program")

    def step(self):
        if not self.running():
            if self.process is not None:
                self.check_ended("by itself (a random click on Exit Program)")
                self.figures["exits"] += 1
            self.start_program()
            return
        roll = self.random.random()
        self.trail = (self.trail + ["run %d: %.3f among %s" % (
            self.runs, roll, ", ".join(t for _, t in self.windows()))])[-12:]
        if roll < 0.50:
            self.random_click()
        elif roll < 0.58:
            self.open_screen()
        elif roll < 0.80:
            self.random_key()
        elif roll < 0.92:
            self.commit()
            if self.random.random() < 0.3 and self.running():
                self.end_by(signal.SIGKILL)  # while the save may still be written
        elif roll < 0.96:
            self.end_by(signal.SIGKILL)
        elif roll < 0.99:
            self.end_by(self.random.choice([signal.SIGTERM, signal.SIGHUP, signal.SIGINT]))
        else:
            self.exit_program()
        self.read_reports()

    # --- the whole soak and its checks -----------------------------------------------
    def run(self):
        os.makedirs(self.sanitizer_logs)
        # A data file of the built-in history, so that the draws the screens show are known.
        os.makedirs(self.data_dir)
        exported = subprocess.run([self.program, "--export-history", self.data],
                                  env=self.environment(), capture_output=True, timeout=120)
        if exported.returncode != 0:
            raise Failure("cannot write the first data file: %s" % exported.stderr.decode())
        deadline = time.time() + self.seconds
        while time.time() < deadline:
            self.step()
            self.check_sanitizers()
        if self.running():
            self.exit_program()
        self.final_start()
        self.check_file()
        self.check_sanitizers()
        self.check_folder()

    def final_start(self):
        """Ages what killed saves left (their clear-up waits a minute) and starts once more."""
        if os.path.isdir(self.data_dir):
            for name in os.listdir(self.data_dir):
                if ".duzor-save-" in name:
                    self.figures["leftovers"] += 1
                    path = os.path.join(self.data_dir, name)
                    then = time.time() - 120
                    os.utime(path, (then, then))
        self.start_program()
        self.exit_program()

    def check_file(self):
        if not os.path.exists(self.data):
            if self.confirmed:
                raise Failure("saves were reported but there is no data file")
            return
        exported = subprocess.run([self.program, "--history", self.data, "--export-history", "-"],
                                  env=self.environment(), capture_output=True, timeout=120)
        if exported.returncode != 0:
            raise Failure("the data file does not parse: %s" % exported.stderr.decode())
        draws = read_history(self.data)
        for index, numbers in self.confirmed.items():
            allowed = [numbers] + self.committed_since.get(index, [])
            held = draws[index] if index < len(draws) else None
            if held not in allowed:
                raise Failure("draw %d was reported saved as %s; the file holds %s" % (
                    index, numbers, held))

    def check_sanitizers(self):
        reports = os.listdir(self.sanitizer_logs)
        if reports:
            with open(os.path.join(self.sanitizer_logs, reports[0]), errors="replace") as report:
                raise Failure("sanitizer report %s:\n%s" % (reports[0], report.read()[:4000]))

    def check_folder(self):
        left = sorted(set(os.listdir(self.data_dir)) - {"draws.csv"}) \
            if os.path.isdir(self.data_dir) else []
        if left:
            raise Failure("left beside the data file: %s" % ", ".join(left))

    def print_figures(self, seconds):
        f = self.figures
        print("soak: %.0f s, seed %d: %d events (%d clicks, %d keys), %d commits, %d saves "
              "confirmed, %d starts, %d kills, %d signals, %d exits, %d temporaries of killed "
              "saves cleared, %d windows seen: %s" % (
                  seconds, self.seed, f["clicks"] + f["keys"], f["clicks"], f["keys"],
                  f["commits"], f["saved"], f["starts"], f["kills"], f["signals"], f["exits"],
                  f["leftovers"],
                  len(self.windows_seen), "; ".join(sorted(self.windows_seen))))


def number_point(number):
    return 41 * ((number - 1) // 7) + 100, 39 * ((number - 1) % 7) + 158


def read_history(path):
    """The draws of a data file by index (tuples), empty when there is none."""
    draws = []
    if not os.path.exists(path):
        return draws
    with open(path) as data:
        for line in data.read().splitlines()[1:]:
            fields = line.split(",")
            if len(fields) == 8:
                draws.append(tuple(int(n) for n in fields[2:]))
    return draws


def describe(code):
    return "signal %s" % signal.Signals(-code).name if code < 0 else "exit code %d" % code


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--long", action="store_true", help="run for 30 minutes")
    parser.add_argument("--seed", type=int, default=None)
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print("SKIPPED soak: %s is not installed" % tool)
            return 0
    seconds = 1800 if options.long else options.seconds
    seed = options.seed if options.seed is not None else random.randrange(1 << 30)
    work = tempfile.mkdtemp(prefix="duzor-soak.")
    soak = Soak(os.path.abspath(options.program), seconds, seed, work)
    began = time.time()
    try:
        if not soak.start_x():
            print("SKIPPED soak: Xvfb could not start")
            return 0
        soak.run()
    except Failure as failure:
        soak.print_figures(time.time() - began)
        print("FAILED soak (seed %d, files in %s): %s" % (seed, work, failure), file=sys.stderr)
        print("the last actions:\n  " + "\n  ".join(soak.trail), file=sys.stderr)
        if soak.running():
            soak.process.kill()
        soak.stop_x()
        return 1
    soak.print_figures(time.time() - began)
    soak.stop_x()
    shutil.rmtree(work, ignore_errors=True)
    print("PASSED soak: the file parses and holds every draw reported saved; no sanitizer "
          "report, crash, hang or stray file")
    return 0


if __name__ == "__main__":
    sys.exit(main())
