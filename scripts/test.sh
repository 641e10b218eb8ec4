#!/usr/bin/env bash
# Installs what is needed, checks the formatting of product code, builds and runs every test.
#   scripts/test.sh              build/ : RelWithDebInfo, all tests; then the fuzz targets (clang) in build-fuzz/
#   scripts/test.sh --sanitize   build-sanitize/ : ASan + UBSan, all tests
#   scripts/test.sh --tsan       build-tsan/ : ThreadSanitizer, the tests labelled "concurrency"
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-deps.sh

mode=normal
case "${1:-}" in
  --sanitize) mode=sanitize ;;
  --tsan) mode=tsan ;;
  "") ;;
  *) echo "usage: $0 [--sanitize|--tsan]" >&2; exit 2 ;;
esac

export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
jobs=$(nproc)

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
ctest_args=()
case $mode in
  sanitize) build=build-sanitize; flags+=(-DTOLVA_SANITIZE=ON -DTOLVA_BENCH=OFF)
            export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
            export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ;;
  tsan) build=build-tsan; flags+=(-DTOLVA_TSAN=ON -DTOLVA_BENCH=OFF); ctest_args+=(-L concurrency)
        export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ;;
esac

if [ $mode = normal ]; then
  bash scripts/check-format.sh
fi

cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure -j "$jobs" "${ctest_args[@]}")

if [ $mode = normal ] && [ -n "$(find fuzz -mindepth 2 -name CMakeLists.txt -print -quit 2>/dev/null)" ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVA_FUZZ=ON
  cmake --build build-fuzz -j "$jobs" --target tolva_fuzz
  (cd build-fuzz && ctest --output-on-failure -j "$jobs" -L fuzz)
fi
