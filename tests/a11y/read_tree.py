#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, through AT-SPI (pyatspi), and
checks what it is told: every window by its title with its role (the main window a
frame, each screen a dialog), the canvas a panel whose description holds the figures the
screen shows (compared with --export-stats for several screens), every push button named,
and the "Help" menu among the menu bar's items with its items named. Screens are opened
and left through the buttons' accessible actions, as a screen reader user would.

Run inside a session D-Bus with an X display and a window manager (accessible_tree.sh
sets them up). Usage: read_tree.py PROGRAM STATS-DIR
Exit code 0 when every check holds, 1 otherwise, 77 when the accessibility bus cannot
be reached (the caller reports SKIPPED)."""

import csv
import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi is missing (Debian package python3-pyatspi)", file=sys.stderr)
    sys.exit(77)

MAIN_TITLE = "Zentrova 'Duzor 6/33' Analyzer"
WAIT_SECONDS = 20

failures = []


def fail(message):
    failures.append(message)
    print("FAILED: " + message, file=sys.stderr)


def wait_for(what, find):
    """find() polled every 50 ms until it gives something; None after WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            found = find()
        except Exception:  # an object gone while it was read: look again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("no " + what + " within %d seconds" % WAIT_SECONDS)
            return None
        time.sleep(0.05)


def children(node):
    result = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def descendants(node, depth=0):
    for child in children(node):
        yield child
        if depth < 6:
            yield from descendants(child, depth + 1)


def role(node):
    return node.getRoleName()


def program_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def window_named(app, title):
    for window in children(app):
        if window.name == title:
            return window
    return None


def canvas_of(window):
    for child in children(window):
        if role(child) == "panel" and child.name == window.name:
            return child
    return None


def button(window, name):
    for node in descendants(window):
        if role(node) == "push button" and node.name == name:
            return node
    return None


def press(window, name):
    target = button(window, name)
    if target is None:
        fail("%s: no push button '%s'" % (window.name, name))
        return False
    action = target.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def check_window(window, expected_role):
    """The window's role, its canvas and buttons, and its menu bar with Help."""
    title = window.name
    if role(window) != expected_role:
        fail("'%s' has the role %s, not %s" % (title, role(window), expected_role))
    canvas = canvas_of(window)
    if canvas is None:
        fail("'%s' has no panel of its name (roles: %s)" %
             (title, [role(c) for c in children(window)]))
        return ""
    description = canvas.description or ""
    if not description.startswith(title + ":"):
        fail("the description of '%s' does not name it: %r" % (title, description[:80]))
    for node in descendants(window):
        if role(node) == "push button" and not node.name:
            fail("'%s' has a push button without a name" % title)
    bars = [c for c in children(window) if role(c) == "menu bar"]
    if len(bars) != 1:
        fail("'%s' has %d menu bars" % (title, len(bars)))
        return description
    items = [c for c in children(bars[0]) if role(c) == "menu item"]
    if not items or items[-1].name != "Help":
        fail("'%s': the menu bar's last item is not Help: %s" % (title, [i.name for i in items]))
        return description
    for item in items:
        for node in descendants(item):
            if role(node) == "menu item" and not node.name:
                fail("'%s': an item of the menu '%s' has no name" % (title, item.name))
    help_items = [n for n in descendants(items[-1]) if role(n) == "menu item"]
    if not help_items:
        fail("'%s': the Help menu has no items" % title)
    return description


def read_csv(stats, name):
    with open(os.path.join(stats, name), newline="") as file:
        return list(csv.DictReader(file))


def expect_in(title, description, part):
    if part not in description:
        fail("the description of '%s' lacks %r\n  it reads: %s" % (title, part, description))


def counts_in_words(values):
    return ", ".join("%d: %s" % (n, v) for n, v in enumerate(values, start=1))


