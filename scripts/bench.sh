#!/usr/bin/env bash
# Builds the benchmarks (optimised) into build-bench/ and runs them all; the ratios to their
# baselines and the targets are printed at the end. Extra arguments go to Google Benchmark,
# e.g. --benchmark_filter=DragMove.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The PNG benchmark compares the optimiser with optipng and zopflipng (package zopfli).
missing=()
for p in optipng zopfli; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
BUILD_DIR=build-bench BUILD_TYPE=Release bash scripts/build.sh -DMIDP_BUILD_BENCH=ON \
  -DMIDP_BUILD_TESTS=OFF
QT_QPA_PLATFORM=offscreen ./build-bench/bench/midp_bench "$@"
QT_QPA_PLATFORM=offscreen ./build-bench/bench/memory_probe
QT_QPA_PLATFORM=offscreen ./build-bench/bench/shared_decode_probe
