#!/usr/bin/env bash
# Fails when a program linked with the document library needs Qt Widgets, directly or through
# any library it loads.
set -euo pipefail
for program in "$@"; do
  # Read whole first: grep -q stopping early would end ldd with SIGPIPE.
  libraries=$(ldd "$program")
  if grep -q 'libQt6Widgets' <<<"$libraries"; then
    echo "$program loads Qt Widgets:" >&2
    grep 'libQt6Widgets' <<<"$libraries" >&2
    exit 1
  fi
  grep -q 'libQt6Gui' <<<"$libraries" || { echo "$program: no Qt Gui, nothing was checked" >&2; exit 1; }
done
