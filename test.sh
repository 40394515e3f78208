#!/usr/bin/env bash
# Sets up, builds and runs every test, in stages that each stop the script
# when they fail:
#   1. the normal build (desktop and data folder) and its tests;
#   1b. the Debian package: built, installed, played as an unprivileged
#      user and purged (scripts/package.sh);
#   2. the same tests under AddressSanitizer (leaks included) and
#      UndefinedBehaviorSanitizer (build-asan, no desktop, no data build);
#   3. a short run of every fuzz target (build-fuzz, clang + libFuzzer);
#   4. 100,000 monkey steps under the sanitizers;
#   5. a check that no stage changed the built data folder.
# QINGHE_QUALITY=0 runs the first stage only; FUZZ_SECONDS and MONKEY_STEPS
# change the length of stages 3 and 4.
set -euo pipefail
cd "$(dirname "$0")"

timings=()
stage() {
  local name="$1"
  shift
  local started=$SECONDS
  echo "=== $name"
  "$@"
  timings+=("$(printf '%-28s %4ds' "$name" $((SECONDS - started)))")
}
report() {
  echo "=== stage times"
  printf '%s\n' "${timings[@]}"
}
trap report EXIT

export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
stage "set-up and build" bash scripts/setup.sh
stage "tests" ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j2
if [ "${QINGHE_QUALITY:-1}" != 0 ]; then
  stage "package" bash scripts/package.sh
  stage "sanitizer build and tests" bash scripts/sanitize.sh
  stage "fuzzing" bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
  stage "monkey" bash scripts/monkey.sh "${MONKEY_STEPS:-100000}"
fi
# Tests run the program on copies: the data folder a user starts next is the
# one the build made.
stage "data folder unchanged" bash scripts/data-manifest.sh check "${BUILD_DIR:-build}/Data" \
  "${BUILD_DIR:-build}/data-manifest.sha256"
