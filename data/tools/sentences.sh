#!/usr/bin/env bash
# One recording of all example sentences of a word table, in row order:
#
#   sentences.sh TABLE OUT           speak, join and encode OUT (FLAC bytes);
#                                    refuse when a row's snd_juzi does not
#                                    hold the measured place of its sentence
#   sentences.sh --print TABLE OUT   the same, printing "word<TAB>m:ss.s,m:ss.s"
#                                    per row instead of refusing (to fill the
#                                    table after its sentences changed)
#
# Each sentence is spoken by espeak-ng (en-us) and framed by a short silence;
# a row's place starts in the silence before its sentence and ends in the
# silence after it, both written to a tenth of a second, so a player cut at
# those times gets the whole sentence and nothing of its neighbours. The
# recording is FLAC: a player finds any place in it at once (an mp3 is found
# only by decoding up to the place), and its times are exact.
set -euo pipefail

print=0
if [ "${1:-}" = --print ]; then
  print=1
  shift
fi
if [ $# -ne 2 ]; then
  echo "usage: sentences.sh [--print] TABLE OUT" >&2
  exit 2
fi
table=$1 out=$2
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || {
    echo "sentences.sh: needs $tool: apt-get install espeak-ng sox" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050
gap=0.3  # seconds of silence before and after each sentence

# word<TAB>sentence<TAB>snd_juzi, from the header's column names.
awk -F'\t' '
  /^#/ || /^@/ || $0 == "" { next }
  !header { for (i = 1; i <= NF; ++i) column[$i] = i; header = 1
            if (!("EnglishName" in column) || !("EngJuzi" in column) || !("snd_juzi" in column))
              { print "sentences.sh: the table needs EnglishName, EngJuzi and snd_juzi" > "/dev/stderr"; exit 1 }
            next }
  { print $column["EnglishName"] "\t" $column["EngJuzi"] "\t" $column["snd_juzi"] }
' "$table" >"$work/rows"

sox -n -r $rate -c 1 -b 16 "$work/gap.wav" trim 0 $gap
frames=0 n=0 bad=0
parts=()
gapFrames=$(soxi -s "$work/gap.wav")
while IFS=$'\t' read -r word sentence place; do
  n=$((n + 1))
  printf '%s\n' "$sentence" | espeak-ng -v en-us -s 130 --stdin -w "$work/raw.wav"
  sox "$work/raw.wav" -r $rate -c 1 -b 16 "$work/$n.wav"
  length=$(soxi -s "$work/$n.wav")
  start=$((frames + gapFrames))
  end=$((start + length))
  parts+=("$work/gap.wav" "$work/$n.wav" "$work/gap.wav")
  frames=$((end + gapFrames))
  # Start rounded down and end rounded up to a tenth, both inside the gaps.
  measured=$(awk -v s="$start" -v e="$end" -v r=$rate 'function t(x) { m = int(x / 600); return sprintf("%d:%04.1f", m, (x - m * 600) / 10) }
    BEGIN { print t(int(s * 10 / r)) "," t(int((e * 10 + r - 1) / r)) }')
  if [ $print = 1 ]; then
    printf '%s\t%s\n' "$word" "$measured"
  elif [ "$place" != "$measured" ]; then
    echo "sentences.sh: $table: \"$word\": snd_juzi is \"$place\", the recording puts it at \"$measured\" (refill with --print)" >&2
    bad=1
  fi
done <"$work/rows"
[ $bad = 0 ] || exit 1

sox "${parts[@]}" -t flac "$work/all.flac"
mkdir -p "$(dirname "$out")"
if ! cmp -s "$work/all.flac" "$out"; then cp "$work/all.flac" "$out"; fi
