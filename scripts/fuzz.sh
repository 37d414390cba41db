#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs each for FUZZ_SECONDS (default 60), or only the targets named as arguments:
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh import metafile
# New interesting inputs go to build-fuzz/corpus/TARGET; crashes to build-fuzz/crashes/TARGET.
# Copy a crash into fuzz/corpus/TARGET once it is fixed: the tests replay that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(naming generator import metafile project)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIDP_BUILD_FUZZ=ON -DMIDP_BUILD_TESTS=OFF \
  -DMIDP_SANITIZE="-fsanitize=address,undefined,fuzzer-no-link" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target midp-metafile $(printf '%s_fuzz ' "${targets[@]}")

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  crashes=build-fuzz/crashes/$target
  mkdir -p "$corpus" "$crashes"
  echo "== $target: ${seconds}s"
  options=()
  fatal=1
  timeout=10
  asan=$ASAN_OPTIONS
  if [ "$target" = import ]; then
    # Metafiles go to the helper process, which may take 10 s to start and 10 s more to decode
    # before the import gives up on it; under the sanitizers it gets near that, and a slow helper
    # is the import working as meant. A hang in the import itself is still caught at 30 s.
    timeout=30
  fi
  if [ "$target" = metafile ]; then
    # The helper process runs these libraries with 1 GB of address space, where a huge
    # allocation fails instead of growing; their own faults end only the helper, so what is
    # found here is reported but does not fail the run.
    asan=allocator_may_return_null=1:max_allocation_size_mb=1024:detect_leaks=0
    options=(-malloc_limit_mb=4096 -rss_limit_mb=4096)
    fatal=0
  fi
  if ! ASAN_OPTIONS=$asan ./build-fuzz/fuzz/${target}_fuzz "$corpus" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout="$timeout" "${options[@]}" \
      -artifact_prefix="$crashes/" -print_final_stats=1 >"build-fuzz/$target.log" 2>&1; then
    tail -40 "build-fuzz/$target.log"
    if [ $fatal = 1 ]; then
      status=1
    else
      echo "== $target: a fault inside the metafile libraries (isolated in the helper process)"
    fi
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' \
    "build-fuzz/$target.log" || true
done
exit $status
