#!/usr/bin/env bash
# Speaks every line of the speech lists into an mp3 under the data folder, with
# espeak-ng and lame.
#
#   speak.sh --out DATA_DIR --cache CACHE_DIR --record RECORD LIST...
#
# A speech list has one line per file: VOICE <tab> PATH <tab> TEXT, PATH
# relative to DATA_DIR. Synthesis is slow next to the rest of the data build,
# so each result is kept in CACHE_DIR under a hash of the recipe, voice and
# text: a rebuild only speaks lines it has never spoken. RECORD lists the files
# made last time with their keys; those no list names any more are removed.
set -euo pipefail

# Changing how speech is made must change every cache key.
recipe_version=1

rate_for() {
  case $1 in
    cmn*) echo 135 ;;
    *) echo 145 ;;
  esac
}

synthesise() {  # --synth CACHE_DIR VOICE TEXT KEY
  local cache=$1 voice=$2 text=$3 key=$4
  local wav="$cache/$key.$$.wav" mp3="$cache/$key.$$.mp3"
  if ! printf '%s\n' "$text" | espeak-ng -v "$voice" -s "$(rate_for "$voice")" --stdin -w "$wav" ||
    ! lame --quiet -V 5 "$wav" "$mp3"; then
    rm -f "$wav" "$mp3"
    echo "speak.sh: could not speak \"$text\" with voice $voice" >&2
    return 1
  fi
  rm -f "$wav"
  mv -f "$mp3" "$cache/$key.mp3"
}

if [ "${1:-}" = --synth ]; then
  shift
  synthesise "$@"
  exit
fi

out="" cache="" record=""
while [ $# -gt 0 ]; do
  case $1 in
    --out) out=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    --record) record=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "speak.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ -z "$out" ] || [ -z "$cache" ] || [ -z "$record" ]; then
  echo "usage: speak.sh --out DATA_DIR --cache CACHE_DIR --record RECORD LIST..." >&2
  exit 2
fi
missing=""
for tool in espeak-ng lame; do
  command -v "$tool" >/dev/null || missing="$missing $tool"
done
if [ -n "$missing" ]; then
  echo "speak.sh: speech needs${missing}, which is not installed: apt-get install espeak-ng lame" >&2
  exit 1
fi

mkdir -p "$cache" "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Unique lines; one path spoken two different ways is a mistake in the tables.
# Paths are compared without letter case, as the program finds them.
cat -- "$@" | LC_ALL=C awk -F'\t' '
  NF != 3 || $2 == "" { printf "speak.sh: malformed speech line: %s\n", $0 > "/dev/stderr"; bad = 1; next }
  $2 ~ /(^|\/)\.\.(\/|$)/ || $2 ~ /^\// { printf "speak.sh: path outside the data folder: %s\n", $2 > "/dev/stderr"; bad = 1; next }
  {
    folded = tolower($2)
    if (folded in seen) {
      if (seen[folded] != $1 "\t" $3)
        { printf "speak.sh: %s is spoken two ways: \"%s\" and \"%s\"\n", $2, seen[folded], $1 "\t" $3 > "/dev/stderr"; bad = 1 }
      next
    }
    seen[folded] = $1 "\t" $3
    print
  }
  END { exit bad }
' >"$work/lines"

version=$(espeak-ng --version | head -n 1)
# Hash every line's recipe in one sha1sum run: a fork per line would cost more
# than the rest of a cached build.
mkdir "$work/recipes"
paths=() voices=() texts=()
n=0
while IFS=$'\t' read -r voice path text; do
  paths[n]=$path voices[n]=$voice texts[n]=$text
  printf '%s\n%s\n%s\n%s\n' "$recipe_version" "$version" "$voice" "$text" >"$work/recipes/$n"
  n=$((n + 1))
done <"$work/lines"
keys=()
if [ "$n" -gt 0 ]; then
  while read -r key file; do
    keys[${file##*/}]=$key
  done < <(cd "$work/recipes" && find . -type f -exec sha1sum {} +)
fi

: >"$work/todo"
declare -A queued=()
for ((i = 0; i < n; i++)); do
  key=${keys[i]}
  if [ ! -s "$cache/$key.mp3" ] && [ -z "${queued[$key]:-}" ]; then
    printf '%s\0%s\0%s\0' "${voices[i]}" "${texts[i]}" "$key" >>"$work/todo"
    queued[$key]=1
  fi
done
if [ -s "$work/todo" ]; then
  echo "speak.sh: speaking ${#queued[@]} new phrases"
  # One espeak-ng per core: a clean build speaks some three thousand phrases.
  xargs -0 -n 3 -P "$(nproc)" "$0" --synth "$cache" <"$work/todo"
fi

# The record pairs each file with the key it was copied from: a file still
# there with the same key is left alone, keeping its time.
declare -A previous=()
if [ -f "$record" ]; then
  while IFS=$'\t' read -r key path; do previous[$path]=$key; done <"$record"
fi
# One cp per file and one mkdir per folder: a clean build copies thousands of
# files, and every process started costs more than the copy. A copy cut short
# is made again, since the record is written only at the end.
declare -A current=() made=()
for ((i = 0; i < n; i++)); do
  key=${keys[i]} path=${paths[i]}
  current[$path]=1
  if [ "${previous[$path]:-}" != "$key" ] || [ ! -f "$out/$path" ]; then
    folder=$out/$path
    folder=${folder%/*}
    if [ -z "${made[$folder]:-}" ]; then
      mkdir -p "$folder"
      made[$folder]=1
    fi
    cp -f "$cache/$key.mp3" "$out/$path"
  fi
  printf '%s\t%s\n' "$key" "$path"
done >"$work/record"
for path in "${!previous[@]}"; do
  [ -n "${current[$path]:-}" ] || rm -f "$out/$path"
done
mkdir -p "$(dirname "$record")"
cp "$work/record" "$record.tmp"
mv -f "$record.tmp" "$record"
