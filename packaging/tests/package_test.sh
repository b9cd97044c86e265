#!/usr/bin/env bash
# Builds the .deb from the build with CPack into a temporary folder, lists its
# contents (dpkg-deb -c) and checks its files and control fields.
# Usage: package_test.sh BUILD_DIR PROGRAM...
set -euo pipefail
build=$1
shift
programs=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/vireska_*.deb)
[ -f "${debs[0]}" ] || { ls "$work"; echo "FAIL: no vireska_*.deb" >&2; exit 1; }
deb=${debs[0]}
echo "== $(basename "$deb")"
dpkg-deb -c "$deb" | tee "$work/contents"

id=org.vireska.Vireska
for path in "${programs[@]/#/usr/bin/}" \
    usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/mime/packages/vireska.xml usr/share/vireska/help/vireska.html \
    usr/share/icons/hicolor/48x48/apps/vireska.png usr/share/icons/hicolor/scalable/apps/vireska.svg \
    usr/share/icons/hicolor/48x48/mimetypes/text-x-glossa.png; do
  grep -q " \./$path\$" "$work/contents" || fail "$path not in the package"
done

[ "$(dpkg-deb -f "$deb" Package)" = vireska ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 \
    qt6-qpa-plugins fp-compiler fp-units-rtl xterm fonts-dejavu-core; do
  [[ ",$depends," =~ [,\ ]$package[,\ ] ]] || fail "no dependency on $package"
done

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
