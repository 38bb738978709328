# Sourced by the scripts that drive the real window. Xvfb chooses a free display itself: a number
# picked from the files in /tmp can still be held by a server that is ending, or by one whose
# socket no file shows.

# Starts Xvfb with one screen of the given size (WIDTHxHEIGHTxDEPTH), its messages into LOG;
# returns once it takes clients, with DISPLAY and xvfb_pid set.
start_xvfb() {
  local screen="$1" log="$2" number
  # The number comes on a descriptor of its own, which Xvfb closes once it has written: were it
  # standard output, the first client's connection would take its place and get what is printed.
  # -noreset: by default the server resets whenever its last client leaves, and refuses a client
  # that connects meanwhile; a program starting while a short-lived xdotool comes and goes, or
  # right after the previous program ended, would then fail to open the display.
  coproc XVFB_SERVER {
    exec Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>&1 >"$log" 2>&1 </dev/null
  }
  xvfb_pid=$XVFB_SERVER_PID
  # It writes the display's number once it listens, and nothing when it fails to start; the
  # wait is a guard against a hang, far beyond what a busy machine takes.
  if ! read -r -t 600 -u "${XVFB_SERVER[0]}" number; then
    echo "Xvfb did not start within 600 s:" >&2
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
