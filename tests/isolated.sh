#!/usr/bin/env bash
# Runs a test program with a home, XDG folders and a working directory of its own, all in one
# temporary folder that is removed afterwards, so no test touches the real home
# (Qt's file dialogs, for one, keep their history under $XDG_CONFIG_HOME).
set -u
top=$(mktemp -d "${TMPDIR:-/tmp}/quorix-test-XXXXXX")
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/home/.config" "$top/home/.local/share" "$top/home/.cache" "$top/home/.local/state" "$top/run" "$top/work"
chmod 700 "$top/run"
export HOME="$top/home" XDG_CONFIG_HOME="$top/home/.config" XDG_DATA_HOME="$top/home/.local/share" \
  XDG_CACHE_HOME="$top/home/.cache" XDG_STATE_HOME="$top/home/.local/state" XDG_RUNTIME_DIR="$top/run"
unset XDG_CONFIG_DIRS XDG_DATA_DIRS
cd "$top/work"
"$@"
