#!/usr/bin/env bash
# vorlix answers --help and --version without any display, on standard output with status 0, and
# the help names every option; an unknown option is refused with status 1.
set -euo pipefail
vorlix="$1"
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
[ "$status" = 1 ] || fail "an unknown option ended with status $status"
echo "command line: --help and --version answer without a display"
