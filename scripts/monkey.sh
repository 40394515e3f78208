#!/usr/bin/env bash
# Runs the monkey (random steps against the headless program) in the
# sanitizer build, on a throw-away copy of the data folder when there is one.
#   scripts/monkey.sh [STEPS] [SEED]     (defaults: 100000 steps, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."

steps="${1:-100000}"
seed="${2:-${MONKEY_SEED:-1}}"
program="${ASAN_BUILD_DIR:-build-asan}/qinghe"
[ -x "$program" ] || { echo "monkey: build $program first (scripts/sanitize.sh)"; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/qinghe-monkey.XXXXXX")"
trap 'rm -rf "$work"' EXIT
data="${QINGHE_DATA_DIR:-$PWD/${BUILD_DIR:-build}/Data}"
if [ -d "$data" ]; then
  cp -r "$data" "$work/Data"
else
  echo "monkey: no data folder at $data; running without one"
  mkdir -p "$work/Data/self"
fi
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
"$program" --headless --monkey "$steps" --seed "$seed" --appdir "$work"
