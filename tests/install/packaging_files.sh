#!/usr/bin/env bash
# packaging_files.sh CHECK PACKAGING_DIR [PROGRAM]: checks one of the files a desktop reads (desktop,
# appstream, mime, man) with its own tool. Exits 77 (skipped) when that tool is missing.
set -u
check=$1
dir=$2
program=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
  done
}
entry=$dir/midp-designer.desktop
value() { sed -n "s/^$1=//p" "$entry"; }

case $check in
desktop)
  need desktop-file-validate
  # Hints and warnings come with exit 0; any of them counts.
  desktop-file-validate "$entry" >"$work/out" 2>&1 || { cat "$work/out"; fail "invalid desktop entry"; }
  [ -s "$work/out" ] && { cat "$work/out"; fail "desktop-file-validate complained"; }
  [ "$(value Exec)" = "midp-designer %f" ] || fail "Exec is '$(value Exec)'"
  [ -f "$dir/$(value Icon).svg" ] || fail "no icon file for Icon=$(value Icon)"
  for type in $(value MimeType | tr ';' ' '); do
    grep -q "<mime-type type=\"$type\">" "$dir/midp-designer-mime.xml" || fail "no file type $type"
  done
  ;;
appstream)
  need appstreamcli
  metainfo=$dir/io.example.MidpScreenDesigner.metainfo.xml
  appstreamcli validate --no-net "$metainfo" >"$work/out" 2>&1 || { cat "$work/out"; fail "invalid metainfo"; }
  grep -q "<launchable type=\"desktop-id\">midp-designer.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch midp-designer.desktop"
  ;;
mime)
  need update-mime-database
  mkdir -p "$work/mime/packages"
  cp "$dir/midp-designer-mime.xml" "$work/mime/packages/midp-designer.xml"
  # Pointed at the temporary folder, it does not warn that desktops will not look there.
  XDG_DATA_HOME=$work XDG_DATA_DIRS=$work update-mime-database "$work/mime" >"$work/out" 2>&1 || { cat "$work/out"; fail "update-mime-database failed"; }
  [ -s "$work/out" ] && { cat "$work/out"; fail "update-mime-database complained"; }
  grep -qx '[0-9]*:application/x-midplayout+json:\*\.midplayout' "$work/mime/globs2" ||
    fail "no glob *.midplayout"
  grep -qx 'application/x-midplayout+json application/json' "$work/mime/subclasses" ||
    fail "not a sub-class of application/json"
  grep -aq '"midp-screen-layout"' "$work/mime/magic" || fail "no magic for the format tag"
  ;;
man)
  need groff man
  page=$dir/midp-designer.1
  groff -man -Tutf8 -ww -z "$page" >"$work/out" 2>&1 || { cat "$work/out"; fail "groff failed"; }
  [ -s "$work/out" ] && { cat "$work/out"; fail "groff warned"; }
  MANWIDTH=80 man -l -P cat "$page" >"$work/page" 2>"$work/err" || { cat "$work/err"; fail "man -l failed"; }
  [ -s "$work/err" ] && { cat "$work/err"; fail "man -l warned"; }
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "THE PROJECT FILE" "EXIT STATUS" EXAMPLES FILES; do
    grep -qx "$section" "$work/page" || fail "no section $section"
  done
  # Every option the program's own usage text names is described.
  options=$("$program" --help | grep -o -- '--[a-z][a-z-]*[a-z]' | sort -u)
  [ -n "$options" ] || fail "$program --help names no options"
  for option in $options; do
    grep -Eq -- "^ +(-h, )?$option( |$)" "$work/page" || fail "option $option is not described"
  done
  ;;
*)
  fail "unknown check $check"
  ;;
esac
echo "PASS"
