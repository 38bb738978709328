#!/usr/bin/env bash
# Starts the real vorlix under Xvfb and uses it as a person would: the about box appears, Enter
# closes it, the main window appears with its panel, a click on "Randomizer" fills the window,
# marks its title and is kept as the last set, Ctrl+Z and Ctrl+Shift+Z undo and redo it, Escape
# ends the program with status 0 and nothing on standard error; then `vorlix --last` brings the
# set back and Ctrl+Q ends it. Screenshots stay in the working folder for a failure to be seen.
#
# Every wait is for something to be seen, however long a busy machine takes to show it; a guard
# far beyond any machine ends a run that hangs. Each step prints how long it took, and a failure
# names the step and the time it waited.
set -Eeuo pipefail
source "$(dirname "$(realpath "$0")")/xvfb.sh"
vorlix="$(realpath "$1")"
work="${2:-$PWD}"
mkdir -p "$work"
cd "$work"
# Nothing is left from an earlier run: no history, no last set, no screenshot of another run.
rm -rf state history.sqlite* ./*.png ./*.log

fail() {
  echo "smoke: $*" >&2
  exit 1
}
# A command that fails outside a test of our own ends the run and says which it was. One failing
# inside a command substitution is left to the command that uses its output.
on_error() { [ "$BASHPID" != "$$" ] || fail "line $2: \"$3\" failed with status $1"; }
trap 'on_error $? "$LINENO" "$BASH_COMMAND"' ERR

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

micros() { echo "${EPOCHREALTIME/./}"; }
# Seconds since the time in microseconds, to a tenth.
seconds_since() {
  local elapsed=$(($(micros) - $1))
  printf '%d.%d' $((elapsed / 1000000)) $((elapsed / 100000 % 10))
}

# A run takes seconds, and a few minutes on a machine loaded many times over; one that still
# waits after ten has hung. ctest's own limit exceeds this.
guard_seconds=600
run_start=$(micros)

# Runs the condition (a command) until it holds; once the run has lasted past the guard, fails
# naming the step, how long it waited and what the condition saw last, with a screenshot named
# after the step. The step's name and the time it took go to standard output, which ctest keeps.
seen=""
wait_until() {
  local step="$1"
  shift
  local start
  start=$(micros)
  seen=""
  until "$@"; do
    [ "$1" = ended ] || ended_early "$step" "$start"
    if (($(micros) - run_start > guard_seconds * 1000000)); then
      import -window root "failed-${step//[^a-zA-Z0-9]/-}.png" || true
      fail "waited $(seconds_since "$start") s for $step, in vain${seen:+ ($seen)}"
    fi
    sleep 0.1
  done
  echo "smoke: $step after $(seconds_since "$start") s"
}

# Whether a visible window named Vorlix (marked or not) and W pixels wide shows; sets window to it.
window=""
window_shows() {
  local id width
  seen="no such window"
  for id in $(xdotool search --onlyvisible --name '^Vorlix\*?$' 2>/dev/null); do
    width=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Width: //p')
    if [ "$width" = "$1" ]; then
      window="$id"
      return 0
    fi
    seen="a window $width pixels wide"
  done
  return 1
}

# Gives the window the keyboard focus (no window manager runs on Xvfb to do it) and tells
# whether it has it.
focused() {
  local focus
  xdotool windowfocus "$1" 2>/dev/null || true
  focus=$(xdotool getwindowfocus 2>/dev/null) || true
  seen="the focus was on window '$focus'"
  [ "$focus" = "$1" ]
}

# Whether an area of the screen shows more than so many colours, in a fresh screenshot kept in
# the file.
more_colours_than() {
  local least="$1" area="$2" shot="$3" colours
  import -window root "$shot"
  colours=$(convert "$shot" -crop "$area" +repage -unique-colors -format '%k' info:)
  seen="$colours colours"
  [ "$colours" -gt "$least" ]
}
# Random figures recolour as they animate: the drawing area shows more than four colours.
drawing_filled() { more_colours_than 4 470x600+240+20 "$1"; }
# The Randomizer button, at (91, 567) and 76 x 27 pixels, shows its frame and its label.
panel_painted() { more_colours_than 2 76x27+91+567 "$1"; }

title_reads() {
  local title
  title=$(xdotool getwindowname "$main" 2>/dev/null) || true
  seen="the title read '$title'"
  [ "$title" = "$1" ]
}
ended() {
  seen="vorlix still ran"
  ! kill -0 "$vorlix_pid" 2>/dev/null
}
# Waits for vorlix, which has ended, and sets status to its exit status.
reap_vorlix() {
  status=0
  wait "$vorlix_pid" || status=$?
  vorlix_pid=""
}
# Fails at once, with what vorlix wrote to standard error, when it ended while the step was
# awaited; else leaves what the step's condition saw as it was.
ended_early() {
  local saw="$seen"
  if ! { [ -n "$vorlix_pid" ] && ended; }; then
    seen="$saw"
    return 0
  fi
  reap_vorlix
  cat stderr.log >&2
  fail "vorlix ended with status $status $(seconds_since "$2") s into the wait for $1;" \
    "$(x_server_state)"
}
# Whether the X server still runs and its socket is still there, for when a client could not
# connect to it.
x_server_state() {
  local socket="/tmp/.X11-unix/X${DISPLAY#:}"
  local server="the X server $DISPLAY (process $xvfb_pid) still ran"
  kill -0 "$xvfb_pid" 2>/dev/null || server="the X server $DISPLAY (process $xvfb_pid) had ended"
  [ -S "$socket" ] && echo "$server, $socket was there" || echo "$server, $socket was gone"
}

# Starts vorlix with the arguments after the first, closes its about box with Enter and sets main
# to its window. The first argument names the start in the screenshots' names.
# The run keeps its training history beside its screenshots, not in the runner's home.
start_vorlix() {
  local start="$1"
  shift
  "$vorlix" --history "$work/history.sqlite" "$@" >stdout.log 2>stderr.log &
  vorlix_pid=$!
  wait_until "the about box" window_shows 353
  local about="$window"
  import -window root "$start-about.png"
  wait_until "the focus on the about box" focused "$about"
  xdotool key Return
  wait_until "the main window" window_shows 717
  main="$window"
  wait_until "the panel to be painted" panel_painted "$start-main.png"
}

# Presses the key in the main window and checks the program ends, with status 0 and nothing on
# standard error.
end_with_key() {
  wait_until "the focus on the main window" focused "$main"
  xdotool key "$1"
  wait_until "the end after $1" ended
  reap_vorlix
  [ "$status" -eq 0 ] || fail "vorlix ended with status $status"
  [ ! -s stderr.log ] || { cat stderr.log >&2; fail "vorlix wrote to standard error"; }
}

start_vorlix 1
xdotool mousemove --window "$main" 129 580 click 1
wait_until "the title 'Vorlix*' after Randomizer" title_reads "Vorlix*"
wait_until "random figures after Randomizer" drawing_filled 1-randomized.png
wait_until "the last set kept after Randomizer" test -s state/Vorlix/last.vlx

# The keys undo and redo the Randomizer.
wait_until "the focus on the main window" focused "$main"
xdotool key ctrl+z
wait_until "the title 'Vorlix' after Ctrl+Z" title_reads "Vorlix"
xdotool key ctrl+shift+z
wait_until "the title 'Vorlix*' after Ctrl+Shift+Z" title_reads "Vorlix*"
end_with_key Escape

# The set kept comes back, marked as not saved anywhere.
start_vorlix 2 --last
wait_until "random figures after --last" drawing_filled 2-last.png
wait_until "the title 'Vorlix*' after --last" title_reads "Vorlix*"
end_with_key ctrl+q
echo "smoke: about box, main window, Randomizer, undo, Escape, --last and Ctrl+Q all as expected"
