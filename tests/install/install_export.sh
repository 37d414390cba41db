#!/usr/bin/env bash
# Installs the build into a temporary prefix and, with an empty environment, exports a project
# holding a wmf with the installed program: it must find its helper in the install layout and
# must never fall back on the build tree's.
set -u
build=$(realpath "$1")
wmf=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
bindir=$(cache_value CMAKE_INSTALL_BINDIR)
libexecdir=$(cache_value CMAKE_INSTALL_LIBEXECDIR)
# Left empty, these two follow the data root, as GNUInstallDirs does.
datarootdir=$(cache_value CMAKE_INSTALL_DATAROOTDIR)
datadir=$(cache_value CMAKE_INSTALL_DATADIR)
datadir=${datadir:-$datarootdir}
mandir=$(cache_value CMAKE_INSTALL_MANDIR)
mandir=${mandir:-$datarootdir/man}
program=$prefix/$bindir/midp-designer
helper=$prefix/$libexecdir/midp-designer/midp-metafile
for file in "$program" "$helper"; do
  [ -x "$file" ] || fail "$file was not installed as a program"
done
for file in applications/midp-designer.desktop icons/hicolor/scalable/apps/midp-designer.svg \
  icons/hicolor/48x48/apps/midp-designer.png mime/packages/midp-designer.xml \
  metainfo/io.example.MidpScreenDesigner.metainfo.xml; do
  [ -s "$prefix/$datadir/$file" ] || fail "$datadir/$file was not installed"
done
[ -s "$prefix/$mandir/man1/midp-designer.1" ] || fail "the manual page was not installed"
# The PNG's header: signature, IHDR, then width and height as 32-bit big-endian numbers.
png_size=$(od -An -tx1 -j16 -N8 "$prefix/$datadir/icons/hicolor/48x48/apps/midp-designer.png" | tr -d ' \n')
[ "$png_size" = 0000003000000030 ] || fail "the PNG icon is not 48x48 (header $png_size)"

if grep -aqF "$build/app/midp-metafile" "$program"; then
  fail "the installed program carries the build tree's helper path"
fi

mkdir "$work/layout"
cp "$wmf" "$work/layout/rect.wmf"
project() {
  printf '{"format": "midp-screen-layout", "version": 1, "screen": {"width": 240, "height": 320},
"pictures": [%s], "loadedCount": 1, "screenTexts": false}\n' "$2" >"$work/layout/$1.midplayout"
}
project with '{"file": "rect.wmf", "name": "rect", "x": 20, "y": 30, "tag": 1}'
project without ''
export_jpg() { env -i "$program" --export "$work/layout/$1.midplayout" --jpg "$work/$2.jpg" 2>"$work/$2.err"; }

export_jpg with with || { cat "$work/with.err"; fail "the export with the wmf failed"; }
export_jpg without without || { cat "$work/without.err"; fail "the export without pictures failed"; }
[ -s "$work/with.jpg" ] || fail "no snapshot was written"
cmp -s "$work/with.jpg" "$work/without.jpg" && fail "the wmf was not drawn: the snapshot is the empty screen"

# Without the installed helper nothing else may decode the wmf: the export must fail naming it.
mv "$helper" "$helper.away"
export_jpg with gone
status=$?
[ "$status" -eq 1 ] || fail "without its helper the export ended with $status, not 1"
grep -q 'rect.wmf' "$work/gone.err" || { cat "$work/gone.err"; fail "the failure does not name the picture"; }
[ -e "$work/gone.jpg" ] && fail "a snapshot was written although the picture failed"
echo "PASS"
