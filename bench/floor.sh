#!/usr/bin/env bash
# floor.sh - the desktop program against the floor (a bare Qt Quick window,
# ../shared/tools/baseline-qml or FLOOR=BINARY), alternating runs under one
# Xvfb at 1920x1080 with the software renderer. Prints a table of medians:
#   start-up   first painted frame of the main menu / the floor's (ratio)
#   memory     resident memory at the main menu / the floor's (ratio)
#   idle       CPU over 10 s at the main menu with the music off (% of a core)
#   audio      the busiest thread besides the main one while the music plays
#   growth     resident memory after round 10 of visiting every screen of
#              the tours, less after round 1 (MB); the rounds run offscreen
#              at 1920x1080, where message boxes get the script's answers
#   switching  command -> first painted frame of the opened screen, from the
#              program's log ("switch: ..."), median and worst per screen
#
#   bench/floor.sh [-n RUNS] PROGRAM        (default 5 runs)
# GROWTH=0 leaves out the ten rounds (several minutes).
# Only processes this script started are stopped, by their ids.
set -u -o pipefail
RUNS=5
while getopts ":n:" opt; do
  case $opt in n) RUNS=$OPTARG ;; *) sed -n '2,16p' "$0" >&2; exit 2 ;; esac
done
shift $((OPTIND - 1))
[[ $# -eq 1 ]] || { sed -n '2,16p' "$0" >&2; exit 2; }
PROGRAM=$(readlink -f "$1")
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z ${FLOOR_INNER:-} ]]; then
  FLOOR=${FLOOR:-$(sh "$SOURCE/../shared/tools/baseline-qml/build.sh" 2>/dev/null)}
  [[ -x $FLOOR ]] || { echo "floor.sh: no floor binary (FLOOR=...)" >&2; exit 2; }
  FLOOR=$FLOOR FLOOR_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" -n "$RUNS" "$PROGRAM"
