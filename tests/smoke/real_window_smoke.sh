#!/usr/bin/env bash
# Starts the real vorlix under Xvfb and uses it as a person would: the about box appears, Enter
# closes it, the main window appears with its panel, a click on "Randomizer" fills the window,
# marks its title and is kept as the last set, Ctrl+Z and Ctrl+Shift+Z undo and redo it, Escape
# ends the program with status 0 and nothing on standard error; then `vorlix --last` brings the
# set back and Ctrl+Q ends it. Screenshots stay in the working folder for a failure to be seen.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/xvfb.sh"
vorlix="$(realpath "$1")"
work="${2:-$PWD}"
mkdir -p "$work"
cd "$work"

fail() { echo "smoke: $*" >&2; exit 1; }

# The command line answers --version and --help without a window.
QT_QPA_PLATFORM=offscreen "$vorlix" --version 2>/dev/null | grep -qx 'Vorlix [0-9.]*' || fail "--version"
QT_QPA_PLATFORM=offscreen "$vorlix" --help 2>/dev/null | grep -q '\[FILE\]' || fail "--help names no FILE"

vorlix_pid=""
cleanup() {
  end_process "$vorlix_pid"
  stop_xvfb
}
trap cleanup EXIT
start_xvfb 1280x800x24 xvfb.log || fail "no X server"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# The last set the window keeps stays beside the screenshots too.
export XDG_STATE_HOME="$work/state"

# Waits for a visible window named Vorlix (marked or not) and W pixels wide; prints its id.
wait_for_window() {
  local width="$1"
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Vorlix\*?$' 2>/dev/null); do
      if xwininfo -id "$id" | grep -q "Width: $width\$"; then echo "$id"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}

# Starts vorlix with the arguments, closes its about box with Enter and sets main to its window.
# The run keeps its training history beside its screenshots, not in the runner's home.
start_vorlix() {
  "$vorlix" --history "$work/history.sqlite" "$@" >stdout.log 2>stderr.log &
  vorlix_pid=$!
  about=$(wait_for_window 353) || { import -window root about-missing.png; fail "no about box"; }
  import -window root 1-about.png
  # No window manager runs on Xvfb: focus the window ourselves, then type as a keyboard does.
  xdotool windowfocus --sync "$about"
  xdotool key Return
  main=$(wait_for_window 717) || { import -window root main-missing.png; fail "no main window"; }
  sleep 0.3
}

# Counts the colours the drawing area shows in a fresh screenshot, waiting up to ten seconds for
# more than four: random figures recolour as they animate, and under load frames can take a while.
drawing_colours() {
  local shot="$1" colours=0
  for _ in $(seq 40); do
    sleep 0.25
    import -window root "$shot"
    colours=$(convert "$shot" -crop 470x600+240+20 +repage -unique-colors -format '%k' info:)
    [ "$colours" -gt 4 ] && break
  done
  echo "$colours"
}

# Waits up to five seconds for the main window's title to read the text.
title() { xdotool getwindowname "$main"; }
wait_for_title() {
  for _ in $(seq 50); do [ "$(title)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}

# Presses the key and checks the program ends at once, with status 0 and nothing on standard error.
end_with_key() {
  xdotool windowfocus --sync "$main"
  xdotool key "$1"
  for _ in $(seq 50); do kill -0 "$vorlix_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$vorlix_pid" 2>/dev/null && fail "vorlix still runs after $1"
  local status=0
  wait "$vorlix_pid" || status=$?
  vorlix_pid=""
  [ "$status" -eq 0 ] || fail "vorlix ended with status $status"
  [ ! -s stderr.log ] || { cat stderr.log >&2; fail "vorlix wrote to standard error"; }
}

start_vorlix
import -window root 2-main.png

# The Randomizer button sits at (91, 567) and is 76 x 27 pixels.
xdotool mousemove --window "$main" 129 580 click 1
colours=$(drawing_colours 3-randomized.png)
[ "$colours" -gt 4 ] || fail "the drawing area shows only $colours colours after Randomizer"

# The title marks the changed set, which is kept at once; the keys undo and redo it.
wait_for_title "Vorlix*" || fail "the title reads '$(title)' after Randomizer"
[ -s state/Vorlix/last.vlx ] || fail "no last set kept after Randomizer"
xdotool windowfocus --sync "$main"
xdotool key ctrl+z
wait_for_title "Vorlix" || fail "the title reads '$(title)' after Ctrl+Z"
xdotool key ctrl+shift+z
wait_for_title "Vorlix*" || fail "the title reads '$(title)' after Ctrl+Shift+Z"
end_with_key Escape

# The set kept comes back, marked as not saved anywhere.
start_vorlix --last
colours=$(drawing_colours 4-last.png)
[ "$colours" -gt 4 ] || fail "the drawing area shows only $colours colours after --last"
wait_for_title "Vorlix*" || fail "the title reads '$(title)' after --last"
end_with_key ctrl+q
echo "smoke: about box, main window, Randomizer, undo, Escape, --last and Ctrl+Q all as expected"
