#!/usr/bin/env bash
# Instructions from exec to the first frame of the main window, counted by callgrind, for Quorix
# and for the bare Qt 6 window (bench-floor), each started with a fresh HOME and XDG folders in a
# folder of its own, under one virtual X server. Quorix is counted at its first start (nothing
# written yet) and at a start after one that ran on past its first frame (its own files there:
# the settings, the kept key faces). Counts repeat to a few hundred
# thousand instructions from run to run.
# Usage: bench/ui/start_profile.sh [build folder] [floor source folder]
#   START_PROFILE_KEEP=folder keeps the callgrind files there (callgrind_annotate reads them).
#   START_PROFILE_SHOTS=folder instead saves the main window as the screen shows it, first and next
#   start, light and dark palette (quorix-{first,next}-{light,dark}.png), without valgrind.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(realpath "$(dirname "$0")")
# The bare window lives beside the repository (../shared/bench-floor), or beside its worktrees' folder.
floor_source=${2:-}
for place in "$here/../../../shared/bench-floor" "$here/../../../../shared/bench-floor"; do
  [ -n "$floor_source" ] || { [ -f "$place/main.cpp" ] && floor_source=$place; } || true
done
floor_source=$(realpath "${floor_source:-.}")
program="$build/src/app/quorix"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
[ -f "$floor_source/main.cpp" ] || { echo "no bare window in $floor_source" >&2; exit 1; }
if [ -z "${START_PROFILE_INNER:-}" ]; then
  exec env START_PROFILE_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$floor_source"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${START_PROFILE_KEEP:-$work}
mkdir -p "$keep"

# The hook that ends a program at its first frame, and the bare window, built once.
cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(start_profile LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_BUILD_TYPE Release)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(start_profile_hook SHARED "$here/start_profile_hook.cpp")
target_link_libraries(start_profile_hook PRIVATE Qt6::Widgets)
add_subdirectory("$floor_source" floor)
CMAKE
cmake -S "$work" -B "$work/build" >/dev/null && cmake --build "$work/build" -j4 >/dev/null
hook="$work/build/libstart_profile_hook.so"
floor="$work/build/floor/qt6-floor"

# Counts one start; the home folder is kept between the starts that name the same one. With a
# fourth argument, the start is not counted and runs on past its first frame instead, writing
# what a start writes once its window is up.
count() {  # name home program [settle]
  local name=$1 home=$2 prog=$3 settle=${4:-}
  mkdir -p "$home/cwd"
  if [ -n "$settle" ]; then
    rm -rf "$home/.local/state"
    (cd "$home/cwd" && env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$home" \
       XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
       XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
       LD_PRELOAD="$hook" START_PROFILE_SETTLE=1 "$prog" >/dev/null 2>&1)
    return
  fi
  (cd "$home/cwd" && env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$home" \
     XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
     XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
     LD_PRELOAD="$hook" \
     valgrind --tool=callgrind --callgrind-out-file="$keep/$name.out" "$prog" >/dev/null 2>"$keep/$name.log")
  mkdir -p "$home/run" && chmod 700 "$home/run"
  awk '/^(summary|totals):/ { print $2; exit }' "$keep/$name.out"
}
if [ -n "${START_PROFILE_SHOTS:-}" ]; then
  mkdir -p "$START_PROFILE_SHOTS"
  for palette in light dark; do
    for start in first next; do
      home="$work/shots-$palette"
      mkdir -p "$home/cwd" "$home/run" && chmod 700 "$home/run"
      rm -rf "$home/.local/state"  # the journal the ended start left (no question over the window)
      # A few tape lines, so the tape's font shows too.
      printf '%s\r\n' '12.50 +' '7.25 +' '19.75 *' '=========' >"$home/cwd/tape.txt"
      (cd "$home/cwd" && env -i PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$home" \
         XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
         XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
         LD_PRELOAD="$hook" START_PROFILE_SHOT="$(realpath "$START_PROFILE_SHOTS")/quorix-$start-$palette.png" \
         START_PROFILE_DARK=$([ $palette = dark ] && echo 1) "$program" tape.txt >/dev/null 2>&1)
    done
  done
  exit 0
fi
rounds=${START_PROFILE_ROUNDS:-1}
for round in $(seq 1 "$rounds"); do
  f=$(count floor "$work/floor-$round" "$floor")
  q1=$(count quorix-first "$work/quorix-$round" "$program")
  count quorix-settle "$work/quorix-$round" "$program" settle
  q2=$(count quorix-next "$work/quorix-$round" "$program")
  awk -v f="$f" -v a="$q1" -v b="$q2" 'BEGIN {
    printf "instructions to the first frame: bare window %.1f M; Quorix first start %.1f M (x%.3f), next start %.1f M (x%.3f)\n",
           f / 1e6, a / 1e6, a / f, b / 1e6, b / f }'
done
