#!/bin/sh
# The accessible tree of the real program as a screen reader reads it: on a private Xvfb
# server with openbox, inside a session D-Bus of its own (dbus-run-session) with the
# accessibility bus (at-spi2-core), read_tree.py opens every window through the buttons'
# accessible actions and checks the roles, names, the Help menu and the figures of the
# descriptions against --export-stats. Every wait is bounded. Where Xvfb, the session bus
# or the accessibility bus cannot start, the test says SKIPPED and succeeds.
# Usage: accessible_tree.sh PATH-TO-duzor-analyzer
set -u

program=${1:?usage: accessible_tree.sh PATH-TO-duzor-analyzer}
here=$(cd "$(dirname "$0")" && pwd)
test_name="accessible-tree test"
. "$here/../lib/processes.sh"

set_up_run duzor-a11y

[ -x "$program" ] || fail "no program at $program"
# Debian's own Python, where python3-pyatspi is installed (not a python3 earlier on PATH).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in Xvfb openbox dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/setup installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (Debian package python3-pyatspi)"

use_private_home "$work"
export TMPDIR="$work"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

"$program" --export-stats "$work/stats" >"$work/stats.log" 2>&1 ||
    fail "--export-stats failed: $(tail -n 3 "$work/stats.log" | tr '\n' ' ')"

start_display openbox

# Inside the session bus: the accessibility bus must answer (it is started on demand),
# else the machine cannot run the test.
cat >"$work/inside.sh" <<'INSIDE'
timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || exit 77
exec timeout 300 "$@"
INSIDE
echo "accessible-tree test on Xvfb display $DISPLAY with openbox and a session D-Bus"
timeout 360 dbus-run-session -- sh "$work/inside.sh" "$python" "$here/read_tree.py" \
    "$program" "$work/stats" 2>"$work/session.log"
status=$?
case $status in
    0) echo "PASSED accessible-tree test: every window, its role, name, Help menu and figures" ;;
    77) skip "the accessibility bus did not start: $(grep -v 'fd limit' "$work/session.log" | tail -n 3 | tr '\n' ' ')" ;;
    *)
        grep -v "dbus-daemon\|SpiRegistry" "$work/session.log" >&2
        [ -s "$work/a11y-program.log" ] && { echo "--- program output:" >&2; tail -n 20 "$work/a11y-program.log" >&2; }
        fail "exit code $status" ;;
esac
