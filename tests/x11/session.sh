#!/usr/bin/env bash
# Starts a private X server (Xvfb -displayfd) and D-Bus session bus for one real-X test, runs
# the test with them, and ends both by process id. HOME and the XDG folders point into a
# temporary folder. Usage: session.sh COMMAND...
set -euo pipefail
work=$(mktemp -d)
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
exec 3> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '\n' < "$work/displayfd")"
dbus-daemon --session --fork --nopidfile --address="unix:path=$work/bus" --print-pid=1 > "$work/dbus.pid"
pids+=("$(cat "$work/dbus.pid")")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
export QUORIX_TEST_WORK="$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$@"
