#!/usr/bin/env bash
# Builds the benchmarks (optimised) into build-bench/ and runs them all; the ratios to their
# baselines and the targets are printed at the end. Extra arguments go to Google Benchmark,
# e.g. --benchmark_filter=DragMove.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=build-bench BUILD_TYPE=Release bash scripts/build.sh -DMIDP_BUILD_BENCH=ON \
  -DMIDP_BUILD_TESTS=OFF
QT_QPA_PLATFORM=offscreen ./build-bench/bench/midp_bench "$@"
QT_QPA_PLATFORM=offscreen ./build-bench/bench/memory_probe
