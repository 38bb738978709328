#!/usr/bin/env bash
# The real window's cost while it animates: the benchmarks' 50 random figures (tools/random_set)
# at the core timer's 40 Hz under Xvfb, SECONDS long after the about box is closed and a few
# seconds to settle. Prints the process's CPU time over the wall time, as a share of one core,
# and its resident memory.
#
#   bench/animation_cpu.sh BUILD_DIR [SECONDS]     (a Release build: build/release)
#
# Goal: 4 % of a core at most. The load of the machine moves the figure; give it with it.
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="${2:-20}"
source "$(dirname "$0")/../tests/smoke/xvfb.sh"

work="$(mktemp -d)"
cleanup() {
  end_process "${vorlix_pid:-}"
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1920x1080x24 "$work/xvfb.log"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$build/random_set" "$work/random.vlx"
"$build/vorlix" --no-history "$work/random.vlx" >"$work/out.log" 2>&1 &
vorlix_pid=$!

# The about box, named as the program, comes first and alone; Enter closes it. The guard is against a hang, far beyond any start.
for ((i = 0; i < 6000; ++i)); do
  about=$(xdotool search --onlyvisible --name '^Vorlix$' 2>/dev/null | head -1) || true
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || { echo "animation_cpu: no about box" >&2; exit 1; }
xdotool windowfocus "$about" key Return
sleep 3

# utime and stime, in clock ticks, are the 14th and 15th fields of /proc/PID/stat.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$vorlix_pid/stat"; }
ticks_per_second=$(getconf CLK_TCK)
before=$(cpu_ticks)
begin=$EPOCHREALTIME
sleep "$seconds"
after=$(cpu_ticks)
end=$EPOCHREALTIME
resident=$(awk '/^VmRSS/ { print $2 / 1024 }' "/proc/$vorlix_pid/status")
share=$(echo "100 * ($after - $before) / $ticks_per_second / ($end - $begin)" | bc -l)
printf '%.1f %% of a core over %s s, %.0f MB resident; load %s\n' "$share" "$seconds" \
  "$resident" "$(cut -d' ' -f1-3 /proc/loadavg)"
