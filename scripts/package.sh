#!/usr/bin/env bash
# Installs what is missing, builds Vireska into build/ and makes its Debian
# package there: build/vireska_<version>_<architecture>.deb, which
#   apt install ./build/vireska_*.deb
# installs with everything it needs to run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
(cd build && cpack -G DEB >/dev/null)
ls build/vireska_*.deb