def figure_checks(stats):
    """What the description of each screen (its opening view) must hold, from the figures
    --export-stats writes."""
    frequency = read_csv(stats, "frequency-analyzer.csv")
    regression = [r for r in read_csv(stats, "regression-analyzer.csv") if r["number"] == "1"]
    overdue = read_csv(stats, "overdue-chart.csv")
    chart = read_csv(stats, "frequency-chart.csv")
    trend = read_csv(stats, "trend-graph.csv")
    patterns = read_csv(stats, "patterns.csv")
    skips = read_csv(stats, "skipping-habit-table.csv")[0]

    def regression_row(row):
        def figure(value, suffix=""):
            return value + suffix if value else "none"
        return ("%s: regression factor %s, correlation %s, correlation squared %s, "
                "frequency %s" % (row["period"], figure(row["regression_factor_x1000"]),
                                  figure(row["correlation"]),
                                  figure(row["correlation_squared_percent"], "%"),
                                  figure(row["frequency_percent"], "%")))

    skip_words = []
    for column, count in list(skips.items())[1:]:
        if int(count) > 0:
            gap = column[len("skip_"):].replace("_or_more", " or more")
            skip_words.append("%s %s: %s %s" % (gap, "draw" if gap == "1" else "draws", count,
                                                "time" if count == "1" else "times"))
    drawn_one = sum(int(row["drawn_1"]) for row in patterns)
    return {
        "Frequency Analyzer":
            ["Times drawn: " + counts_in_words(r["past_2_years"] for r in frequency) + "."],
        "Regression Analyzer": [regression_row(row) for row in regression],
        "'OVERDUE' Chart": ["Ratings: " + counts_in_words(r["rating"] for r in overdue) + "."],
        "Frequency Chart": ["Times drawn: " + counts_in_words(r["count"] for r in chart) + "."],
        "Trend Graph": ["ends at %s;" % trend[-1]["number_1"]],
        "Patterns": ["Drawn %d times" % drawn_one],
        "Skipping Habit Table": ["Skips of " + ", ".join(skip_words) + "."],
    }


# The screens as the main window's buttons open them, and the second-level screen a date
# screen opens with its first button.
SCREENS = [
    ("Frequency Analyses", "Frequency Analyzer", None),
    ("Regression Analyses", "Regression Analyzer", None),
    ("Conjunction Analyses", "Conjunction Analyzer", None),
    ("'OVERDUE' Chart", "'OVERDUE' Chart", None),
    ("Frequency Chart", "Frequency Chart - Select Date", ("View Chart", "Frequency Chart")),
    ("Patterns", "Patterns", None),
    ("Skipping Habit Table", "Skipping Habit Table", None),
    ("Archives and Trend Analyses", "Archives - Trend Graph Select Date",
     ("View Graph", "Trend Graph")),
    ("Enter New or Change Old Data", "Enter New or Change Old Data - Select Date",
     ("Enter/Change Data", "Enter New Data")),
    ("Random Generator", "Random Numbers Generator", None),
]


def visit(app, opener, title, expected, exit_button):
    """Checks the screen `title` that pressing on `opener` opened, then leaves it."""
    window = wait_for("window '%s'" % title, lambda: window_named(app, title))
    if window is None:
        return None
    description = check_window(window, "dialog")
    for part in expected.get(title, []):
        expect_in(title, description, part)
    return window


def leave(app, window, exit_button):
    title = window.name
    press(window, exit_button)
    wait_for("close of '%s'" % title, lambda: window_named(app, title) is None)


def main():
    program, stats = sys.argv[1], sys.argv[2]
    expected = figure_checks(stats)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = open(os.path.join(os.environ.get("TMPDIR", "/tmp"), "a11y-program.log"), "w")
    process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        app = wait_for("accessible application of the program",
                       lambda: program_application(process.pid))
        if app is None:
            return 1
        main_window = wait_for("main window", lambda: window_named(app, MAIN_TITLE))
        if main_window is None:
            return 1
        description = check_window(main_window, "frame")
        expect_in(MAIN_TITLE, description, "231 draws recorded")
        for launcher, title, second in SCREENS:
            press(main_window, launcher)
            window = visit(app, main_window, title, expected, "Exit")
            if window is None:
                continue
            if second is not None:
                press(window, second[0])
                inner = visit(app, window, second[1], expected, "Exit")
                if inner is not None:
                    leave(app, inner,
                          "Exit without Saving" if second[1] == "Enter New Data" else "Exit")
            leave(app, window, "Exit")
            print("read '%s'%s" % (title, " and '%s'" % second[1] if second else ""))
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        log.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
