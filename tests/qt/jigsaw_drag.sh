#!/usr/bin/env bash
# A real drag on the desktop: on a virtual X server the mouse (xdotool) takes
# the first piece of the shape jigsaw from the tray, moves it in steps and
# lets go near its slot; the piece must snap into the slot. The program's
# transcript (written out at every wait of its script) says where the pieces
# lie and where the dropped one ended. Exit 77 (skipped) without xvfb-run or
# xdotool.
#
#   tests/qt/jigsaw_drag.sh PROGRAM
set -u -o pipefail
program=$(readlink -f "$1")
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
if [[ -z ${JIGSAW_DRAG_INNER:-} ]]; then
  JIGSAW_DRAG_INNER=1 exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$program"
fi

work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The data folder as links, with a settings file of our own: full screen.
mkdir -p "$work/app/Data"
cp -rs "$(dirname "$program")/Data/." "$work/app/Data/"
rm -f "$work/app/Data/self/Set.ini"
printf '[UserSet]\r\nbFullScreen=1\r\n' >"$work/app/Data/self/Set.ini"
{
  printf 'start\nwait 300\ncmd frmMain btnYZXLY\nwait 300\ncmd frmyzxly btnptx\nwait 300\n'
  printf 'cmd frmptx btnbegin\n'
  # Time for the drag, at most a minute; the test ends the program sooner.
  for ((i = 0; i < 300; i++)); do echo "wait 200"; done
} >"$work/script.txt"
transcript="$work/transcript.tsv"
ALSOFT_DRIVERS=null XDG_CACHE_HOME="$work/cache" "$program" --script "$work/script.txt" \
  --appdir "$work/app/" >"$transcript" 2>"$work/errors.txt" &
pid=$!

fail() {
  echo "FAIL: $*"
  tail -5 "$work/errors.txt"
  exit 1
}
# Polls COMMAND every 50 ms for at most 30 s.
poll() {
  for ((t = 0; t < 600; t++)); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
# The last place of CONTROL in the transcript: "left top width height".
bounds() { awk -F'\t' -v c="$1" '$2 == c && $3 == "bounds" { b = $4 " " $5 " " $6 " " $7 } END { print b }' "$transcript"; }

poll grep -q $'frmptx.Flashbg\tset\ttxtgk\t1' "$transcript" || fail "the jigsaw never started"
poll xdotool search --onlyvisible --name '拼图形' >/dev/null || fail "no jigsaw window"
window=$(xdotool search --onlyvisible --name '拼图形' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r left top width height <<<"$(bounds frmptx.pnl1)"
read -r slotLeft slotTop _ _ <<<"$(bounds frmptx.pimg1)"
[[ -n $left && -n $slotLeft ]] || fail "no piece or slot in the transcript"
echo "piece 1 at $left,$top (${width}x$height), its slot at $slotLeft,$slotTop, window at $X,$Y"
if [[ $left == "$slotLeft" && $top == "$slotTop" ]]; then fail "the piece lies in its slot already"; fi

# Press in the middle of the piece, move in steps, let go a few pixels off the slot.
fromX=$((X + left + width / 2)) fromY=$((Y + top + height / 2))
toX=$((X + slotLeft + width / 2 + 5)) toY=$((Y + slotTop + height / 2 - 4))
xdotool mousemove --sync "$fromX" "$fromY"
xdotool mousedown 1
for ((s = 1; s <= 12; s++)); do
  xdotool mousemove --sync $((fromX + (toX - fromX) * s / 12)) $((fromY + (toY - fromY) * s / 12))
  sleep 0.02
done
xdotool mouseup 1

snapped() { [[ $(bounds frmptx.pnl1) == "$slotLeft $slotTop $width $height" ]]; }
poll snapped || fail "the piece did not snap: it lies at $(bounds frmptx.pnl1)"
echo "ok: piece 1 snapped into its slot at $slotLeft,$slotTop"
