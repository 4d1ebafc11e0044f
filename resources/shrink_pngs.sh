#!/usr/bin/env bash
# Recompresses PNGs in place, losslessly: the same pixels, colour type and bit depth, only a
# smaller compressed stream (and no ancillary chunks, which Qt does not read). The icons and
# pictures are built into the program, so every byte saved here is a byte less in it. Needs
# optipng and zopflipng (Debian: optipng, zopfli). Run it on what render_icons.py and the
# render.sh scripts write.
#
#   resources/shrink_pngs.sh FILE.png...
set -euo pipefail
for tool in optipng zopflipng; do
  command -v "$tool" >/dev/null || { echo "shrink_pngs.sh: $tool is missing (apt-get install optipng zopfli)" >&2; exit 1; }
done
shrink() {
  local file=$1 tried=$1.zopfli.png
  optipng -quiet -o5 -nb -nc -np -strip all "$file"
  zopflipng -y --iterations=100 --filters=01234mepb "$file" "$tried" >/dev/null
  # zopflipng may pick another colour type (a palette): keep only a result of the same type.
  if cmp -s <(head -c 26 "$file") <(head -c 26 "$tried") && [ "$(stat -c %s "$tried")" -lt "$(stat -c %s "$file")" ]; then
    mv "$tried" "$file"
  else
    rm "$tried"
  fi
}
export -f shrink
printf '%s\0' "$@" | xargs -0 -P "$(nproc)" -n1 bash -c 'shrink "$1"' _
