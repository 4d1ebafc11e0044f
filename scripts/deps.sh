#!/usr/bin/env bash
# Installs the Debian packages Quorix needs to build and test, skipping the ones already present.
# Usage: scripts/deps.sh [build|run|package|test]
#   build    what building needs; run: also a virtual X server for a machine without a display;
#   package  also what scripts/package runs; test: everything scripts/test runs (all of the above)
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools: Qt's translation tools (lupdate, lrelease) for the .qm files;
# qt6-translations-l10n: Qt's own texts in the user's language (its dialogs), which the tests read.
need=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools
      fonts-liberation fonts-wine libx11-dev libfontconfig-dev)
run=(xvfb xauth qt6-translations-l10n)
package=(dpkg-dev binutils gzip file desktop-file-utils appstream lintian)
case "${1:-test}" in
  build) ;;
  run) need+=("${run[@]}") ;;
  package) need+=("${package[@]}") ;;
  test) need+=("${run[@]}" "${package[@]}" x11-utils poppler-utils clang libclang-rt-14-dev
              dbus at-spi2-core python3 python3-pyatspi xdotool x11-xkb-utils xclip) ;;
  *) echo "usage: scripts/deps.sh [build|run|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${need[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "quorix: installing ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "quorix: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
