#!/usr/bin/env bash
# Renders the desktop icons (the program's and that of its .glo files) from
# these SVG sources into the PNG sizes of the hicolor theme, in hicolor/.
# Needs rsvg-convert (Debian package librsvg2-bin). The PNGs are kept in git,
# so building and packaging do not need it.
set -euo pipefail
cd "$(dirname "$0")"
render() {  # source, context, installed name
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/$2"
    rsvg-convert -w "$size" -h "$size" "$1" -o "hicolor/${size}x${size}/$2/$3.png"
  done
}
render vireska.svg apps vireska
render text-x-glossa.svg mimetypes text-x-glossa
