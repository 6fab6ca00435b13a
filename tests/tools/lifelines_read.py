#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a GEDCOM file into a new lifelines database through the program's own menus (llines on a
terminal of its own, answering each prompt as it shows), then writes what the database holds, as
the report REPORT run by llexec lists it, into OUTPUT. lifelines' log of the import is
WORK_DIR/errs.log.
  lifelines_read.py GEDCOM WORK_DIR REPORT OUTPUT
Exits 1 when lifelines does not load the file or the report fails."""
import os
import pty
import re
import select
import subprocess
import sys
import time

gedcom, work, report, output = (os.path.abspath(a) for a in sys.argv[1:5])
database = os.path.join(work, "db")
env = dict(os.environ, TERM="vt100", HOME=os.path.join(work, "home"), LINES="40", COLUMNS="100")
os.makedirs(env["HOME"], exist_ok=True)


def plain(data):
    """The screen's text without the terminal's control sequences."""
    return re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b[()][0-9A-B]|\x1b[=>]", b" ", data)


def import_file():
    """True when llines loaded the file."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(work)
        os.execvpe("llines", ["llines", database], env)
    # Each prompt and its answer; the menus are answered by how far the import has come.
    state = {"read": False, "loaded": None}

    def answer(prompt):
        if prompt == b"create a database there?":
            return b"y"
        if prompt == b"Please choose an operation:":
            return b"q" if state["read"] else b"u"
        if prompt == b"What utility do you want to perform?":
            return b"q" if state["read"] else b"r"
        if prompt == b"enter file name":
            return gedcom.encode() + b"\n"
        if prompt in (b"Proceed?", b"Use original keys from GEDCOM file?"):
            return b"y"
        if prompt == b"was not loaded":
            state["loaded"] = False
            state["read"] = True
            return None
        if prompt == b"Strike any key to continue":
            state["read"] = True
            if state["loaded"] is None:
                state["loaded"] = True
            return b" "
        return None

    prompts = [b"create a database there?", b"Please choose an operation:", b"What utility do you want to perform?",
               b"enter file name", b"Proceed?", b"Use original keys from GEDCOM file?", b"was not loaded",
               b"Strike any key to continue"]
    pending = b""
    deadline = time.time() + 120
    while time.time() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.5)
        if not ready:
            continue
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        pending += plain(data)
        # The prompts in the order they show.
        while True:
            found = [(pending.find(p), p) for p in prompts if pending.find(p) >= 0]
            if not found:
                break
            at, prompt = min(found)
            pending = pending[at + len(prompt):]
            reply = answer(prompt)
            if reply:
                os.write(fd, reply)
    else:
        os.kill(pid, 9)
        sys.exit("lifelines did not finish the import in time")
    os.waitpid(pid, 0)
    return state["loaded"]


if not import_file():
    sys.exit("lifelines did not load the file")
result = subprocess.run(["llexec", "-o", output, "-x", report, database], env=env, cwd=work,
                        stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
if "Program was run successfully" not in result.stdout:
    sys.exit("the report failed: " + result.stdout + result.stderr)
