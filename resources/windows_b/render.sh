#!/usr/bin/env bash
# Renders the window icons and header pictures from their SVG sources into the PNG sizes the
# windows use (Qt here has no SVG image plugin). Needs rsvg-convert (Debian: librsvg2-bin).
# Run it after changing an SVG and commit the PNGs with it. The PNGs are then recompressed by
# ../shrink_pngs.sh (optipng, zopflipng).
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p png
for icon in area volume about help; do
  for size in 16 32 48; do
    rsvg-convert -w "$size" -h "$size" "$icon.svg" -o "png/${icon}_${size}.png"
  done
done
rsvg-convert -w 28 -h 32 about_header.svg -o png/about_header.png
rsvg-convert -w 48 -h 48 help_header.svg -o png/help_header.png
../shrink_pngs.sh png/*.png
