# The set-up every smoke test shares; sourced, never run. A test calls smoke_begin NAME first:
# a temporary folder ($work) removed on exit with every process the test started, its own
# XDG_RUNTIME_DIR, and fail(). smoke_xvfb then starts a virtual X server on a display of its own.
# Waits poll their condition against one generous deadline (ZEV_SMOKE_WAIT seconds, 60 by
# default), so a loaded machine makes a test slower, not red.

smoke_deadline=${ZEV_SMOKE_WAIT:-60}
smoke_pids=()
smoke_on_exit=()

smoke_cleanup() {
  local i
  for ((i = ${#smoke_on_exit[@]} - 1; i >= 0; i--)); do eval "${smoke_on_exit[i]}" 2>/dev/null || true; done
  for ((i = ${#smoke_pids[@]} - 1; i >= 0; i--)); do
    kill "${smoke_pids[i]}" 2>/dev/null && wait "${smoke_pids[i]}" 2>/dev/null || true
  done
  [ -n "${smoke_owns_work:-}" ] && rm -rf "$work"
  return 0
}

# smoke_begin NAME: the folder, the runtime directory and the exit trap. A test that re-runs
# itself under a session bus of its own (smoke_session_bus) finds the folder in ZEV_SMOKE_WORK.
smoke_begin() {
  smoke_name=$1
  if [ -n "${ZEV_SMOKE_WORK:-}" ]; then
    work=$ZEV_SMOKE_WORK
  else
    work=$(mktemp -d)
    smoke_owns_work=1
  fi
  trap smoke_cleanup EXIT
  # Programs keep sockets here (the accessibility bus among them); Qt falls back to one shared
  # /tmp/runtime-<user> without it, and tests running side by side then meet there.
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 0700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
}

fail() {
  echo "$smoke_name: $*" >&2
  [ -n "${smoke_log:-}" ] && [ -f "$smoke_log" ] && tail -n 30 "$smoke_log" >&2
  if [ -n "${xvfb_pid:-}" ] && ! smoke_running "$xvfb_pid"; then
    echo "$smoke_name: the X server had ended: $(tail -n 5 "$work/xvfb.log")" >&2
  fi
  exit 1
}

# smoke_session_bus "$@": runs the rest of the test under a D-Bus session bus of its own (and so
# an accessibility bus of its own), started with this test's runtime directory.
smoke_session_bus() {
  [ -n "${ZEV_SMOKE_WORK:-}" ] && return 0
  local rc=0
  ZEV_SMOKE_WORK=$work dbus-run-session -- bash "$0" "$@" || rc=$?
  exit "$rc"
}

# smoke_spawn COMMAND...: starts COMMAND in the background; killed on exit. Sets spawned_pid.
smoke_spawn() {
  "$@" &
  spawned_pid=$!
  smoke_pids+=("$spawned_pid")
}

# smoke_stop PID: ends one of them now (the program, a window manager) and forgets it.
smoke_stop() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  for i in "${!smoke_pids[@]}"; do [ "${smoke_pids[i]}" = "$pid" ] && unset 'smoke_pids[i]'; done
  smoke_pids=("${smoke_pids[@]}")
}

# smoke_xvfb [WIDTHxHEIGHT]: a virtual X server on a display number it picks itself (no race
# with other servers starting at the same time); exports DISPLAY once a client has connected.
# A server that ends before that (one that lost its display to another) is started again.
smoke_xvfb() {
  local size=${1:-1400x900} try
  for try in 1 2 3; do
    : >"$work/display"
    # -noreset: the server would otherwise reset when the check's client leaves, and refuse the
    # program that connects during the reset.
    smoke_spawn Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >>"$work/xvfb.log" 2>&1
    xvfb_pid=$spawned_pid
    # The number is written, with its newline, once the server accepts connections.
    if smoke_wait xvfb_ready && smoke_running "$xvfb_pid" &&
       DISPLAY=":$(head -n1 "$work/display")" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$(head -n1 "$work/display")"
      return 0
    fi
    smoke_stop "$xvfb_pid"
  done
  fail "Xvfb did not start: $(tail -n 5 "$work/xvfb.log")"
}
xvfb_ready() { ! smoke_running "$xvfb_pid" || [ "$(wc -l <"$work/display")" -ge 1 ]; }

# smoke_wait COMMAND...: true once COMMAND succeeds, false after the deadline.
smoke_wait() {
  local end=$((SECONDS + smoke_deadline))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# smoke_eventually CHECK...: for what the screen shows. CHECK, a function that fails with its
# message, is tried quietly until it passes or the deadline, as paints land when the machine
# finds time for them, and then once for real.
smoke_eventually() {
  smoke_wait smoke_quietly "$@" || true
  "$@"
}
smoke_quietly() { ("$@") >/dev/null 2>&1; }

# The visible top-level windows whose names match a regular expression, one id a line.
smoke_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
smoke_window_count() { smoke_windows "$1" | wc -l; }
# smoke_wait_window REGEX [EXCEPT-ID]: prints the first such window (other than EXCEPT-ID).
smoke_wait_window() {
  local end=$((SECONDS + smoke_deadline)) id
  while :; do
    id=$(smoke_windows "$1" | grep -vxe "${2:--}" | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
smoke_has_windows() { [ "$(smoke_window_count "$1")" -ge "$2" ]; }
smoke_no_window() { [ "$(smoke_window_count "$1")" -eq 0 ]; }
# True while window ID has the keyboard focus: keys typed now go to it.
smoke_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
smoke_wait_focus() { smoke_wait smoke_focused "$1"; }
smoke_running() { kill -0 "$1" 2>/dev/null; }
smoke_ended() { ! kill -0 "$1" 2>/dev/null; }

# smoke_program FOLDER SOURCE: the program file copied into a program folder of its own.
smoke_program() { mkdir -p "$1" && cp "$2" "$1/zevrolan"; }

# smoke_data FOLDER: the data files most tests start from: a 2 x 3 grid with one record, no
# folders stored, the default colours and column names.
smoke_data() {
  printf '3\r\n2\r\nName,Version\r\n"Word 97",8.0\r\n,\r\n' >"$1/progrid.txt"
  printf '' >"$1/store.txt"
  printf '16777215\r\n0\r\n9502719\r\nName\r\nVersion\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n' >"$1/colz.txt"
}

# smoke_start_program COMMAND...: starts the program (from / unless told otherwise by the
# command), its output in $work/log, shown on failure. Sets app_pid.
smoke_start_program() {
  smoke_log=$work/log
  smoke_spawn "$@" >"$smoke_log" 2>&1
  app_pid=$spawned_pid
}

# smoke_answer_yes BOX-ID: Return to the save question once it has the keyboard focus (its
# default button is Yes), then the program must end cleanly.
smoke_answer_yes() {
  smoke_wait_focus "$1" || fail "the save question did not take the keyboard focus"
  xdotool key Return
  smoke_wait smoke_ended "$app_pid" || fail "the program did not end after Yes"
  wait "$app_pid" || fail "the program exited with an error"
  app_pid=""
}

# smoke_answer_yes_unfocused: the same where X does not know which window has the keys (wine
# keeps the focus to itself): Return again, a few seconds apart, while the program runs.
smoke_answer_yes_unfocused() {
  local end=$((SECONDS + smoke_deadline)) i
  while smoke_running "$app_pid"; do
    [ "$SECONDS" -lt "$end" ] || fail "the program did not end after Yes"
    xdotool key Return
    for i in $(seq 50); do smoke_running "$app_pid" || break; sleep 0.1; done
  done
  wait "$app_pid" || fail "the program exited with an error"
  app_pid=""
}
