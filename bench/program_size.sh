#!/usr/bin/env bash
# The program's size once stripped, against the help's claim "Small (under 500KB)" (500 x 1,024
# bytes, and 500,000 bytes for the strict reading). Usage: bench/program_size.sh [build folder]
set -euo pipefail
build=${1:-build}
program="$build/src/app/quorix"
[ -x "$program" ] || { echo "no $program: build first (cmake --build $build)" >&2; exit 1; }
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
strip -o "$stripped" "$program"
bytes=$(stat -c %s "$stripped")
awk -v b="$bytes" 'BEGIN {
  printf "stripped program: %d bytes (%.1f KiB)\n", b, b / 1024
  printf "  ratio to 500 KiB (512,000 bytes): %.3f; to 500,000 bytes: %.3f (aim < 1)\n", b / 512000, b / 500000
}'
