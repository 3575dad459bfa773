#!/usr/bin/env bash
# Starts the real program on a virtual X display, opens a text file through the real open
# dialog, lists its folder with Folder, closes the program and checks that store.txt holds the
# folder's entry.
set -euo pipefail
prog=$1
xclose=$2
source "$(dirname "$0")/lib.sh"
smoke_begin smoke_folders

smoke_program "$work" "$prog"
smoke_data "$work"
printf '/zzz/*.* OTHERPC\r\n' >"$work/store.txt"
data="$work/Data folder"
mkdir "$data"
printf 'Dear Ann,\r\nthank you.\r\nBob\r\n' >"$data/Letter.txt"
: >"$data/Notes.txt"
: >"$data/.hidden"
smoke_xvfb

smoke_start_program env -C / "$work/zevrolan"

wid=$(smoke_wait_window '^Zevrolan') || fail "the window did not come up"
xdotool windowfocus "$wid"
smoke_wait_focus "$wid" || fail "the window did not take the keyboard focus"

# Open (Alt+O): the open dialog (titled "Open") takes the typed full path.
xdotool key alt+o
dialog=$(smoke_wait_window '^Open$') || fail "the open dialog did not appear"
smoke_wait_focus "$dialog" || fail "the open dialog did not take the keyboard focus"
xdotool type --delay 10 "$data/Letter.txt"
# The first Return may only take the completer's proposal; a second one then accepts.
for _ in 1 2 3; do
  smoke_no_window '^Open$' && break
  xdotool key Return
  # Wait a while for the dialog to close before the next Return; it may only have completed.
  for _ in $(seq 30); do smoke_no_window '^Open$' && break; sleep 0.1; done
done
smoke_wait smoke_no_window '^Open$' || fail "the open dialog did not close"
[ "$(smoke_window_count '^Zevrolan')" -eq 1 ] || fail "an error box came up after Open"

# Folder (Alt+L): lists the pattern and stores it with the computer's name.
xdotool windowfocus "$wid"
smoke_wait_focus "$wid" || fail "the window did not take the keyboard focus back"
xdotool key alt+l
# Nothing to wait for when no error box comes: give one the time to show.
sleep 0.5
[ "$(smoke_window_count '^Zevrolan')" -eq 1 ] || fail "an error box came up after Folder"

"$xclose" Zevrolan "$smoke_deadline" >/dev/null || fail "the window could not be closed"
box=$(smoke_wait_window '^Zevrolan' "$wid") || fail "the save question did not appear"
smoke_answer_yes "$box"

expected=$(printf '%s/*.* %s\r\n/zzz/*.* OTHERPC\r\n' "$data" "$(hostname)")
[ "$(cat "$work/store.txt")" = "$expected" ] ||
  fail "store.txt is not as expected: $(od -c "$work/store.txt" | head -5)"
echo "smoke_folders: Open read the file's folder, Folder stored it, the exit wrote store.txt"
