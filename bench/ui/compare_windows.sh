#!/usr/bin/env bash
# Captures the windows of two Quorix programs the same way and compares them pixel by pixel:
#   bench/ui/compare_windows.sh OLD_PROGRAM NEW_PROGRAM OUT_FOLDER [LOOK...]
# LOOK is fusion (the default light palette), classic (Qt's Windows style), dark or darker (a
# dark grey palette, qt6ct's "darker" scheme, both on Fusion); all four when none is given.
# Each program runs offscreen (or on the platform QT_QPA_PLATFORM names), with a home and XDG folders of its own, with the capture probe of
# window_shots.cpp preloaded (built here from its source). OUT_FOLDER gets old_<look>_<window>.png,
# new_<look>_<window>.png and diff_<look>_<window>.png (the differing pixels in red), and a line
# a window: look, window, differing pixels, size, the box that holds the differences.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
old=$(realpath "$1") new=$(realpath "$2") out=$3
shift 3
looks=("$@")
[ ${#looks[@]} -gt 0 ] || looks=(fusion classic dark darker)
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-shots-XXXXXX")
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
c++ -std=c++20 -O1 -fPIC -shared "$here/window_shots.cpp" -o "$work/window_shots.so" \
  $(pkg-config --cflags --libs Qt6Widgets)

capture() {  # program look folder
  local top=$work/run
  rm -rf "$top"
  mkdir -p "$top/home/.config" "$top/home/.local/share" "$top/home/.cache" "$top/home/.local/state" "$top/run" \
    "$top/work" "$3"
  chmod 700 "$top/run"
  local style=Fusion palette=
  case $2 in
    classic) style=Windows ;;
    dark | darker) palette=$2 ;;
  esac
  (cd "$top/work" && env -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
    HOME="$top/home" XDG_CONFIG_HOME="$top/home/.config" XDG_DATA_HOME="$top/home/.local/share" \
    XDG_CACHE_HOME="$top/home/.cache" XDG_STATE_HOME="$top/home/.local/state" XDG_RUNTIME_DIR="$top/run" \
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_STYLE_OVERRIDE=$style QUORIX_SHOTS="$3" QUORIX_SHOTS_PALETTE="$palette" \
    LD_PRELOAD="$work/window_shots.so" timeout 120 "$1" >/dev/null 2>&1) || true
  [ ! -s "$3/missing.txt" ] || echo "$1 ($2): not captured: $(tr '\n' ' ' <"$3/missing.txt")" >&2
}

for look in "${looks[@]}"; do
  capture "$old" "$look" "$work/old-$look"
  capture "$new" "$look" "$work/new-$look"
  for shot in "$work/new-$look"/*.png; do
    window=$(basename "$shot" .png)
    cp "$shot" "$out/new_${look}_$window.png"
    if [ -f "$work/old-$look/$window.png" ]; then
      cp "$work/old-$look/$window.png" "$out/old_${look}_$window.png"
      echo "$look $window $(python3 "$here/compare_pngs.py" "$out/old_${look}_$window.png" "$out/new_${look}_$window.png" \
        "$out/diff_${look}_$window.png")"
    else
      echo "$look $window (no old picture)"
    fi
  done
done
