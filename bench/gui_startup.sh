#!/usr/bin/env bash
# gui_startup.sh - start-up of the desktop program under Xvfb: milliseconds
# from process start to the first painted movie frame (measured by the program
# itself, QINGHE_FIRST_FRAME), and memory two seconds later. One key=value
# line on stdout; per-run lines on stderr.
#
#   bench/gui_startup.sh [-n RUNS] [-a APPDIR] [-s WxH] [-w] PROGRAM
#
#   -n RUNS   measured runs (default 5); min/median/max are printed
#   -a DIR    the application directory (default: PROGRAM's own, if it holds
#             Data/DLL/DFS.dll; otherwise a scratch one with our QML library
#             and the test movie as splash and main menu movies)
#   -s WxH    screen size (default 1366x768)
#   -w        warm: keep the QML disk cache between runs (default: cold)
#
# Only processes this script started are stopped, by their ids.
set -u -o pipefail

RUNS=5 APPDIR="" SCREEN=1366x768 WARM=0
while getopts ":n:a:s:w" opt; do
  case $opt in
    n) RUNS=$OPTARG ;;
    a) APPDIR=$OPTARG ;;
    s) SCREEN=$OPTARG ;;
    w) WARM=1 ;;
    *) sed -n '2,14p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 1 ]] || { sed -n '2,14p' "$0" >&2; exit 2; }
PROGRAM=$(readlink -f "$1")
SOURCE=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z ${DISPLAY:-} || -z ${GUI_STARTUP_INNER:-} ]]; then
  command -v xvfb-run >/dev/null || { echo "gui_startup.sh: xvfb-run is missing" >&2; exit 2; }
  args=(-n "$RUNS" -s "$SCREEN")
  [[ -n $APPDIR ]] && args+=(-a "$APPDIR")
  ((WARM)) && args+=(-w)
  GUI_STARTUP_INNER=1 exec xvfb-run -a -s "-screen 0 ${SCREEN}x24" "$0" "${args[@]}" "$PROGRAM"
fi

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
if [[ -z $APPDIR ]]; then
  if [[ -f $(dirname "$PROGRAM")/Data/DLL/DFS.dll ]]; then
    APPDIR=$(dirname "$PROGRAM")
  else
    APPDIR=$SCRATCH/app
    mkdir -p "$APPDIR/Data/DLL" "$APPDIR/Data/systxt"
    ln -s "$SOURCE/data/qml" "$APPDIR/Data/qml"
    cp "$SOURCE/tests/qt/demo.res" "$APPDIR/Data/DLL/DFS.dll"
    cp "$SOURCE/tests/qt/demo.res" "$APPDIR/Data/systxt/ST.txt"
  fi
fi

kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status"; }

frames=() rss=() hwm=()
for ((run = 1; run <= RUNS; run++)); do
  cache=$SCRATCH/cache
  ((WARM)) || rm -rf "$cache"
  stamp=$SCRATCH/first-frame.$run
  XDG_CACHE_HOME=$cache QINGHE_FIRST_FRAME=$stamp ALSOFT_DRIVERS=null \
    "$PROGRAM" --appdir "$APPDIR" >/dev/null 2>&1 &
  pid=$!
  i=0
  while [[ ! -s $stamp ]] && ((i++ < 3000)); do sleep 0.01; done
  if [[ ! -s $stamp ]]; then
    echo "# run $run: no frame within 30 s" >&2
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    continue
  fi
  sleep 2
  frame=$(sed -n 's/^first_frame_ms=//p' "$stamp")
  r=$(kb VmRSS "$pid") h=$(kb VmHWM "$pid")
  kill "$pid" 2>/dev/null
  i=0
  while kill -0 "$pid" 2>/dev/null && ((i++ < 500)); do sleep 0.01; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  frames+=("$frame") rss+=($((r / 1024))) hwm+=($((h / 1024)))
  echo "# run $run: first_frame_ms=$frame rss_mb=$((r / 1024)) hwm_mb=$((h / 1024))" >&2
done
((${#frames[@]})) || { echo "gui_startup.sh: no run painted a frame" >&2; exit 1; }

stats() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "runs=${#frames[@]} screen=$SCREEN cache=$( ((WARM)) && echo warm || echo cold)" \
  "first_frame_ms(min/med/max)=$(stats "${frames[@]}")" \
  "rss_mb=$(stats "${rss[@]}") hwm_mb=$(stats "${hwm[@]}")"
