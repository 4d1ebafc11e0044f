# Shared set-up of the tests that start the real program under an X server of their own.
# Source it after `set -euo pipefail` with the scratch folder's name:
#   . script_support.sh quorix-program
# It gives $top (a scratch folder removed at exit, with every process in $pids ended first),
# fail/pass (counted in $failures), wait_for, and start_x (an Xvfb of the test's own, no
# session bus).
top=$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$top"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# wait_for COMMAND...: waits up to 20 s for the command to succeed.
wait_for() {
  for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
  return 1
}
# The X server of this test, on a display it picks itself. -noreset: the server would otherwise
# reset when its last client goes, and refuse the next copy started during the reset.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$top/display" 2>/dev/null &
  pids+=($!)
  wait_for test -s "$top/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(cat "$top/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  # No session bus: without this, D-Bus would start one of its own and leave its address in home.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$top/no-bus"
}