fi

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export QT_QUICK_BACKEND=software ALSOFT_DRIVERS=null
ticks() { awk '{print $14+$15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss() { awk '/VmRSS/{print int($2/1024)}' "/proc/$1/status" 2>/dev/null || echo 0; }
stop() { kill "$1" 2>/dev/null; sleep 0.3; kill -9 "$1" 2>/dev/null; wait "$1" 2>/dev/null; }
waitfile() { for _ in $(seq 300); do [[ -s $1 ]] && return 0; sleep 0.05; done; return 1; }
# label first_frame_ms rss_mb idle_ticks_10s
one() {
  local label=$1 script=$2; shift 2
  local home=$T/home.$label; rm -rf "$home"; mkdir -p "$home"
  local f=$T/ff; rm -f "$f"
  HOME=$home XDG_CACHE_HOME=$home/cache QINGHE_FIRST_FRAME=$f FLOOR_FIRST_FRAME=$f \
    "$@" ${script:+--script "$script"} >/dev/null 2>&1 &
  local p=$!
  waitfile "$f"; sleep 3
  local r c0 c1; r=$(rss $p); c0=$(ticks $p); sleep 10; c1=$(ticks $p)
  stop $p
  echo "$label $(sed -n 's/.*first_frame_ms=\([0-9]*\).*/\1/p' "$f") $r $((c1 - c0))" >>"$T/rows"
}
# The busiest thread other than the main one, ticks over 10 s, music on.
audio() {
  local home=$T/home.audio; rm -rf "$home"; mkdir -p "$home"
  HOME=$home XDG_CACHE_HOME=$home/cache "$PROGRAM" --script "$T/music.txt" >/dev/null 2>&1 &
  local p=$! a b
  sleep 6
  a=$(for t in /proc/$p/task/*; do echo "${t##*/} $(awk '{print $14+$15}' $t/stat)"; done | sort)
  sleep 10
  b=$(for t in /proc/$p/task/*; do echo "${t##*/} $(awk '{print $14+$15}' $t/stat)"; done | sort)
  stop $p
  join <(echo "$a") <(echo "$b") | awk -v main=$p '$1 != main { d = $3 - $2; if (d > m) m = d } END { print "audio", m + 0 }' >>"$T/rows"
}
printf 'start\nwait 500\ncmd frmMain btnCloseMusic\nwait 600000\n' >"$T/quiet.txt"
printf 'start\nwait 600000\n' >"$T/music.txt"
# Every screen of the tours, ten rounds; the transcript counts the rounds.
{
  echo start; echo "wait 1500"; echo "cmd frmMain btnCloseMusic"
  for _ in $(seq 10); do
    # The tours' waits add up to minutes a round; a short wait still lets a
    # screen paint and its timers fire.
    grep -hv '^\(start\|shot\|#\)' "$SOURCE"/data/tour/*.txt | grep -v '^\s*$' |
      awk '$1 == "wait" && $2 > 150 { $2 = 150 } { print }'
    echo "cmd frmMain roundend"; echo "wait 2500"
  done
  echo "wait 600000"
} >"$T/rounds.txt"
growth() {
  local home=$T/home.growth; rm -rf "$home"; mkdir -p "$home"
  # Offscreen at the same size: a script there gets the headless answers to
  # message boxes, which the rounds meet as the child's progress grows.
  HOME=$home XDG_CACHE_HOME=$home/cache QT_QPA_PLATFORM=offscreen \
    "$PROGRAM" --screen 1920 1080 --script "$T/rounds.txt" >"$T/rounds.tsv" 2>/dev/null &
  local p=$! first="" last="" n i
  for i in $(seq 6000); do
    n=$(grep -c 'roundend' "$T/rounds.tsv" 2>/dev/null)
    if [[ -z $first && $n -ge 1 ]]; then sleep 1; first=$(rss $p); fi
    if [[ $n -ge 10 ]]; then sleep 1; last=$(rss $p); break; fi
    kill -0 $p 2>/dev/null || break
    sleep 0.2
  done
  stop $p
  echo "growth ${first:-NA} ${last:-NA}" >>"$T/rows"
  grep -ho 'switch: .*' "$home/cache/qinghe/qinghe.log" >>"$T/switches" 2>/dev/null
}
for i in $(seq "$RUNS"); do
  one floor "" "$FLOOR"
  one qinghe "$T/quiet.txt" "$PROGRAM"
  audio
done
[[ ${GROWTH:-1} == 0 ]] || growth
python3 - "$T/rows" "$T/switches" "$(cat /proc/loadavg)" <<'PY'
import sys, statistics as st, re, collections
rows = [l.split() for l in open(sys.argv[1])]
def med(label, i):
    v = [float(r[i]) for r in rows if r[0] == label and len(r) > i and r[i] not in ('', 'NA')]
    return st.median(v) if v else float('nan')
pct = lambda ticks: ticks * 10 / 10000 * 100   # 10 ms ticks over 10 s -> % of a core
ff, qf = med('floor', 1), med('qinghe', 1)
fm, qm = med('floor', 2), med('qinghe', 2)
print(f"load average at the end: {sys.argv[3]}")
print(f"{'measure':<12}{'floor':>10}{'program':>10}{'ratio':>8}  target")
print(f"{'start-up':<12}{ff:>8.0f}ms{qf:>8.0f}ms{qf/ff:>8.2f}  <= 2.5x")
print(f"{'memory':<12}{fm:>8.0f}MB{qm:>8.0f}MB{qm/fm:>8.2f}  <= 2x")
print(f"{'idle':<12}{pct(med('floor',3)):>9.1f}%{pct(med('qinghe',3)):>9.1f}%{'':>8}  0.0 % (music off)")
print(f"{'audio':<12}{'':>10}{pct(med('audio',1)):>9.1f}%{'':>8}  <= 1 % (music on)")
g = [r for r in rows if r[0] == 'growth']
if g and 'NA' not in g[0][1:3]:
    print(f"{'growth':<12}{g[0][1]:>8}MB{g[0][2]:>8}MB{int(g[0][2])-int(g[0][1]):>6}MB  <= 5 MB (round 1 -> 10)")
else:
    print("growth      not measured (the rounds did not finish)")
per = collections.defaultdict(list)
try:
    for line in open(sys.argv[2]):
        m = re.match(r"switch: (\S+) first frame (\d+) ms", line)
        if m: per[m.group(1)].append(int(m.group(2)))
except FileNotFoundError:
    pass
for form, v in sorted(per.items()):
    print(f"{'switch':<12}{form:>10}{st.median(v):>8.0f}ms{max(v):>6}ms  <= 100 ms at 1920x1080 (median, worst of {len(v)})")
PY
