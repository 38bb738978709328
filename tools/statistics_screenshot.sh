#!/usr/bin/env bash
# Plays a few Accuracy Game series in the real window under Xvfb with xdotool, each closer to
# the targets, and a stopped one; opens the statistics with Ctrl+T and takes a picture of the
# screen (OUT.png); then plays one more series with the statistics open and takes
# OUT-after.png, where it must have appeared. Usage: statistics_screenshot.sh VORLIX OUT.png
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../tests/smoke/xvfb.sh"
vorlix="$(realpath "$1")"; out="$2"; work="$(mktemp -d)"
vorlix_pid=""
cleanup() {
  end_process "$vorlix_pid"
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1640x740x24 "$work/xvfb.log"
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM
"$vorlix" --history "$work/history.sqlite" >"$work/out.log" 2>"$work/err.log" &
vorlix_pid=$!
# Waits for a visible window of that name and width; prints its id.
wait_for() {
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      xwininfo -id "$id" | grep -q "Width: $2\$" && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.9; }
about=$(wait_for '^Vorlix$' 353); xdotool windowfocus --sync "$about"; xdotool key Return
main=$(wait_for '^Vorlix$' 717); sleep 0.5
# The default figure's targets, step by step.
targets=(390,10 520,235 260,235 486,45 441,301 538,134 294,45 339,301 242,134 486,45)
xdotool mousemove --window "$main" 48 580 click 1; sleep 0.3
RANDOM=7
for series in 0 1 2 3 4; do
  spread=$((40 - 8 * series))
  for t in "${targets[@]}"; do
    x=$(( ${t%,*} + RANDOM % (2 * spread + 1) - spread ))
    y=$(( ${t#*,} + RANDOM % (2 * spread + 1) - spread ))
    # Left of x 235 is the panel, where a release is not the game's.
    [ "$x" -lt 235 ] && x=235
    click "$x" "$y"
  done
done
# A stopped series: three releases, then Stop Game.
for t in "${targets[@]:0:3}"; do click "${t%,*}" "${t#*,}"; done
xdotool mousemove --window "$main" 48 580 click 1; sleep 0.5
xdotool windowfocus --sync "$main"; xdotool key ctrl+t; sleep 2
# No window manager: the statistics window is put beside the main window by hand.
stats=$(wait_for "^Training Statistics$" 900); xdotool windowmove "$stats" 730 0; sleep 1
import -window root "$out"
[ ! -s "$work/err.log" ] || cat "$work/err.log" >&2
# One more series with the statistics open: it must appear there.
xdotool mousemove --window "$main" 48 580 click 1; sleep 0.5
for t in "${targets[@]}"; do click "${t%,*}" "${t#*,}"; done
sleep 1; import -window root "${out%.png}-after.png"
