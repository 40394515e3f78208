# shellcheck shell=bash
# desktop_cpu.sh - what the desktop CPU benchmarks share; sourced, not run.
# The program runs under an Xvfb screen of its own, on a scratch folder, and
# the CPU it costs over a window is read from /proc as a share of one core.
#
# In order of use:
#   desktop_usage                  the script's header to stderr, exit 2
#   desktop_program PATH FOLDER    PROGRAM, PATH made absolute; exit 2 unless
#                                  Data/FOLDER stands beside it
#   desktop_under_xvfb WxH ARG...  runs the script again with ARG... under
#                                  xvfb-run at WxH, unless it already is
#   desktop_scratch copy|link LINE...
#                                  SCRATCH/app/Data, a copy of the program's
#                                  Data or links to it, with a Set.ini of the
#                                  LINEs; at exit the program is ended and
#                                  SCRATCH removed (kept with KEEP=1)
#   desktop_start WxH [VAR=VALUE...]
#                                  starts PROGRAM (pid) on SCRATCH/script.txt,
#                                  its transcript to SCRATCH/transcript.tsv
#   cpu_window_start, cpu_window_end
#                                  CPU_PERCENT and WINDOW_NS of the window
#   desktop_wait                   waits for the program; its exit status

NAME=$(basename "$0")
pid=

desktop_usage() {
  awk 'NR > 1 { if (!/^#/) exit; print }' "$0" >&2
  exit 2
}

desktop_program() {
  PROGRAM=$(readlink -f "$1")
  [[ -d $(dirname "$PROGRAM")/Data/$2 ]] || { echo "$NAME: no Data/$2 beside $PROGRAM" >&2; exit 2; }
}

desktop_under_xvfb() {
  local screen=$1
  shift
  [[ -n ${DISPLAY:-} && -n ${DESKTOP_CPU_INNER:-} ]] && return 0
  command -v xvfb-run >/dev/null || { echo "$NAME: xvfb-run is missing" >&2; exit 2; }
  DESKTOP_CPU_INNER=1 exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@"
}

desktop_cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  if [[ -n ${KEEP:-} ]]; then echo "$SCRATCH" >&2; else rm -rf "$SCRATCH"; fi
}

desktop_scratch() {
  local mode=$1
  shift
  SCRATCH=$(mktemp -d)
  trap desktop_cleanup EXIT
  mkdir -p "$SCRATCH/app/Data"
  if [[ $mode == link ]]; then
    cp -rs "$(dirname "$PROGRAM")/Data/." "$SCRATCH/app/Data/"
  else
    cp -r "$(dirname "$PROGRAM")/Data/." "$SCRATCH/app/Data/"
  fi
  # A link would write through to the program's own settings.
  rm -f "$SCRATCH/app/Data/self/Set.ini"
  printf '%s\r\n' "$@" >"$SCRATCH/app/Data/self/Set.ini"
}

desktop_start() {
  local screen=$1
  shift
  env XDG_CACHE_HOME="$SCRATCH/cache" ALSOFT_DRIVERS=null "$@" \
    "$PROGRAM" --script "$SCRATCH/script.txt" --appdir "$SCRATCH/app/" \
    --screen "${screen%x*}" "${screen#*x}" >"$SCRATCH/transcript.tsv" 2>"$SCRATCH/stderr.txt" &
  pid=$!
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

cpu_window_start() {
  window_ticks=$(cpu_ticks) window_ns=$(date +%s%N)
}

cpu_window_end() {
  local ticks ns
  ticks=$(($(cpu_ticks) - window_ticks)) ns=$(($(date +%s%N) - window_ns))
  # shellcheck disable=SC2034  # read by the sourcing script
  WINDOW_NS=$ns
  # shellcheck disable=SC2034
  CPU_PERCENT=$(awk -v c="$ticks" -v hz="$(getconf CLK_TCK)" -v ns="$ns" \
    'BEGIN { printf "%.1f", 100 * c / hz / (ns / 1e9) }')
}

desktop_wait() {
  local status=0
  wait "$pid" || status=$?
  pid=
  return "$status"
}
