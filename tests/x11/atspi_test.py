#!/usr/bin/python3
"""Reads Quorix through AT-SPI as a screen reader does: finds the window, reads the key names,
presses 1 + 2 = through the action interface, and reads 3 from the display and the tape."""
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


def on_description(event):
    if event.source is not None and event.source.name == "Tape":
        announced.append(event.source.description)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
for name in ("1", "Plus", "2", "Equals"):
    buttons[name].queryAction().doAction(0)
    pump(0.2)


def display_text():
    text = display.queryText()
    return text.getText(0, text.characterCount)


deadline = time.time() + 10
while time.time() < deadline and display_text() != "3":
    time.sleep(0.1)
if display_text() != "3":
    fail("display reads %r" % display_text())
lines = [tape.getChildAtIndex(i).name for i in range(tape.childCount)]
written = [line for line in lines if line]
if not written or written[-1] != "3 =":
    fail("tape reads %r" % lines)
pump(1.0)
if "Newest line: 3 =" not in announced:
    fail("the tape announced %r" % announced)
print("atspi: keys %d, display %s, tape %s, announced %s" % (len(buttons), display_text(), written, announced))
quorix.terminate()
quorix.wait(timeout=10)
print("atspi: 1 passed, 0 failed")
