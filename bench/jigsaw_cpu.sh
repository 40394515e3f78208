#!/usr/bin/env bash
# jigsaw_cpu.sh - a jigsaw piece dragged with the real mouse on the desktop
# under Xvfb at full screen: the mouse (xdotool) holds a piece and keeps it
# moving over the screen, about 60 moves a second; the CPU the program costs
# over each drag, as a share of one core. Several drags, one key=value line
# on stdout with their median.
#
#   bench/jigsaw_cpu.sh [-n DRAGS] [-d SECONDS] [-s WxH] PROGRAM
#
#   -n DRAGS    the number of drags measured (default 5)
#   -d SECONDS  how long each drag moves (default 5)
#   -s WxH      screen size (default 1920x1080)
#
# The program runs on a scratch folder of links to its data folder; this
# script ends it (and only it) once the drags are done.
set -u -o pipefail
# shellcheck source-path=SCRIPTDIR source=lib/desktop_cpu.sh
source "$(dirname "$0")/lib/desktop_cpu.sh"

DRAGS=5 SECONDS_EACH=5 SIZE=1920x1080
while getopts ":n:d:s:" opt; do
  case $opt in
    n) DRAGS=$OPTARG ;;
    d) SECONDS_EACH=$OPTARG ;;
    s) SIZE=$OPTARG ;;
    *) desktop_usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 1 ]] || desktop_usage
desktop_program "$1" picture/ptx
command -v xdotool >/dev/null || { echo "$NAME: xdotool is missing" >&2; exit 2; }
desktop_under_xvfb "$SIZE" -n "$DRAGS" -d "$SECONDS_EACH" -s "$SIZE" "$PROGRAM"
desktop_scratch link '[UserSet]' bFullScreen=1
# The script opens the jigsaw, starts a game and then only waits (its
# transcript is written out at every wait); the drags come from outside.
WAITS=$(((DRAGS * (SECONDS_EACH * 3 + 5) + 60) * 5))
{
  printf 'start\nwait 300\ncmd frmMain btnYZXLY\nwait 300\ncmd frmyzxly btnptx\nwait 300\n'
  printf 'cmd frmptx btnbegin\n'
  for ((i = 0; i < WAITS; i++)); do echo "wait 200"; done
} >"$SCRATCH/script.txt"
desktop_start "$SIZE"
transcript="$SCRATCH/transcript.tsv"
width=${SIZE%x*} height=${SIZE#*x}

poll() {
  for ((t = 0; t < 600; t++)); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
bounds() { awk -F'\t' -v c="$1" '$2 == c && $3 == "bounds" { b = $4 " " $5 " " $6 " " $7 } END { print b }' "$transcript"; }
poll grep -q $'frmptx.Flashbg\tset\ttxtgk\t1' "$transcript" || { echo "jigsaw_cpu.sh: the jigsaw never started" >&2; exit 1; }
poll xdotool search --onlyvisible --name '拼图形' >/dev/null || { echo "jigsaw_cpu.sh: no jigsaw window" >&2; exit 1; }
window=$(xdotool search --onlyvisible --name '拼图形' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r left top w h <<<"$(bounds frmptx.pnl1)"
fromX=$((X + left + w / 2)) fromY=$((Y + top + h / 2))
sleep 1  # the first frames of the screen settle

places() { awk -F'\t' '$2 == "frmptx.pnl1" && $3 == "bounds"' "$transcript" | wc -l; }
places_before=$(places)
moves=$((SECONDS_EACH * 60))
results=()
for ((d = 0; d < DRAGS; d++)); do
  # One chain of moves for xdotool: a wide loop over the screen, 60 a second.
  chain=(mousemove --sync "$fromX" "$fromY" mousedown 1)
  mapfile -t path < <(awk -v n="$moves" -v w="$width" -v h="$height" 'BEGIN {
    for (m = 1; m <= n; m++)
      printf "%d %d\n", w / 2 + w * 0.4 * sin(6.2832 * m / n * 2), h / 2 + h * 0.35 * cos(6.2832 * m / n) }')
  for point in "${path[@]}"; do chain+=(mousemove ${point} sleep 0.0166); done
  chain+=(mousemove $((fromX + 30)) "$fromY" mouseup 1)
  cpu_window_start
  xdotool "${chain[@]}"
  cpu_window_end
  results+=("$CPU_PERCENT")
  sleep 0.5
done
# Each drag lets the piece go beside where it started, far from its slot:
# the transcript shows it dropped there and put back, two places a drag.
sleep 0.5
drops=$((($(places) - places_before) / 2))
kill -0 "$pid" 2>/dev/null || { echo "jigsaw_cpu.sh: the program ended before the drags did" >&2; exit 1; }
median=$(printf '%s\n' "${results[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }')
echo "cpu_percent_median=$median drags=$DRAGS seconds_each=$SECONDS_EACH screen=$SIZE each=$(IFS=,; echo "${results[*]}") drops_seen=$drops load=$(cut -d' ' -f1 /proc/loadavg)"
