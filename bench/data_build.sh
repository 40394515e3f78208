#!/usr/bin/env bash
# How long a clean data build takes, speech included: the data folder and the
# speech cache of a configured build folder are removed, the data tools are
# built first (not timed), then the data target is built and timed.
#
#   bench/data_build.sh [BUILD_DIR]        (default: build)
#
# Prints the whole time, the speech step's share (from Ninja's log), the
# number of phrases spoken and the load average at the start: the machine is
# shared, so read the figure with the load beside it.
set -euo pipefail
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || { echo "data_build.sh: $build is no configured build folder" >&2; exit 2; }
grep -q '^QINGHE_DATA:BOOL=ON' "$build/CMakeCache.txt" || {
  echo "data_build.sh: $build is configured without -DQINGHE_DATA=ON" >&2
  exit 2
}

tools=(qinghe_content qinghe_items)
cmake --build "$build" --target help | grep -q '^qinghe_pictures:' && tools+=(qinghe_pictures)
cmake --build "$build" --target "${tools[@]}" >/dev/null

rm -rf "$build/Data" "$build/data-build/speech-cache"
load=$(cut -d' ' -f1-3 /proc/loadavg)
start=$(date +%s.%N)
cmake --build "$build" --target qinghe_data >/dev/null
end=$(date +%s.%N)

phrases=$(wc -l <"$build/Data/.speech-record")
# Ninja's log: start and end in ms, then the output; the last line of an
# output is its latest run.
speech_ms=$(awk -F'\t' '$4 ~ /Data\/\.speech-record$/ { ms = $2 - $1 } END { print ms + 0 }' "$build/.ninja_log")
awk -v s="$start" -v e="$end" -v ms="$speech_ms" -v n="$phrases" -v c="$(nproc)" -v l="$load" 'BEGIN {
  printf "clean data build: %.0f s (speech %.0f s, %d phrases, %d cores), load %s at the start\n",
    e - s, ms / 1000, n, c, l
}'
