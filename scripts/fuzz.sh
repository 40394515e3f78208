#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a short
# while (seconds, default 30) from its seeds: fuzz/corpus/<target>, and the
# content files of the data folder when there is one. New inputs collect in
# the build folder's corpus; a crash stops the script with the input saved.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
shift || true
build_dir="${FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQINGHE_FUZZ=ON -DQINGHE_SANITIZE=ON -DQINGHE_DESKTOP=OFF -DQINGHE_DATA=OFF \
  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}" --target fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
data="${QINGHE_DATA_DIR:-$PWD/${BUILD_DIR:-build}/Data}"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
for target in "${targets[@]}"; do
  corpus="$build_dir/corpus/$target"
  artifacts="$build_dir/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  seeds=("fuzz/corpus/$target")
  [ "$target" = fuzz_content_reader ] && [ -d "$data/XML" ] && seeds+=("$data/XML")
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -print_final_stats=1
           -artifact_prefix="$artifacts")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  echo "== $target: ${seconds}s"
  if ! "$build_dir/fuzz/$target" "${options[@]}" "$corpus" "${seeds[@]}" >"$build_dir/$target.log" 2>&1; then
    tail -n 60 "$build_dir/$target.log"
    echo "$target: failed; the input is in $artifacts (replay: $build_dir/fuzz/$target FILE)"
    exit 1
  fi
  grep -E "^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" \
    "$build_dir/$target.log" | tr '\n' ' '
  echo
done
