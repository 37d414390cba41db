#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer, UndefinedBehaviorSanitizer and leak
# checking into build-asan/ and runs it; any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=build-asan BUILD_TYPE=Debug bash scripts/build.sh \
  -DMIDP_SANITIZE="-fsanitize=address,undefined"
export QT_QPA_PLATFORM=offscreen
# No strict_string_checks: strndup may read an unterminated buffer up to its bound, as
# libxkbcommon does when the X11 platform starts.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --no-tests=error -j2
