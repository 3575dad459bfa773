#!/usr/bin/env bash
# The grid search on the real program: Search pressed by its access key, a text typed into the
# find dialog and Enter pressed; the details bar and the position read through the desktop's
# accessibility bus, as a screen reader reads them; a second Find Next reports and closes the
# dialog.
set -euo pipefail
prog=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
smoke_begin "search smoke"
# A session bus of the test's own, so that its accessibility bus is too.
smoke_session_bus "$@"

smoke_program "$work" "$prog"
printf '5\r\n3\r\nName,Version,Notes\r\nAlpha,1.0,x\r\nBeta,2.0,"Photo Viewer 2"\r\nGamma,3.0,y\r\nDelta,4.0,z\r\n' \
  >"$work/progrid.txt"
printf '' >"$work/store.txt"
printf '16777215\r\n0\r\n9502719\r\nName\r\nVersion\r\nNotes\r\nD\r\nE\r\nF\r\nG\r\nH\r\n' >"$work/colz.txt"
smoke_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

smoke_start_program "$work/zevrolan"

read_labels() { /usr/bin/python3 "$here/search_read.py" zevrolan "$smoke_deadline" "$@"; }

main=$(smoke_wait_window '^Zevrolan') || fail "the window did not come up"
# The start-up sweep has shown the first cell; then Search, by its access key.
read_labels ' Column 1, Row 1 ' >/dev/null || fail "the window's labels are not readable"
xdotool windowfocus --sync "$main"
smoke_wait_focus "$main" || fail "the window did not take the keyboard focus"
xdotool key alt+s
find=$(smoke_wait_window '^Find$') || fail "Search opened no find dialog"
smoke_wait_focus "$find" || fail "the find dialog did not take the keyboard focus"
xdotool type --delay 40 view
xdotool key Return
out=$(read_labels ' Photo Viewer 2' ' Column 3, Row 2 ') || fail "details bar after Find Next: $out"
[ -n "$(smoke_windows '^Find$')" ] || fail "the find dialog closed after a match"

# Back in the dialog, as a user clicking into it: the next Find Next finds nothing more.
xdotool windowfocus --sync "$find"
smoke_wait_focus "$find" || fail "the find dialog did not take the keyboard focus back"
xdotool key Return
out=$(read_labels ' Search Instances for VIEW =1  No More Matches') || fail "report: $out"
smoke_wait smoke_no_window '^Find$' || fail "the find dialog stayed open after the report"
echo "search smoke: typed into the find dialog; the details bar showed the match, then the report"
