#!/usr/bin/env bash
# On demand, never in a normal build: fetches the pinned npm packages into a
# temporary folder and rewrites data/content/学汉字1.tsv from book.tsv. Check
# the pinyin by eye before committing the table.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm init -y >/dev/null &&
  npm install --no-audit --no-fund --silent hanzi-writer-data@2.0.1 pinyin-pro@3.29.4)
node "$here/import.mjs" "$here/book.tsv" "$here/../../content/学汉字1.tsv" "$work"
