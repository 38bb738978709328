# Sourced by the scripts that drive the real window. Xvfb chooses a free display itself: a number
# picked from the files in /tmp can still be held by a server that is ending, or by one whose
# socket no file shows.

# Starts Xvfb with one screen of the given size (WIDTHxHEIGHTxDEPTH), its messages into LOG;
# returns once it takes clients, with DISPLAY and xvfb_pid set.
start_xvfb() {
  local screen="$1" log="$2" number
  coproc XVFB_SERVER { exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp 2>"$log"; }
  xvfb_pid=$XVFB_SERVER_PID
  # It writes the display's number once it listens, and nothing when it fails to start.
  if ! read -r -t 30 -u "${XVFB_SERVER[0]}" number; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# Ends the process PID, when there is one, and waits until it has.
end_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Ends the server and waits until it has, so that its display is free again.
stop_xvfb() {
  end_process "${xvfb_pid:-}"
  xvfb_pid=""
}
