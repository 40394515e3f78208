#!/usr/bin/env bash
# report_frame.sh - opening the learning report over a year of heavy use
# (200,000 generated answers) on the desktop under Xvfb: milliseconds from
# the report form being made to its movie's first painted frame, as the
# program measures it (QINGHE_FIRST_FRAME with QINGHE_FRAME_OF=frmxxjl). The
# figure holds the journal's queries, the movie's loading and the paint.
# One key=value line on stdout; per-run lines on stderr.
#
#   bench/report_frame.sh [-n RUNS] [-s WxH] BUILD_DIR
#
#   -n RUNS   measured runs (default 5); min/median/max are printed. The QML
#             cache is kept between runs, so the first run is the cold one.
#   -s WxH    screen size (default 1366x768)
set -u -o pipefail

RUNS=5 SCREEN=1366x768
while getopts ":n:s:" opt; do
  case $opt in
    n) RUNS=$OPTARG ;;
    s) SCREEN=$OPTARG ;;
    *) sed -n '2,15p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 1 ]] || { sed -n '2,15p' "$0" >&2; exit 2; }
BUILD=$(readlink -f "$1")
[[ -x $BUILD/qinghe && -x $BUILD/bench/bench_journal && -d $BUILD/Data ]] ||
  { echo "report_frame.sh: build $BUILD first (program, bench_journal, Data)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "report_frame.sh: xvfb-run is missing" >&2; exit 2; }

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
cp -r "$BUILD/Data" "$SCRATCH/Data"
rm -f "$SCRATCH"/Data/self/journal.db*
QINGHE_JOURNAL_OUT=$SCRATCH/Data/self/journal.db "$BUILD/bench/bench_journal" \
  --benchmark_filter=OpenReport --benchmark_repetitions=1 >/dev/null 2>&1
[[ -s $SCRATCH/Data/self/journal.db ]] || { echo "report_frame.sh: no journal generated" >&2; exit 1; }

cat > "$SCRATCH/open-report.txt" <<'SCRIPT'
start
wait 1500
cmd frmMain btnset
wait 300
click frmset btnxxjl
wait 2500
SCRIPT

frames=()
for ((run = 1; run <= RUNS; run++)); do
  stamp=$SCRATCH/frame.$run
  XDG_CACHE_HOME=$SCRATCH/cache QINGHE_FIRST_FRAME=$stamp QINGHE_FRAME_OF=frmxxjl \
    ALSOFT_DRIVERS=null timeout 120 xvfb-run -a -s "-screen 0 ${SCREEN}x24" \
    "$BUILD/qinghe" --appdir "$SCRATCH/" --script "$SCRATCH/open-report.txt" >/dev/null 2>&1
  frame=$(sed -n 's/^form_frame_ms=//p' "$stamp" 2>/dev/null)
  if [[ -z $frame ]]; then
    echo "# run $run: the report painted no frame" >&2
    continue
  fi
  frames+=("$frame")
  echo "# run $run: form_frame_ms=$frame" >&2
done
((${#frames[@]})) || { echo "report_frame.sh: no run painted the report" >&2; exit 1; }

stats() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "runs=${#frames[@]} screen=$SCREEN answers=200000" \
  "report_frame_ms(min/med/max)=$(stats "${frames[@]}")"
