#!/usr/bin/env bash
# stroke_cpu.sh - the stroke animation of learn characters on the desktop
# under Xvfb at full screen: the CPU the program costs while a character is
# written over and over (a press restarts it every few seconds), as a share of
# one core, and the frames the scene graph rendered per second in that window
# (from Qt's renderer timing, in the program's log), over the whole window and
# while a stroke is being written. One key=value line on stdout.
#
#   bench/stroke_cpu.sh [-d SECONDS] [-s WxH] [-r ROW] PROGRAM
#
#   -d SECONDS  the measured window (default 30)
#   -s WxH      screen size (default 1920x1080)
#   -r ROW      the character's row, counted from 1 (default 28, 木 of four strokes)
#
# The program runs on a scratch copy of its data folder and ends by itself
# when its script does; only processes this script started are waited for.
set -u -o pipefail
# shellcheck source-path=SCRIPTDIR source=lib/desktop_cpu.sh
source "$(dirname "$0")/lib/desktop_cpu.sh"

SECONDS_MEASURED=30 SCREEN=1920x1080 ROW=28
while getopts ":d:s:r:" opt; do
  case $opt in
    d) SECONDS_MEASURED=$OPTARG ;;
    s) SCREEN=$OPTARG ;;
    r) ROW=$OPTARG ;;
    *) desktop_usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 1 ]] || desktop_usage
desktop_program "$1" RES/xhz/1
desktop_under_xvfb "$SCREEN" -d "$SECONDS_MEASURED" -s "$SCREEN" -r "$ROW" "$PROGRAM"
# Remembering on at the chosen row, full screen.
desktop_scratch copy '[UserSet]' bFullScreen=1 '[XHZSet]' "RemChinese=$((ROW - 1))" ibooksel=1

SETTLE_S=3
PRESSES=$(((SECONDS_MEASURED + SETTLE_S + 3) / 4 + 2))
{
  echo "start"
  echo "wait 1500"
  echo "cmd frmMain btnYWTD"
  echo "wait 500"
  echo "cmd frmywtd btnxhz"
  echo "wait 500"
  for ((i = 0; i < PRESSES; i++)); do
    echo "mouse frmxhz FlashPlay_Main down 40 40"
    echo "wait 4000"
  done
} >"$SCRATCH/script.txt"

# Qt's render timing goes to the program's log, one line a rendered frame.
desktop_start "$SCREEN" QT_QUICK_BACKEND=software QT_LOGGING_RULES="qt.scenegraph.time.renderer=true"

frames() { grep -c "time in renderer" "$SCRATCH/cache/qinghe/qinghe.log" 2>/dev/null || echo 0; }

# The script reaches the character 2.5 s after start (its transcript is not
# flushed before the end): start measuring after that and a settling time.
sleep $((3 + SETTLE_S))
start_frames=$(frames) start_clock=$(date +%H:%M:%S.%3N)
cpu_window_start
sleep "$SECONDS_MEASURED"
cpu_window_end
end_frames=$(frames) end_clock=$(date +%H:%M:%S.%3N)
desktop_wait
status=$?

# The rate while a stroke is being written: frames closer than 100 ms to the
# one before belong to a running animation (the pause between strokes and
# the rest after the last are longer); a frame within 8 ms of the one before
# is the same tick drawn again.
writing_fps=$(grep "time in renderer" "$SCRATCH/cache/qinghe/qinghe.log" 2>/dev/null |
  awk -v from="$start_clock" -v to="$end_clock" '$1 >= from && $1 <= to {
    split($1, t, ":"); now = t[1] * 3600 + t[2] * 60 + t[3]
    if (seen) { gap = now - last; if (gap < 0.1) { active += gap; if (gap >= 0.008) ticks++ } }
    last = now; seen = 1
  } END { printf "%.1f", (active > 0 ? ticks / active : 0) }')

awk -v cpu="$CPU_PERCENT" -v ns="$WINDOW_NS" -v frames=$((end_frames - start_frames)) \
    -v status="$status" -v writing="$writing_fps" 'BEGIN {
  seconds = ns / 1e9
  printf "cpu_percent=%s frames_per_second=%.1f writing_frames_per_second=%s seconds=%.1f exit=%d\n",
    cpu, frames / seconds, writing, seconds, status
}'
