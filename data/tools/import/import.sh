#!/usr/bin/env bash
# Writes the poem, poem practice, 弟子规 and 三字经 tables of data/content
# from the npm packages chinese-poetry (texts, traditional characters) and
# pinyin-pro (pinyin), converting to simplified characters with Debian's
# opencc, and the tables of our own texts beside this script (stories, games,
# idioms, tongue twisters, English stories and dialogues). Run it by hand
# when a text, the poem list or the corrections change; the tables it writes
# are committed, so the normal build needs no network.
#
#   data/tools/import/import.sh          (needs npm, node and opencc)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)

poetry_version=2.0.1
pinyin_version=3.29.5

for tool in npm node opencc; do
  command -v "$tool" >/dev/null || {
    echo "import.sh: needs $tool (apt-get install nodejs npm opencc)" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm init -y >/dev/null &&
  npm install --no-audit --no-fund --ignore-scripts \
    "chinese-poetry@$poetry_version" "pinyin-pro@$pinyin_version" >/dev/null)
node "$here/import.mjs" --modules "$work/node_modules" \
  --poetry "$work/node_modules/chinese-poetry/dist" --tables "$here" --out "$root/data/content"
