#!/usr/bin/env bash
# keyboard_cpu.sh - the letter keyboard game at its fastest speed (30 ms a
# tick, eleven letters) on the desktop under Xvfb: the CPU it costs, as a
# share of one core over a measured window, and how many fall ticks the
# program ran in that window against the number 30 ms ticks would make.
# One key=value line on stdout.
#
#   bench/keyboard_cpu.sh [-d SECONDS] [-s WxH] PROGRAM
#
#   -d SECONDS  the measured window (default 60)
#   -s WxH      screen size (default 1920x1080)
#
# The program runs on a scratch copy of its data folder, and ends by itself
# when its script does; only processes this script started are waited for.
set -u -o pipefail

SECONDS_MEASURED=60 SCREEN=1920x1080
while getopts ":d:s:" opt; do
  case $opt in
    d) SECONDS_MEASURED=$OPTARG ;;
    s) SCREEN=$OPTARG ;;
    *) sed -n '2,14p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 1 ]] || { sed -n '2,14p' "$0" >&2; exit 2; }
PROGRAM=$(readlink -f "$1")
[[ -d $(dirname "$PROGRAM")/Data/systxt ]] || { echo "keyboard_cpu.sh: no data folder beside $PROGRAM" >&2; exit 2; }

if [[ -z ${DISPLAY:-} || -z ${KEYBOARD_CPU_INNER:-} ]]; then
  command -v xvfb-run >/dev/null || { echo "keyboard_cpu.sh: xvfb-run is missing" >&2; exit 2; }
  KEYBOARD_CPU_INNER=1 exec xvfb-run -a -s "-screen 0 ${SCREEN}x24" "$0" -d "$SECONDS_MEASURED" \
    -s "$SCREEN" "$PROGRAM"
fi

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
mkdir -p "$SCRATCH/app"
cp -r "$(dirname "$PROGRAM")/Data" "$SCRATCH/app/Data"

SETTLE_MS=4000
WINDOW_MS=$((SECONDS_MEASURED * 1000))
cat >"$SCRATCH/script.txt" <<SCRIPT
start
wait 1500
cmd frmMain btnYYGJ
wait 300
cmd frmyygj btnkxxzm
wait 500
cmd frmkxxzm btnexcise
wait 300
click frmABCChoise btn_keyboard
wait 300
click frmABCKeyboard cmb_timer 0
click frmABCKeyboard rb3
wait $((SETTLE_MS + WINDOW_MS + 2000))
SCRIPT

width=${SCREEN%x*} height=${SCREEN#*x}
"$PROGRAM" --script "$SCRATCH/script.txt" --appdir "$SCRATCH/app/" --screen "$width" "$height" \
  >"$SCRATCH/transcript.tsv" 2>"$SCRATCH/stderr.txt" &
pid=$!

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Wait for the fast run to start, then let it settle.
for ((i = 0; i < 600; i++)); do
  grep -q $'\tfrmABCKeyboard.rb3\tchecked\ttrue' "$SCRATCH/transcript.tsv" 2>/dev/null && break
  sleep 0.1
done
sleep "$((SETTLE_MS / 1000))"
start_cpu=$(cpu_ticks) start_ns=$(date +%s%N)
sleep "$SECONDS_MEASURED"
end_cpu=$(cpu_ticks) end_ns=$(date +%s%N)
wait "$pid"
status=$?

hz=$(getconf CLK_TCK)
awk -v cpu=$((end_cpu - start_cpu)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
    -v window="$WINDOW_MS" -v settle="$SETTLE_MS" -v status="$status" -F'\t' '
  $2 == "frmABCKeyboard.rb3" && $3 == "checked" && $4 == "true" { start = $1 + settle }
  start && $2 == "frmABCKeyboard.lbl1" && $3 == "bounds" && $1 > start && $1 <= start + window {
    if (!($1 in seen)) { seen[$1] = 1; ticks++ }
  }
  END {
    expected = window / 30
    printf "cpu_percent=%.1f ticks=%d expected_ticks=%d tick_ratio=%.4f exit=%d\n",
      100 * cpu / hz / (ns / 1e9), ticks, expected, ticks / expected, status
  }' "$SCRATCH/transcript.tsv"
