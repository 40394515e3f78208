#!/usr/bin/env bash
# Sets up, builds, makes the sample data folder and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
exec ./"${BUILD_DIR:-build}"/qinghe "$@"
