#!/usr/bin/env bash
# Fails when a program linked with the document library needs Qt Widgets, directly or through
# any library it loads.
set -euo pipefail
for program in "$@"; do
  if ldd "$program" | grep -q 'libQt6Widgets'; then
    echo "$program loads Qt Widgets:" >&2
    ldd "$program" | grep 'libQt6Widgets' >&2
    exit 1
  fi
  ldd "$program" | grep -q 'libQt6Gui' || { echo "$program: no Qt Gui, nothing was checked" >&2; exit 1; }
done
