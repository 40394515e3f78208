#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, without the desktop and the data folder, and
# runs every test. Tests that need the data folder use the normal build's
# (QINGHE_DATA_DIR) or say that they skip.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${ASAN_BUILD_DIR:-build-asan}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQINGHE_SANITIZE=ON -DQINGHE_DESKTOP=OFF -DQINGHE_DATA=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}"

data="${QINGHE_DATA_DIR:-$PWD/${BUILD_DIR:-build}/Data}"
[ -d "$data/XML" ] && export QINGHE_DATA_DIR="$data"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
ctest --test-dir "$build_dir" --output-on-failure -j2
