#!/usr/bin/python3
"""Reads Quorix through AT-SPI as a screen reader does: finds the window, reads the key names,
presses 1 + 2 + 3 = through the action interface, reads 6 from the display, hears each new tape
line announced once and in order, and reads the tape in words: a rule, a total, a +Tax line and
a line that a correction (Ctrl+Home, F2, typed with real X keys) wrote again."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, workdir = os.path.abspath(sys.argv[1]), os.environ["QUORIX_TEST_WORK"]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LC_ALL="C")
app_dir = os.path.join(workdir, "app")
os.makedirs(app_dir, exist_ok=True)
quorix = subprocess.Popen([program], cwd=app_dir, env=env)


def fail(message):
    print("atspi: FAIL: " + message)
    quorix.kill()
    quorix.wait()
    sys.exit(1)


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name and "quorix" in app.name.lower():
                return app
        time.sleep(0.2)
    fail("no Quorix application on the accessibility bus")


def walk(node, found):
    found.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.getRole() != pyatspi.ROLE_LIST_ITEM:
            walk(child, found)
    return found


app = find_app()
window = None
for _ in range(50):
    if app.childCount > 0 and app.getChildAtIndex(0) is not None:
        window = app.getChildAtIndex(0)
        break
    time.sleep(0.2)
if window is None or window.name != "Quorix":
    fail("no window named Quorix")
nodes = walk(window, [])
buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
for name in ("Plus or minus", "Reciprocal", "Clear entry", "Clear tape", "Change", "Add tax", "Memory add",
             "Second memory bank", "Convert units", "Divide", "1", "2", "Plus", "Equals"):
    if name not in buttons:
        fail("no key named %r (have %s)" % (name, sorted(buttons)))
if "Ctrl+Shift+P" not in buttons["Memory add"].description:
    fail("Memory add describes %r" % buttons["Memory add"].description)
display = next((n for n in nodes if n.name == "Display"), None)
tape = next((n for n in nodes if n.getRole() == pyatspi.ROLE_LIST and n.name == "Tape"), None)
if display is None or tape is None:
    fail("display or tape not found")

announced = []
added = []


def on_description(event):
    if event.source is not None and event.source.name == "Tape":
        announced.append(event.source.description)


def on_added(event):
    # A new row of the tape: its name is what a screen reader says of it.
    if event.source is not None and event.source.name == "Tape" and event.any_data is not None:
        added.append(event.any_data.name)


def pump(seconds, until=lambda: False):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def display_text():
    text = display.queryText()
    return text.getText(0, text.characterCount)


def rows():
    return [tape.getChildAtIndex(i) for i in range(tape.childCount)]


def press(*names):
    for name in names:
        before = (display_text(), tape.childCount)
        buttons[name].queryAction().doAction(0)
        pump(5, lambda: (display_text(), tape.childCount) != before)
        pump(0.1)


def keys(*names):
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorix$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL)
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        time.sleep(0.05)


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(on_added, "object:children-changed:add")
first = tape.childCount
press("1", "Plus", "2", "Plus", "3", "Equals")
pump(5, lambda: display_text() == "6" and len(added) >= 6)
if display_text() != "6":
    fail("display reads %r" % display_text())
lines = [row.name for row in rows()[first:]]
spoken = ["1", "2 plus", "3 plus", "rule", "total 6", "blank"]
if lines != spoken:
    fail("the tape reads %r, not %r" % (lines, spoken))
# Each line announced once, in the order written.
if added != spoken:
    fail("the tape announced %r, not %r" % (added, spoken))
if not announced or announced[-1] != "Newest line: total 6":
    fail("the tape's description said %r" % announced)

# A +Tax line is read in words.
press("1", "0", "0", "Add tax")
taxed = display_text()
if rows()[-1].name != taxed + " tax":
    fail("the +Tax line reads %r, with the display at %r" % (rows()[-1].name, taxed))

# A correction: the first number becomes 5; the lines it wrote again are described so.
keys("ctrl+Home", "F2")
pump(10, lambda: any(app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == "Correct Entry"
                     for i in range(app.childCount)))
subprocess.run(["xdotool", "search", "--sync", "--name", "^Correct Entry$", "windowfocus", "--sync"],
               check=True, stdout=subprocess.DEVNULL)
for name in ("ctrl+a", "5", "Return"):
    subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
pump(10, lambda: rows()[first].name == "5")
corrected = [(row.name, row.description) for row in rows()[first:first + 6]]
if corrected[0] != ("5", "corrected") or corrected[4] != ("total 10", "corrected") or corrected[3] != ("rule", ""):
    fail("after the correction the tape reads %r" % corrected)
print("atspi: keys %d, display %s, tape %s, added %s, described %s, corrected %s" %
      (len(buttons), display_text(), lines, added, announced, corrected))
quorix.terminate()
quorix.wait(timeout=10)
print("atspi: 1 passed, 0 failed")
