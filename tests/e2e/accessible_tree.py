#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the viewer's accessible tree on the accessibility bus, as a screen reader does (pyatspi), and
# checks it. Each check waits for what it looks for, up to KINLOOK_E2E_DEADLINE seconds (60 unless
# set); it prints what it found on failure.
#
#   accessible_tree.py chart PID EXPORT DATABASE   every shown person of the four-generation chart of
#       RIN 1 is a child of the chart, named "Given SURNAME, RIN n" and described with the detail lines
#       the chart fits to its columns (kinlook-export --list --width gives them), over its name band
#   accessible_tree.py focus PID NAME COMMAND...    runs COMMAND (a key press); the person NAME then has
#       the focus, and a focus event said so
#   accessible_tree.py mark PID NAME shown|absent   the screen shows (or not) the dotted focus mark on
#       the edges of the band of the person NAME, as the accessible extents place it
#   accessible_tree.py status PID TEXT              the status bar reads TEXT
#   accessible_tree.py open-dialog PID              the Open dialog is a dialog whose field and lists
#       carry their labels' names, and whose drive entries read as words
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = float(os.environ.get("KINLOOK_E2E_DEADLINE", "60"))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_all(root, role):
    found = []
    def walk(node, depth):
        if node is None or depth > 12:
            return
        if node.getRole() == role:
            found.append(node)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    walk(root, 0)
    return found


def waiting(look):
    """look() returns (result, what it saw); waits until result is truthy."""
    end = time.monotonic() + DEADLINE
    while True:
        result, seen = look()
        if result or time.monotonic() > end:
            return result, seen
        time.sleep(0.05)


def chart_of(pid):
    app = application(pid)
    charts = find_all(app, pyatspi.ROLE_CHART) if app else []
    return charts[0] if charts else None


def people(chart):
    return [chart.getChildAtIndex(i) for i in range(chart.childCount)
            if chart.getChildAtIndex(i).getRole() == pyatspi.ROLE_LIST_ITEM]


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def has_date(raw):
    return any(int(part) != 0 for part in raw.split(".")[:3])


def unescape(text):
    return (text.replace("\\t", "\t").replace("\\n", "\n").replace("\\r", "\r").replace("\\\\", "\\"))


def expected_people(export, database, width):
    listing = subprocess.run([export, database, "--list", "--generations", "4", "--width", str(width)],
                             check=True, capture_output=True).stdout.decode("cp1252")
    lines = listing.splitlines()
    header = lines[0].split("\t")
    expected = []
    for line in lines[1:]:
        row = dict(zip(header, [unescape(f) for f in line.split("\t")]))
        if row["RIN"] == "0":
            continue
        # The upper case of Windows-1252: a to z, à to þ but ÷, and š œ ž ÿ.
        surname = "".join(c.upper() if "a" <= c <= "z" or ("\u00e0" <= c <= "\u00fe" and c != "\u00f7") or c in "\u0161\u0153\u017e\u00ff"
                          else c for c in row["surname"])
        name = (row["given"] + " " + surname).strip()
        title = (name + ", " if name else "") + "RIN " + row["RIN"]
        shown = []
        if has_date(row["birth date"]):
            shown.append(row["display birth date"])
        shown.append(row["display birth place"])
        if has_date(row["death date"]):
            shown.append(row["display death date"])
        shown.append(row["display death place"])
        if int(row["slot"]) % 2 == 0:
            if row["marriage date"] and has_date(row["marriage date"]):
                shown.append(row["display marriage date"])
            shown.append(row["display marriage place"])
        expected.append((int(row["slot"]), title, "; ".join(t for t in shown if t)))
    return expected


def check_chart(pid, export, database):
    chart, _ = waiting(lambda: (chart_of(pid), None))
    if chart is None:
        fail("no chart in the accessible tree")
    found, _ = waiting(lambda: (len(people(chart)) > 1, None))
    persons = people(chart)
    if not persons:
        fail("the chart has no people")
    cx, cy, cw, ch = extents(chart)
    # A band spans its column less a pixel at each side; the chart fits its texts to 3 pixels less.
    band = extents(persons[0])[2]
    column = band + 2
    expected = expected_people(export, database, column - 3)
    got = [(p.name, p.description) for p in persons]
    want = [(title, description) for _, title, description in expected]
    if got != want:
        fail("the chart's people differ from its table:\n  got  %r\n  want %r" % (got, want))
    for person, (slot, title, _) in zip(persons, expected):
        x, y, w, h = extents(person)
        generation = slot.bit_length()
        if w != band or x - cx != (generation - 1) * column + 6 or not (0 <= y - cy < ch):
            fail("%s: extents %r do not cover slot %d's band in the chart at %r"
                 % (title, (x, y, w, h), slot, (cx, cy, cw, ch)))
    status = [chart.getChildAtIndex(i) for i in range(chart.childCount)
              if chart.getChildAtIndex(i).getRole() == pyatspi.ROLE_STATUS_BAR]
    if len(status) != 1:
        fail("the chart has %d status bars" % len(status))
    print("chart: %d people named and described as the chart shows them" % len(persons))


