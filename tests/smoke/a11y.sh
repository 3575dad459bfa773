#!/usr/bin/env bash
# Starts the real program on a virtual X display with the desktop's accessibility bus, and reads
# the Browse button and the status bar through it as a screen reader would.
set -euo pipefail
prog=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
smoke_begin "a11y smoke"
# A session bus of the test's own, so that its accessibility bus is too.
smoke_session_bus "$@"

smoke_program "$work" "$prog"
smoke_data "$work"
smoke_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

smoke_start_program "$work/zevrolan"

# Debian's own Python carries the AT-SPI bindings.
out=$(/usr/bin/python3 "$here/a11y_read.py" zevrolan "$smoke_deadline") || fail "window not readable: $out"
grep -qx 'browse: Browse | push button' <<<"$out" || fail "Browse button: $out"
grep -qx 'panel0: Name' <<<"$out" || fail "status bar panel 0: $out"
echo "a11y smoke: Browse and the status bar read through the accessibility bus"
