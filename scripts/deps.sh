#!/usr/bin/env bash
# Installs the Debian packages that Vireska needs to build, test and run,
# skipping those already there. Run as root (or through sudo).
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6
  qt6-tools-dev qt6-l10n-tools
  dpkg-dev file desktop-file-utils appstream shared-mime-info
  libx11-dev libxtst-dev
  fp-compiler fp-units-rtl
  xterm xvfb xauth fonts-dejavu-core
  clang
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