def focused_name(pid):
    chart = chart_of(pid)
    if chart is None:
        return None
    names = [p.name for p in people(chart) if p.getState().contains(pyatspi.STATE_FOCUSED)]
    return names[0] if len(names) == 1 else None


def check_focus(pid, name, command):
    heard = []
    def listener(event):
        if event.detail1 == 1 and event.source is not None:
            heard.append(event.source.name)
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    def act():
        subprocess.run(command, check=True)
        return False
    def done():
        if name in heard or time.monotonic() > end:
            pyatspi.Registry.stop()
            return False
        return True
    end = time.monotonic() + DEADLINE
    GLib.idle_add(act)
    GLib.timeout_add(50, done)
    pyatspi.Registry.start()
    if name not in heard:
        fail("no focus event for %r after %r; heard %r" % (name, command, heard))
    now, _ = waiting(lambda: (focused_name(pid) == name, None))
    if not now:
        fail("%r does not have the focus after %r (%r has)" % (name, command, focused_name(pid)))
    print("focus: %s, announced" % name)


def screenshot():
    """The whole screen as (width, height, rgb bytes), from a binary PPM."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    return int(fields[1]), int(fields[2]), data[at + 1:]


def mark_shown(pid, name):
    chart = chart_of(pid)
    persons = [p for p in people(chart) if p.name == name] if chart else []
    if len(persons) != 1:
        return False, "no person %r" % name
    x, y, w, h = extents(persons[0])
    width, _, rgb = screenshot()
    def black(px, py):
        i = 3 * (py * width + px)
        return rgb[i:i + 3] == b"\0\0\0"
    # Every other pixel of the band's edges, in one checkerboard phase from its top-left corner.
    edge = [(px, py) for px in range(x, x + w) for py in (y, y + h - 1)]
    edge += [(px, py) for py in range(y + 1, y + h - 1) for px in (x, x + w - 1)]
    dots = [(px, py) for px, py in edge if (px - x + py - y) % 2 == 0]
    missing = [(px, py) for px, py in dots if not black(px, py)]
    return not missing, "%d of %d dots of the band %r not black" % (len(missing), len(dots), (x, y, w, h))


def check_mark(pid, name, wanted):
    if wanted == "shown":
        ok, seen = waiting(lambda: mark_shown(pid, name))
        if not ok:
            fail("no focus mark around %r: %s" % (name, seen))
    else:
        shown, seen = mark_shown(pid, name)
        if shown:
            fail("a focus mark around %r before any key" % name)
    print("focus mark around %s: %s" % (name, wanted))


def check_status(pid, text):
    def look():
        chart = chart_of(pid)
        bars = find_all(chart, pyatspi.ROLE_STATUS_BAR) if chart else []
        shown = bars[0].name if bars else None
        return shown == text, shown
    ok, shown = waiting(look)
    if not ok:
        fail("the status bar reads %r, not %r" % (shown, text))
    print("status bar: %s" % text)


def check_open_dialog(pid):
    title = "Select a directory containing a PAF database"
    def look():
        app = application(pid)
        dialogs = [d for d in (find_all(app, pyatspi.ROLE_DIALOG) if app else []) if d.name == title]
        return (dialogs[0] if dialogs else None), None
    dialog, _ = waiting(look)
    if dialog is None:
        fail("no dialog named %r" % title)
    fields = [f.name for f in find_all(dialog, pyatspi.ROLE_TEXT)]
    lists = find_all(dialog, pyatspi.ROLE_LIST)
    if fields != ["Directory"]:
        fail("the dialog's fields are named %r, not ['Directory']" % fields)
    if sorted(l.name for l in lists) != ["Data Files", "Directories"]:
        fail("the dialog's lists are named %r" % [l.name for l in lists])
    directories = [l for l in lists if l.name == "Directories"][0]
    entries = [e.name for e in find_all(directories, pyatspi.ROLE_LIST_ITEM)]
    if "drive /" not in entries or "home drive" not in entries or any(e.startswith("[-") for e in entries):
        fail("the directory list reads %r" % entries)
    print("open dialog: field and lists named, drives read as words")


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "chart":
        check_chart(pid, sys.argv[3], sys.argv[4])
    elif command == "focus":
        check_focus(pid, sys.argv[3], sys.argv[4:])
    elif command == "mark":
        check_mark(pid, sys.argv[3], sys.argv[4])
    elif command == "status":
        check_status(pid, sys.argv[3])
    elif command == "open-dialog":
        check_open_dialog(pid)
    else:
        fail("unknown check " + command)


main()
