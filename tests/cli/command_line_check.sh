#!/usr/bin/env bash
# vorlix answers --help and --version without any display, on standard output with status 0, and
# the help names every option; an unknown option is refused by name with status 2; Qt's own
# options of one dash start the program.
# vorlix-automate names itself, not the path it runs from, lists the command words it takes and
# answers --version.
set -euo pipefail
vorlix="$1"
automate="$2"
fail() { echo "command line: $*" >&2; exit 1; }
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$vorlix" "$@"; }

for asked in --help -h; do
  help=$(no_display "$asked" 2>/dev/null) || fail "$asked ended with status $?"
  for option in FILE --last '--history PATH' --no-history --limit-flashing --help --version; do
    grep -qF -- "$option" <<<"$help" || fail "$asked does not name $option"
  done
done
version=$(no_display --version 2>/dev/null) || fail "--version ended with status $?"
[[ "$version" =~ ^Vorlix\ [0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
# Asked for anywhere, even after a Qt option or another option of ours.
no_display -platform offscreen --last --version >/dev/null || fail "--version after other options failed"
# The value of --history is a path, not a request for help.
status=0
QT_QPA_PLATFORM=offscreen "$vorlix" --history --help --no-such-option >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "an unknown option ended with status $status"
# Refused by name on standard error, with or without a display, before any window.
for run in no_display "env QT_QPA_PLATFORM=offscreen $vorlix"; do
  status=0
  refusal=$($run --bogus 2>&1 >/dev/null) || status=$?
  [ "$status" = 2 ] || fail "$run --bogus ended with status $status"
  grep -qF "bogus" <<<"$refusal" && grep -qF -- "--help" <<<"$refusal" ||
    fail "$run --bogus said '$refusal'"
done
automate_help=$("$automate" --help 2>/dev/null) || fail "vorlix-automate --help ended with status $?"
[ "$(head -n1 <<<"$automate_help")" = "Usage: vorlix-automate [options]" ] ||
  fail "vorlix-automate --help begins '$(head -n1 <<<"$automate_help")'"
words=$(sed -n '/one a line:$/,/^$/{/^  [a-z]/s/^  \([a-z-]*\).*/\1/p}' <<<"$automate_help")
[ "$(wc -l <<<"$words")" -ge 20 ] || fail "vorlix-automate --help lists only: $words"
while read -r word; do
  ! "$automate" <<<"$word" 2>/dev/null | grep -q "unknown command" ||
    fail "vorlix-automate --help lists '$word', which it does not take"
done <<<"$words"
[[ "$("$automate" --version 2>/dev/null)" =~ ^vorlix-automate\ [0-9]+\.[0-9]+$ ]] ||
  fail "vorlix-automate --version printed '$("$automate" --version 2>&1)'"

# A Qt option of one dash is Qt's, never letters of ours: -reverse holds a v and -stylesheet an
# h, yet vorlix starts with either. Started, it makes its training history, which is waited for
# however long a busy machine takes; a guard far beyond any machine ends a hang.
work=$(mktemp -d)
vorlix_pid=""
trap '[ -z "$vorlix_pid" ] || kill "$vorlix_pid" 2>/dev/null; rm -rf "$work"' EXIT
: >"$work/empty.qss"
starts_with() {
  local history="$work/history-$RANDOM.sqlite" polls=0
  XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work" QT_QPA_PLATFORM=offscreen \
    "$vorlix" --history "$history" "$@" >"$work/out" 2>/dev/null &
  vorlix_pid=$!
  until [ -e "$history" ]; do
    if ! kill -0 "$vorlix_pid" 2>/dev/null; then
      vorlix_pid=""
      fail "vorlix $* ended instead of starting, printing '$(cat "$work/out")'"
    fi
    ((polls++ < 6000)) || fail "vorlix $* neither started nor ended within 600 s"
    sleep 0.1
  done
  kill "$vorlix_pid"
  wait "$vorlix_pid" || true
  vorlix_pid=""
  [ ! -s "$work/out" ] || fail "vorlix $* printed '$(cat "$work/out")'"
}
starts_with -reverse
starts_with -stylesheet "$work/empty.qss"
echo "command line: --help and --version answer without a display; Qt's options start vorlix"
