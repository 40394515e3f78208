#!/usr/bin/env bash
# Whole-process figures of the headless program: wall time and peak memory
# of starting to the main menu and closing it, as medians of several runs,
# in an empty folder and in a copy of the data folder.
#   bench/headless_startup.sh [RUNS] [BUILD_DIR]     (defaults: 11, build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-11}"
build_dir="${2:-${BUILD_DIR:-build}}"
program="$build_dir/qinghe"
[ -x "$program" ] || { echo "build $program first"; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)"; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/qinghe-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
printf 'start\nclose frmMain\n' >"$work/start.txt"
mkdir -p "$work/empty/Data/self"
data="${QINGHE_DATA_DIR:-$build_dir/Data}"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
  local name="$1" folder="$2" times="$work/times" memory="$work/memory"
  : >"$times"
  : >"$memory"
  for _ in $(seq "$runs"); do
    local started ended
    started=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/one" \
      "$program" --headless --script "$work/start.txt" --appdir "$folder" >/dev/null
    ended=$(date +%s%N)
    echo $(((ended - started) / 1000)) >>"$times"
    cat "$work/one" >>"$memory"
  done
  printf '%-14s median %6.1f ms   peak memory %6d KB   (%d runs)\n' "$name" \
    "$(median <"$times" | awk '{ print $1 / 1000 }')" "$(median <"$memory")" "$runs"
}

measure "empty folder" "$work/empty"
if [ -d "$data" ]; then
  cp -r "$data" "$work/data"
  measure "data folder" "$work/data"
else
  echo "data folder: none at $data (set QINGHE_DATA_DIR)"
fi
