#!/usr/bin/env bash
# The real program, started as a user starts it: under its own X server (Xvfb), with its own
# home, from different folders. Checks the window icon and class that the window manager sees
# (_NET_WM_ICON, WM_CLASS), a tape file given on the command line, and where Quorix.ini is
# created or found, with nothing else left in the user's folders.
#
# Usage: program_test.sh QUORIX APP_ID
set -euo pipefail
quorix=$1
app_id=$2
. "$(dirname "$0")/script_support.sh" quorix-program
chmod 755 "$top"

# A fresh home with its XDG folders unset, as on a new desktop account.
new_home() {
  rm -rf "$top/home" "$top/run"
  mkdir -p "$top/home" "$top/run"
  chmod 755 "$top/home"
  chmod 700 "$top/run"
  export HOME="$top/home" XDG_RUNTIME_DIR="$top/run"
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS
}

start_x

# window_named NAME: the id of the first window with that title, waiting up to 20 s.
window_named() {
  for _ in $(seq 200); do
    local id
    id=$(xwininfo -root -tree | grep -F "\"$1\": (" | awk '{print $1; exit}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# main_window: the id of the first main window ("Quorix", or "<tape file> - Quorix"), waiting up to 20 s.
main_window() {
  for _ in $(seq 200); do
    local id
    id=$(xwininfo -root -tree | grep -E '"([^"]* - )?Quorix": \(' | awk '{print $1; exit}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# start FOLDER [ARGS...]: starts Quorix in FOLDER (as the user nobody when RUN_AS is set) and
# waits for its main window. Sets $started to its process id.
start() {
  local folder=$1
  shift
  (cd "$folder" && exec ${RUN_AS:-} "$quorix" "$@") &
  started=$!
  pids+=("$started")
  # Its title is "Quorix", or names the tape file it loaded ("monday.txt - Quorix").
  main_window >/dev/null || { fail "no main window from $folder"; return 1; }
}
# Ends the copy started last, and waits until its windows are gone.
stop() {
  kill "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  for _ in $(seq 100); do xwininfo -root -tree | grep -qE '"([^"]* - )?Quorix": \(' || break; sleep 0.1; done
}

# --- the window icon and class, as the window manager reads them
new_home
mkdir -p "$top/work"
start "$top/work"
main=$(window_named Quorix)
icon=$(xprop -id "$main" _NET_WM_ICON)
echo "$icon" | grep -E '^_NET_WM_ICON|Icon \(' | sed 's/^\t//'
for size in 16 32 48; do
  grep -q "Icon ($size x $size)" <<<"$icon" && pass "_NET_WM_ICON has $size x $size" || fail "_NET_WM_ICON lacks $size x $size"
done
class=$(xprop -id "$main" WM_CLASS)
echo "$class"
[ "$class" = "WM_CLASS(STRING) = \"quorix\", \"$app_id\"" ] && pass "window class is $app_id" || fail "window class: $class"
stop

# --- a tape file on the command line: loaded, or the message File > Load Tape gives
printf '%s\r\n' "Dec 21, 2026  10:00:00" "" "                           12 " "" "** 12" "*** 0" >"$top/work/good.txt"
mkdir -p "$top/work/a folder.txt"
for case in "good.txt:none" "missing.txt:Load Tape" "a folder.txt:Load Tape"; do
  file=${case%%:*}
  want=${case#*:}
  start "$top/work" "$file"
  sleep 1
  if [ "$want" = none ]; then
    xwininfo -root -tree | grep -q '"Load Tape":' && fail "$file: a message was shown" || pass "$file: loaded without a message"
    window_named "$file - Quorix" >/dev/null && pass "$file: the title names it" || fail "$file: the title does not name it"
  else
    window_named "$want" >/dev/null && pass "$file: \"$want\" message" || fail "$file: no \"$want\" message"
  fi
  stop
  # SIGTERM (stop) keeps the journal of a window that holds work, for the next start to offer.
  if [ "$want" = none ]; then
    ls "$HOME/.local/state/Quorix/"journal-*.qrj >/dev/null 2>&1 && pass "$file: SIGTERM kept the journal" ||
      fail "$file: SIGTERM left no journal"
  fi
  rm -rf "$HOME/.local/state/Quorix"
done

# --- where Quorix.ini goes. settings_case NAME FOLDER EXPECTED: starts in FOLDER, waits for the
# file, and checks that it is EXPECTED and the only file Quorix left anywhere in home or FOLDER
# (beside the keys' drawn faces in its cache folder).
settings_case() {
  local name=$1 folder=$2 expected=$3
  touch "$top/mark"
  start "$folder" || return 0
  for _ in $(seq 50); do [ -s "$expected" ] && break; sleep 0.1; done
  stop
  if [ -s "$expected" ] && grep -q '^TaxRate=' "$expected"; then pass "$name: $expected"; else fail "$name: no $expected"; fi
  local left
  left=$( (find "$HOME" "$folder" -newer "$top/mark" ! -type d ! -path "$expected" ! -name good.txt \
    ! -path "${XDG_CACHE_HOME:-$HOME/.cache}/Quorix/Key faces" 2>/dev/null ||
    true) | sort -u)
  [ -z "$left" ] && pass "$name: nothing else left" || fail "$name: also left $(echo $left)"
}

new_home
mkdir -p "$top/fresh"
settings_case "started in a new folder" "$top/fresh" "$top/fresh/Quorix.ini"
[ ! -e "$HOME/.config/Quorix" ] && pass "no per-user folder then" || fail "a per-user folder was made"

new_home
settings_case "started in home" "$HOME" "$HOME/.config/Quorix/Quorix.ini"
[ "$(stat -c %a "$HOME/.config/Quorix")" = 700 ] && pass "per-user folder is 0700" || fail "per-user folder mode"

new_home
export XDG_CONFIG_HOME="$top/home/elsewhere"
settings_case "started in home, XDG_CONFIG_HOME set" "$HOME" "$top/home/elsewhere/Quorix/Quorix.ini"
unset XDG_CONFIG_HOME

new_home
mkdir -p "$top/locked"
chmod 555 "$top/locked"
chmod 777 "$top/home"
if [ "$(id -u)" = 0 ]; then
  RUN_AS="setpriv --reuid=65534 --regid=65534 --clear-groups"
  chown 65534:65534 "$top/run"
fi
settings_case "started in a folder it cannot write" "$top/locked" "$HOME/.config/Quorix/Quorix.ini"
RUN_AS=
[ -z "$(ls -A "$top/locked")" ] && pass "nothing in the folder it cannot write" || fail "files in the locked folder"

# The per-user file is found from anywhere, and a portable file below the folder wins over it.
new_home
mkdir -p "$HOME/.config/Quorix" "$top/elsewhere" "$top/portable/Quorix"
printf '[Main Settings]\r\nTaxRate=5\r\n' >"$HOME/.config/Quorix/Quorix.ini"
printf '[Main Settings]\r\nTaxRate=7\r\n' >"$top/portable/Quorix/Quorix.ini"
settings_case "per-user file found" "$top/elsewhere" "$HOME/.config/Quorix/Quorix.ini"
grep -q '^Digit Grouping=' "$HOME/.config/Quorix/Quorix.ini" && grep -q '^TaxRate=5' "$HOME/.config/Quorix/Quorix.ini" &&
  pass "per-user file read and completed" || fail "per-user file not used"
before=$(md5sum <"$HOME/.config/Quorix/Quorix.ini")
settings_case "portable file first" "$top/portable" "$top/portable/Quorix/Quorix.ini"
grep -q '^TaxRate=7' "$top/portable/Quorix/Quorix.ini" && [ "$(md5sum <"$HOME/.config/Quorix/Quorix.ini")" = "$before" ] &&
  pass "portable file used, per-user file untouched" || fail "portable file not used"

# Two copies started at once in the same folder: one whole file, every key once.
new_home
mkdir -p "$top/both"
(cd "$top/both" && exec "$quorix") &
first=$!
pids+=("$first")
(cd "$top/both" && exec "$quorix") &
second=$!
pids+=("$second")
for _ in $(seq 50); do [ "$(grep -c '^TaxRate=' "$top/both/Quorix.ini" 2>/dev/null)" = 1 ] && break; sleep 0.1; done
sleep 1
kill "$first" "$second" 2>/dev/null || true
wait "$first" "$second" 2>/dev/null || true
keys=$(grep -c '=' "$top/both/Quorix.ini" || true)
dupes=$(cut -d= -f1 "$top/both/Quorix.ini" | sort | uniq -d)
[ "$keys" = 8 ] && [ -z "$dupes" ] && pass "two copies at once: 8 keys, none twice" || fail "two copies at once: $keys keys, twice: $dupes"

# --- the keys' drawn faces: kept by a start, used by the next, drawn again once the fonts
# change (here: the user's own fontconfig file appears)
new_home
mkdir -p "$top/work"
faces="$HOME/.cache/Quorix/Key faces"
start "$top/work"
wait_for test -s "$faces" || true
stop
kept=$(stat -c %i "$faces" 2>/dev/null || echo none)
start "$top/work"
sleep 1
stop
[ "$kept" != none ] && [ "$(stat -c %i "$faces")" = "$kept" ] && pass "key faces kept and used as they are" ||
  fail "key faces not kept, or written again with nothing changed"
mkdir -p "$HOME/.config/fontconfig"
printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig/>\n' \
  >"$HOME/.config/fontconfig/fonts.conf"
start "$top/work"
wait_for test "$(stat -c %i "$faces")" != "$kept" && pass "key faces drawn again after a font change" ||
  fail "key faces kept across a font change"
stop

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
