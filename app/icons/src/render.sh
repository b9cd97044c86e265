#!/usr/bin/env bash
# Renders the tool-bar pictures from these SVG sources into the PNG sizes
# that app/icons.qrc lists (needs ImageMagick with its SVG delegate).
set -euo pipefail
cd "$(dirname "$0")"
for source in *.svg; do
  name=${source%.svg}
  for size in 16 24 32 48; do
    convert -background none -density $((96 * size / 24 * 4)) "$source" -resize "${size}x${size}" "../$name-$size.png"
  done
done
