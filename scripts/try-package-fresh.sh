#!/usr/bin/env bash
# Tries the Debian package on a fresh, minimal Debian 12 made with debootstrap:
# `apt install` of the package alone, then the installed programs at work:
# vireska-translate and Free Pascal on an example and its input, and the
# window started on a virtual X server, with "My Programs" in the pupil's
# documents. Needs root and the Debian archive; takes a few minutes. Not part
# of scripts/test.sh.
# Usage: try-package-fresh.sh [PACKAGE.deb]   (default: build/vireska_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
deb=${1:-$(ls build/vireska_*.deb 2>/dev/null | head -n 1)}
[ -f "$deb" ] || { echo "no package: run scripts/package.sh first" >&2; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap

root=$(mktemp -d /tmp/vireska-fresh.XXXXXX)
chmod 755 "$root"  # the root folder of the system being made
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "== A minimal Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" >"$root.debootstrap.log" 2>&1 \
  || { tail "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/vireska.deb"
cp examples/emvadon_kyklou.glo examples/emvadon_kyklou.in examples/emvadon_kyklou.out "$root/tmp/"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 bash -c "$1"; }

echo "== apt install ./vireska.deb"
in_root "apt-get update -qq && apt-get install -y -qq /tmp/vireska.deb >/tmp/apt.log 2>&1 || { tail /tmp/apt.log; exit 1; }"
in_root "useradd -m pupil"

echo "== vireska-translate, fpc and the program on an example"
in_root "su pupil -c 'cd /tmp && vireska-translate emvadon_kyklou.glo >kyklos.pas \
  && fpc -l- -v0 kyklos.pas >/dev/null && ./kyklos <emvadon_kyklou.in | cmp - emvadon_kyklou.out'"

echo "== the window on a virtual X server (xvfb installed only for this)"
in_root "apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null"
in_root "su pupil -c 'cd && timeout 60 xvfb-run -a vireska --screenshot /tmp/window.png /tmp/emvadon_kyklou.glo \
  && test -s /tmp/window.png && test -d \"\$HOME/Documents/Vireska/My Programs\"'"
echo "The package installs and works on a fresh Debian 12."
