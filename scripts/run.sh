#!/usr/bin/env bash
# Installs what is missing, builds Vireska and starts it on the file named as
# the first argument, or on an example program when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
file=${1:-examples/emvadon_kyklou.glo}
if [ -x build/app/vireska ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting Vireska inside a virtual X server (xvfb-run)." >&2
    exec xvfb-run -a build/app/vireska "$file"
  fi
  exec build/app/vireska "$file"
fi
exec build/translator/tool/vireska-translate "$file"
