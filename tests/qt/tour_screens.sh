#!/usr/bin/env bash
# Runs every tour on a virtual X server and checks that each screenshot shows
# a real screen: the program exits 0 and no picture is a blank, single colour.
#   tour_screens.sh PROGRAM TOURS_DIR SELF_DIR
# SELF_DIR is the source folder of the child's own files (the settings as
# shipped): each tour starts from it, whatever earlier runs or tours saved.
set -euo pipefail
program=$(readlink -f "$1")
tours=$(cd "$2" && pwd)
self=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tours save settings: they run on a copy of the application folder, so
# the built data folder stays as the build made it.
app="$work/app"
mkdir -p "$app"
cp -r "$(dirname "$program")/Data" "$app/"
cd "$work"
failed=0
for tour in "$tours"/*.txt; do
  name=$(basename "$tour" .txt)
  mkdir -p "$name" && cd "$name"
  rm -rf "$app/Data/self" && cp -r "$self" "$app/Data/self"
  if ! timeout 300 xvfb-run -a -s "-screen 0 1366x768x24" "$program" --script "$tour" --appdir "$app" \
      > transcript.tsv 2> errors.txt; then
    echo "FAIL $name: the tour did not end cleanly"; tail -5 errors.txt; failed=1
  fi
  wanted=$(grep -c '^shot ' "$tour" || true)
  found=0
  for shot in *.png; do
    [ -e "$shot" ] || continue
    found=$((found + 1))
    # The spread of the pixel values: 0 for a blank screen of one colour.
    spread=$(convert "$shot" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    if awk -v s="$spread" 'BEGIN { exit !(s < 0.02) }'; then
      echo "FAIL $name/$shot looks blank (spread $spread)"; failed=1
    else
      echo "ok   $name/$shot (spread $spread)"
    fi
  done
  if [ "$found" -ne "$wanted" ]; then
    echo "FAIL $name: $found screenshots of $wanted"; failed=1
  fi
  cd "$work"
done
exit $failed
