#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop would
# see it: every file in its place, the desktop entry, the AppStream file and
# the file type valid and agreeing with each other, the installed
# vireska-translate translating as the built one does, and the installed
# window starting, with "My Programs" in the user's documents.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR BUILT_TRANSLATE_TOOL PROGRAM...
set -euo pipefail
build=$1 source=$2 built_translate=$3
shift 3
programs=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

id=org.vireska.Vireska
expected=(
  share/vireska/help/vireska.html
  share/vireska/help/vireska-index.txt
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/mime/packages/vireska.xml
  share/icons/hicolor/scalable/apps/vireska.svg
  share/icons/hicolor/scalable/mimetypes/text-x-glossa.svg
)
for program in "${programs[@]}"; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program missing or not executable"
done
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "$file missing"
done
for size in 16 22 24 32 48 64 128 256; do
  for icon in apps/vireska mimetypes/text-x-glossa; do
    png=$prefix/share/icons/hicolor/${size}x${size}/$icon.png
    file "$png" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "$png is not a ${size}x${size} PNG"
  done
done

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "appstreamcli validate"; }

# The desktop entry starts an installed program with its icon and offers it
# the file type that the MIME database then gives every .glo file.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "vireska %f" ] || fail "Exec is '$(entry Exec)'"
[ "$(entry MimeType)" = "text/x-glossa;" ] || fail "MimeType is '$(entry MimeType)'"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$(entry Icon).png" ] || fail "no icon named '$(entry Icon)'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "the AppStream file does not launch $id.desktop"
update-mime-database "$prefix/share/mime" || fail "update-mime-database"
grep -qx "50:text/x-glossa:\*.glo" "$prefix/share/mime/globs2" || fail "*.glo is not text/x-glossa"
grep -qx "text/x-glossa text/plain" "$prefix/share/mime/subclasses" || fail "text/x-glossa is not text/plain"
grep -qx "text/x-glossa:text-x-glossa" "$prefix/share/mime/icons" 2>/dev/null \
  || grep -q "text-x-glossa" "$prefix/share/mime/text/x-glossa.xml" || fail "text/x-glossa has no icon"

# The installed command-line tool translates an example as the built one does.
example=$source/examples/emvadon_kyklou.glo
"$prefix/bin/vireska-translate" "$example" >"$work/installed.pas" 2>"$work/installed.msg" \
  || fail "installed vireska-translate: exit $?"
"$built_translate" "$example" >"$work/built.pas" 2>"$work/built.msg"
grep -q "^begin" "$work/installed.pas" || fail "no Pascal from the installed vireska-translate"
cmp -s "$work/installed.pas" "$work/built.pas" || fail "installed and built vireska-translate differ"

# The installed window starts, translates and draws itself; its work folder
# is the user's, never the program's (bin is writable here when run as root).
home=$work/home
mkdir -p "$home"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
  QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/vireska" --screenshot "$work/window.png" "$example" \
  || fail "installed vireska did not run: exit $?"
[ -s "$work/window.png" ] || fail "installed vireska drew no window"
[ -d "$home/Documents/Vireska/My Programs" ] || fail "no My Programs in the user's documents"
[ ! -e "$prefix/bin/My Programs" ] || fail "My Programs made in the program's folder"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed and checked under $prefix"
