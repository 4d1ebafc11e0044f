#!/usr/bin/env bash
# The README's command on a machine without a display: scripts/run with no DISPLAY starts
# Quorix under a virtual X server of its own, where its main window shows; when Quorix ends,
# that server ends too. Run it through tests/isolated.sh, once TOP/build is built (scripts/test does).
#
# Usage: headless_run_test.sh TOP
set -euo pipefail
top=$1
log=$(mktemp)
quorix="" run=""
cleanup() {
  [ -z "$quorix" ] || kill "$quorix" 2>/dev/null || true
  [ -z "$run" ] || { kill "$run" 2>/dev/null || true; wait "$run" 2>/dev/null || true; }
  rm -f "$log"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$log"; exit 1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY "$top/scripts/run" >"$log" 2>&1 &
run=$!

# Quorix, started by scripts/run (the configure and an up-to-date build come first), and the
# display it was given; then its main window on that display.
shown=0
for _ in $(seq 1200); do
  kill -0 "$run" 2>/dev/null || { wait "$run" && code=0 || code=$?; fail "scripts/run ended ($code) before a window showed"; }
  [ -n "$quorix" ] || quorix=$(pgrep -P "$run" -x quorix || true)
  if [ -n "$quorix" ]; then
    environment=$(tr '\0' '\n' <"/proc/$quorix/environ")
    display=$(sed -n 's/^DISPLAY=//p' <<<"$environment")
    authority=$(sed -n 's/^XAUTHORITY=//p' <<<"$environment")
    [ -n "$display" ] || fail "quorix was started with no display"
    if DISPLAY=$display XAUTHORITY=$authority xwininfo -root -tree 2>/dev/null | grep -qF '"Quorix": ('; then
      shown=1
      break
    fi
  fi
  sleep 0.1
done
[ "$shown" = 1 ] || fail "no Quorix window within two minutes"
echo "ok: the main window shows on the virtual display $display"
server=$(pgrep -P "$run" -x Xvfb) || fail "no virtual X server under scripts/run"

kill "$quorix"
wait "$run" || true
quorix="" run=""
for _ in $(seq 100); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$server" 2>/dev/null || fail "the virtual X server is left running"
echo "ok: when Quorix ends, its virtual X server ends too"
