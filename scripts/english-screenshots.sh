#!/usr/bin/env bash
# Takes docs/english-*.png at 1366x768 on a private X display with openbox:
#   bash scripts/english-screenshots.sh [build folder] [display number]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
display=${2:-63}
home=$(mktemp -d)
Xvfb ":$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$openbox" "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
sleep 1.5
DISPLAY=":$display" openbox >/dev/null 2>&1 &
openbox=$!
sleep 1.5
# A fresh user: no kept window place, docks or language.
DISPLAY=":$display" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  XDG_CACHE_HOME="$home/cache" "$build/tests/english_screenshots" "$root/docs"
ls "$root"/docs/english-*.png
