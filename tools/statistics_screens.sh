#!/usr/bin/env bash
# Pictures of the statistics window over a month of sample practice (sample_history) on a
# 1366x768 screen under Xvfb, at scale 1 and 2 (683x384 logical), light and dark (the dark one
# with the Adwaita-Dark style): OUT_DIR/statistics-SCALE-THEME.png. No window manager: the window
# opens at the size it chooses itself. Usage: statistics_screens.sh BUILD_DIR OUT_DIR
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../tests/smoke/xvfb.sh"
build="$(realpath "$1")"; out="$(realpath "$2")"; work="$(mktemp -d)"
vorlix_pid=""
cleanup() {
  end_process "$vorlix_pid"
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
"$build/sample_history" "$work/history.sqlite" >/dev/null
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work"
unset QT_QPA_PLATFORM
# Waits for a visible window of that name; prints the id of the newest.
wait_for() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 | grep . && return 0
    sleep 0.2
  done
  return 1
}
for scale in 1 2; do
  for theme in light dark; do
    start_xvfb 1366x768x24 "$work/xvfb.log"
    style=""; [ "$theme" = dark ] && style=Adwaita-Dark
    QT_SCALE_FACTOR="$scale" QT_STYLE_OVERRIDE="$style" \
      "$build/vorlix" --history "$work/history.sqlite" >"$work/out.log" 2>"$work/err.log" &
    vorlix_pid=$!
    about=$(wait_for '^Vorlix$'); sleep 1
    xdotool windowfocus --sync "$about" key Return; sleep 1
    main=$(wait_for '^Vorlix$')
    xdotool windowfocus --sync "$main" key ctrl+t
    stats=$(wait_for '^Training Statistics$'); sleep 2
    xdotool windowmove "$stats" 0 0; sleep 1
    import -window "$stats" "$out/statistics-$scale-$theme.png"
    end_process "$vorlix_pid"; vorlix_pid=""
    stop_xvfb
  done
done
