#!/usr/bin/python3
"""Types 7,25 with real X key events on a German keyboard layout (setxkbmap de) in a German
locale, pastes "7,25" from another program's clipboard, and reads the display through AT-SPI."""
import os
import subprocess
import sys
import time

import pyatspi

program, workdir = os.path.abspath(sys.argv[1]), os.environ["QUORIX_TEST_WORK"]
subprocess.run(["setxkbmap", "de"], check=True)
layout = subprocess.run(["setxkbmap", "-query"], check=True, capture_output=True, text=True).stdout
if "layout:     de" not in layout:
    print("german keyboard: FAIL: the layout is not German:\n" + layout)
    sys.exit(1)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
app_dir = os.path.join(workdir, "app")
os.makedirs(app_dir, exist_ok=True)
quorix = subprocess.Popen([program], cwd=app_dir, env=env)
helpers = []


def finish(code, message):
    print("german keyboard: " + message)
    for process in helpers + [quorix]:
        process.kill()
        process.wait()
    sys.exit(code)


def find_display():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name and "quorix" in app.name.lower():
                # The German user interface names it in German.
                found = pyatspi.findDescendant(app, lambda n: n.name == "Anzeige")
                if found is not None:
                    return found
        time.sleep(0.2)
    finish(1, "FAIL: no display on the accessibility bus")


def display_text():
    text = display.queryText()
    return text.getText(0, text.characterCount)


def expect(shown):
    deadline = time.time() + 10
    while time.time() < deadline and display_text() != shown:
        time.sleep(0.1)
    if display_text() != shown:
        finish(1, "FAIL: display reads %r, not %r" % (display_text(), shown))


def keys(*names):
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorix$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL)
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        time.sleep(0.05)


display = find_display()
keys("7", "comma", "2", "5")
expect("7.25")
keys("plus", "1", "Return")
expect("8.25")
clip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-loops", "1"], stdin=subprocess.PIPE,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
helpers.append(clip)
clip.stdin.write(b"7,25")
clip.stdin.close()
time.sleep(0.5)
keys("ctrl+v")
expect("7.25")
keys("plus", "1", "Return")
expect("8.25")
finish(0, "1 passed, 0 failed")
