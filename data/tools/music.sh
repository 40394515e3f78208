#!/usr/bin/env bash
# Renders a note table to an mp3 with sox (synthesis, mixing, reverb) and lame,
# or to a wav with sox alone when OUTPUT ends in .wav (any letter case).
#
#   music.sh NOTE_TABLE OUTPUT.mp3|OUTPUT.wav
#
# Note table (UTF-8, tab-separated): "#" starts a comment line; directives
#   @tempo BPM          beats per minute (default 100)
#   @level DB           peak level of the result in dBFS (default -3)
#   @reverb PERCENT     reverberance, 0 for none (default 0)
#   @voice NAME WAVE GAIN
#                       starts a voice: WAVE is a sox synth type (sine, square,
#                       triangle, sawtooth, pluck), GAIN its share of the mix
# then one row per note of the current voice: NOTE <tab> BEATS, where NOTE is a
# name with octave (C4 is middle C, sharps "#", flats "b") or R for a rest.
# A header row "Note<tab>Beats" may stand anywhere and is skipped.
# Voices run side by side from the start and are mixed.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: music.sh NOTE_TABLE OUTPUT.mp3|OUTPUT.wav" >&2
  exit 2
fi
table=$1
output=$2
for tool in sox lame; do
  if ! command -v "$tool" >/dev/null; then
    echo "music.sh: '$tool' is not installed (apt-get install sox lame)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per voice: gain, then the sox arguments that synthesise it, one
# effects chain per note, chains separated by ":".
awk -F'\t' -v table="$table" '
function fail(message) {
  printf "%s:%d: %s\n", table, NR, message > "/dev/stderr"
  failed = 1
  exit 1
}
function frequency(note,    letter, rest, semitone, octave) {
  letter = toupper(substr(note, 1, 1))
  semitone = index("C D EF G A B", letter) - 1
  if (semitone < 0 || letter == " ") fail("note \"" note "\" is not a note name")
  rest = substr(note, 2)
  if (substr(rest, 1, 1) == "#") { semitone++; rest = substr(rest, 2) }
  else if (substr(rest, 1, 1) == "b") { semitone--; rest = substr(rest, 2) }
  if (rest !~ /^[0-9]$/) fail("note \"" note "\" needs an octave digit")
  octave = rest + 0
  return 440 * 2 ^ ((12 * (octave + 1) + semitone - 69) / 12)
}
function finish_voice() {
  if (voice != "" && chains == "") fail("voice \"" voice "\" has no notes")
  if (voice != "") print gain "\t" chains
}
BEGIN { tempo = 100; level = -3; reverb = 0 }
{ sub(/\r$/, "") }
/^#/ || /^[ \t]*$/ { next }
$1 == "Note" && $2 == "Beats" { next }
/^@/ {
  split($0, word, /[ \t]+/)
  if (word[1] == "@tempo") { tempo = word[2] + 0; if (tempo <= 0) fail("tempo must be positive") }
  else if (word[1] == "@level") level = word[2] + 0
  else if (word[1] == "@reverb") reverb = word[2] + 0
  else if (word[1] == "@voice") {
    finish_voice()
    voice = word[2]; wave = word[3]; gain = word[4]
    if (wave !~ /^(sine|square|triangle|sawtooth|pluck)$/) fail("unknown wave \"" wave "\"")
    if (gain !~ /^[0-9.]+$/) fail("voice \"" voice "\" needs a gain")
    chains = ""
  } else fail("unknown directive \"" word[1] "\"")
  next
}
{
  if (voice == "") fail("a note before the first @voice")
  if (NF != 2 || $2 !~ /^[0-9]*\.?[0-9]+$/) fail("a note row is NOTE<tab>BEATS")
  seconds = $2 * 60 / tempo
  if ($1 == "R") chain = sprintf("synth %.4f sine 0", seconds)
  else {
    # A short attack and release keep note joins free of clicks.
    release = seconds < 0.2 ? seconds / 4 : 0.05
    chain = sprintf("synth %.4f %s %.3f fade q 0.005 %.4f %.4f", seconds, wave, frequency($1), seconds, release)
  }
  chains = chains == "" ? chain : chains " : " chain
}
END {
  if (failed) exit 1
  finish_voice()
  if (voice == "") { printf "%s: no voices\n", table > "/dev/stderr"; exit 1 }
  printf "%s\t%s\n", level, reverb > "/dev/stderr"
}
' "$table" >"$work/voices" 2>"$work/settings" || { cat "$work/settings" >&2; exit 1; }
IFS=$'\t' read -r level reverb <"$work/settings"

# Gains are shares: scaled so that their sum is 1 and the mix cannot clip.
total=$(awk -F'\t' '{ sum += $1 } END { print sum }' "$work/voices")
mix_inputs=()
n=0
while IFS=$'\t' read -r gain chains; do
  gain=$(awk -v g="$gain" -v t="$total" 'BEGIN { printf "%.4f", g / t }')
  n=$((n + 1))
  # shellcheck disable=SC2086  # the chains are sox arguments, split on blanks on purpose
  sox -q -n -r 44100 -c 1 -b 16 "$work/voice$n.wav" $chains
  mix_inputs+=(-v "$gain" "$work/voice$n.wav")
done <"$work/voices"

effects=()
if [ "${reverb%.*}" -gt 0 ]; then
  effects+=(reverb "$reverb")
fi
effects+=(gain -n "$level")
if [ "$n" -gt 1 ]; then
  sox -q -G -m "${mix_inputs[@]}" "$work/mix.wav" "${effects[@]}"
else
  sox -q -G "${mix_inputs[@]}" "$work/mix.wav" "${effects[@]}"
fi

mkdir -p "$(dirname "$output")"
case ${output,,} in
  *.wav) mv -f "$work/mix.wav" "$output" ;;
  *)
    lame --quiet -V 4 "$work/mix.wav" "$work/out.mp3"
    mv -f "$work/out.mp3" "$output"
    ;;
esac
