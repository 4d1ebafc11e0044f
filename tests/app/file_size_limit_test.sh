#!/bin/sh
# Quorix started under a file-size limit of 0 bytes: its start-up write of the settings file
# fails, and the program runs on (the timeout ends it) instead of being killed by SIGXFSZ, and
# leaves nothing in the folder it was started from.
set -eu
quorix=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/home" "$dir/config" "$dir/runtime" "$dir/start"
chmod 700 "$dir/runtime"
cd "$dir/start"
rc=0
HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=offscreen \
  timeout -s TERM 5 prlimit --fsize=0 "$quorix" >"$dir/log" 2>&1 || rc=$?
if [ "$rc" != 124 ]; then
  echo "quorix ended with status $rc before the timeout (153 is SIGXFSZ)"
  cat "$dir/log"
  exit 1
fi
left=$(ls -A)
if [ -n "$left" ]; then
  echo "left in the start folder: $left"
  exit 1
fi
