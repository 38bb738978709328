#!/usr/bin/env bash
# The program's start-up against a minimal Qt dialog's: from exec to the first window mapped,
# the two started in turns under one Xvfb so that both see the same load, RUNS times each.
# Prints each pair of times and the median of their ratios, of wall and of processor time.
#
#   bench/startup_bench.sh BUILD_DIR [RUNS]     (a Release build: build/release)
#
# Goal: a ratio of 1.2 at most. The load of the machine moves both times; give it with a figure.
set -euo pipefail
build="$(cd "$1" && pwd)"
runs="${2:-15}"
source "$(dirname "$0")/../tests/smoke/xvfb.sh"

work="$(mktemp -d)"
cleanup() {
  end_process "${xev_pid:-}"
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1920x1080x24 "$work/xvfb.log"

# Each start in fresh folders of its own: no kept window place, last set or history.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The server tells of every window mapped on its screen; xev passes each line on at once.
mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" &
xev_pid=$!
exec {events}<"$work/events"

ticks_per_second=$(getconf CLK_TCK)

# start PROGRAM...: the seconds from exec to the first window mapped, and the processor time the
# program had taken by then (utime and stime, the 14th and 15th fields of /proc/PID/stat), which
# the load moves less; the program is then ended.
start() {
  local line begin end pid ticks
  begin=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 &
  pid=$!
  while read -r -t 600 -u "$events" line; do
    [[ $line == MapNotify* ]] && break
  done
  end=$EPOCHREALTIME
  ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  end_process "$pid"
  # The unmapping and destruction that follow are read before the next start.
  while read -r -t 0.3 -u "$events" line; do :; done
  echo "$(echo "$end - $begin" | bc -l) $(echo "$ticks / $ticks_per_second" | bc -l)"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

ratios=() cpu_ratios=()
for ((i = 0; i < runs; ++i)); do
  read -r program program_cpu < <(start "$build/vorlix")
  read -r dialog dialog_cpu < <(start "$build/minimal_dialog")
  ratios+=("$(echo "$program / $dialog" | bc -l)")
  cpu_ratios+=("$(echo "$program_cpu / $dialog_cpu" | bc -l)")
  printf 'vorlix %.3f s (processor %.2f s)  dialog %.3f s (processor %.2f s)\n' \
    "$program" "$program_cpu" "$dialog" "$dialog_cpu"
done
printf 'median ratio %.2f, of processor time %.2f, over %d runs each; load %s\n' \
  "$(printf '%s\n' "${ratios[@]}" | median)" "$(printf '%s\n' "${cpu_ratios[@]}" | median)" \
  "$runs" "$(cut -d' ' -f1-3 /proc/loadavg)"
