#!/usr/bin/env bash
# Two copies of the real program at once, with File > Remember Tape on, under their own X server
# (Xvfb, no window manager) and the home of their own that tests/isolated.sh gives: the first
# keeps the remembered tape, the second neither takes it nor writes it and asks about its own
# tape at close, and the second window does not open on top of the first. A start with no
# remembered tape yet shows no message box, and a file given on its command line is loaded.
#
# Usage: two_windows_test.sh QUORIX
set -euo pipefail
quorix=$1
. "$(dirname "$0")/script_support.sh" quorix-two
start_x
: "${XDG_DATA_HOME:?run through tests/isolated.sh}"
tape="$XDG_DATA_HOME/Quorix/Remembered tape.qrt"

mkdir -p "$top/work"
cd "$top/work"
printf '[Main Settings]\r\nRemember Tape=1\r\n' >Quorix.ini
printf '%s\r\n' "Dec 21, 2026  10:00:00" "" "                           12 " "" "** 12" "*** 0" >good.txt

# The mapped windows titled "Quorix" (main windows, which may name their tape file, "good.txt -
# Quorix", and the question at close), one id a line.
quorix_windows() { xdotool search --onlyvisible --name '^(.* - )?Quorix$' 2>/dev/null | sort || true; }
# new_window BEFORE: waits for a "Quorix" window that is not among BEFORE and prints its id.
new_window() {
  local id
  for _ in $(seq 200); do
    id=$(quorix_windows | grep -vxF "$1" | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# origin WINDOW: "x,y" of its upper left corner on the screen.
origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'
}
gone() { ! kill -0 "$1" 2>/dev/null; }
# keys WINDOW KEYS...: gives it the keyboard and presses the keys.
keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window"
  xdotool "$@"
}
no_remember_box() { [ -z "$(xwininfo -root -tree | grep -F '"Remember Tape": (' || true)" ]; }

# --- the first: no remembered tape yet, a file to load; no box, the file is loaded
"$quorix" good.txt &
first=$!
pids+=("$first")
first_window=$(new_window "") || { echo "FAIL: no first window"; exit 1; }
wait_for grep -q '^Last Folder=' Quorix.ini && pass "first: the file given at start was loaded" ||
  fail "first: the file given at start was not loaded"
no_remember_box && pass "first: no message box about the remembered tape" || fail "first: a Remember Tape box"
[ "$(stat -c %a "$XDG_DATA_HOME/Quorix/Remembered tape.lock" 2>/dev/null)" = 600 ] &&
  pass "the lock file is 0600" || fail "no lock file of mode 0600"
keys "$first_window" type --delay 30 "12.5+7.25+31.1"
keys "$first_window" key Return

# --- the second, while the first runs
"$quorix" &
second=$!
pids+=("$second")
second_window=$(new_window "$first_window") || { echo "FAIL: no second window"; exit 1; }
at1=$(origin "$first_window")
at2=$(origin "$second_window")
[ "$at1" != "$at2" ] && pass "the second window opens beside the first ($at1, $at2)" ||
  fail "the second window opens on top of the first (both at $at1)"
keys "$second_window" type --delay 30 "5+"
no_remember_box && pass "second: no message box about the remembered tape" || fail "second: a Remember Tape box"

# --- the first closes: it keeps its invoice and asks nothing
keys "$first_window" key ctrl+q
wait_for gone "$first" && pass "first: closed without a question" || fail "first: did not close"
grep -qx 'L 50.85 =' "$tape" && pass "the first window's invoice is remembered" || fail "the invoice was not remembered"

# --- the second closes: it asks about its own tape; No, and the invoice stays remembered
keys "$second_window" key ctrl+q
if question=$(new_window "$second_window"); then
  pass "second: asks whether to save its tape"
  keys "$question" key n
else
  fail "second: closed without asking about its tape"
fi
wait_for gone "$second" && pass "second: closed" || fail "second: did not close"
grep -qx 'L 50.85 =' "$tape" && ! grep -qx 'L 5 +' "$tape" && pass "the invoice is still the remembered tape" ||
  fail "the remembered tape was written by the second window: $(grep '^L ' "$tape" | tr '\n' '|')"

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
