#!/usr/bin/env bash
# Installs the Debian packages Quorix needs to build and test, skipping the ones already present.
# Usage: scripts/deps.sh [build|test|run]
set -euo pipefail

need=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev qt6-base-dev
      fonts-liberation fonts-wine libx11-dev)
case "${1:-test}" in
  test) need+=(xvfb xauth x11-utils poppler-utils clang libclang-rt-14-dev
              appstream desktop-file-utils dpkg-dev file
              dbus at-spi2-core python3 python3-pyatspi xdotool x11-xkb-utils xclip) ;;
  run)  need+=(xvfb xauth) ;;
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
