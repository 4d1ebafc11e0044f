#!/usr/bin/env bash
# The real program takes the language of the locale the environment gives it (LANGUAGE, LC_ALL,
# LC_MESSAGES, LANG) and finds its translations beside it in the build tree: a tape file that
# cannot be loaded is told in a message box whose title is in that language.
#
# Usage: language_test.sh QUORIX
set -euo pipefail
quorix=$1
. "$(dirname "$0")/script_support.sh" quorix-language
mkdir -p "$top/home" "$top/run" "$top/work"
chmod 700 "$top/run"
export HOME="$top/home" XDG_RUNTIME_DIR="$top/run" XDG_CONFIG_HOME="$top/home/.config" \
  XDG_DATA_HOME="$top/home/.local/share" XDG_STATE_HOME="$top/home/.local/state"
start_x

# title_shown TITLE: a window with that title is on the screen.
title_shown() { xwininfo -root -tree | grep -qF "\"$1\": ("; }

# expect TITLE VARIABLE=VALUE...: starts Quorix with a tape that is not there under that
# environment and waits for the message box with TITLE.
expect() {
  local title=$1
  shift
  (cd "$top/work" && exec env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE "$@" "$quorix" "$top/missing.txt") &
  local pid=$!
  pids+=("$pid")
  if wait_for title_shown "$title"; then pass "$* -> \"$title\""; else fail "$* -> no \"$title\""; fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  wait_for sh -c '! xwininfo -root -tree | grep -qF "\"Quorix\": ("' || true
}

expect "Streifen laden" LANG=de_DE.UTF-8
expect "Charger une bande" LC_ALL=fr_FR.UTF-8
expect "Cargar cinta" LANG=en_US.UTF-8 LC_MESSAGES=es_ES.UTF-8
expect "Streifen laden" LANG=en_US.UTF-8 LANGUAGE=de
expect "Load Tape" LANG=en_GB.UTF-8
expect "Load Tape" LANG=pt_BR.UTF-8
expect "Load Tape" LC_ALL=C

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
