#!/usr/bin/env bash
# data-manifest.sh write|check DATA_DIR MANIFEST
# write: records every file of the built data folder with its checksum.
# check: fails, naming each file, when the folder no longer holds exactly
# what was recorded (a test that saved settings into it, say).
set -euo pipefail
mode="$1"
data="$2"
manifest="$3"
list() {
  (cd "$data" && find . -type f ! -name '.*-record' -print0 | LC_ALL=C sort -z |
    xargs -0 -r sha256sum)
}
case "$mode" in
  write) list > "$manifest.tmp" && mv "$manifest.tmp" "$manifest" ;;
  check)
    if ! diff <(cat "$manifest") <(list) > /tmp/qinghe-data-diff.$$; then
      echo "The built data folder $data changed since the build:"
      sed -n 's/^[<>] [0-9a-f]*  / /p' /tmp/qinghe-data-diff.$$ | sort -u
      rm -f /tmp/qinghe-data-diff.$$
      exit 1
    fi
    rm -f /tmp/qinghe-data-diff.$$
    echo "The built data folder is as the build made it."
    ;;
  *) echo "usage: $0 write|check DATA_DIR MANIFEST" >&2; exit 2 ;;
esac
