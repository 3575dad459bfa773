#!/usr/bin/env bash
# Starts the real program from a temporary program folder on a virtual X display, closes it the
# way a window manager does, checks that Escape and the close request leave the save question
# open, answers Yes, and checks the files written. ZEV_SMOKE_SHOT=file.png keeps a screenshot of
# the question (needs imagemagick's import).
set -euo pipefail
prog=$1
xclose=$2
source "$(dirname "$0")/lib.sh"
smoke_begin smoke

smoke_program "$work" "$prog"
smoke_data "$work"
printf 'kept line\r\n' >>"$work/colz.txt"
# A line past the grid's rows is not read, so only a real save of the grid drops it.
printf 'past the rows\r\n' >>"$work/progrid.txt"
smoke_xvfb

# Run from another folder: the data files must be found beside the program all the same.
smoke_start_program env -C / "$work/zevrolan"

main_id=$("$xclose" Zevrolan "$smoke_deadline") || fail "the window did not come up"
# The save question is a modal box of its own, also named Zevrolan.
box_id=$(smoke_wait_window '^Zevrolan' "$main_id") || fail "the save question did not appear"
smoke_wait_focus "$box_id" || fail "the save question did not take the keyboard focus"

# The question is answered only by Yes or No: Escape and the box's close (the window manager's
# delete request) leave the box up and the program running, and write nothing.
snapshot() { (cd "$work" && ls -l --time-style=full-iso progrid.txt colz.txt store.txt && md5sum progrid.txt colz.txt store.txt); }
before=$(snapshot)
box_still_up() {
  # Nothing to wait for when the box rightly stays: give a wrong reaction time to show.
  sleep 0.5
  smoke_running "$app_pid" || fail "the program ended after $1"
  smoke_windows '^Zevrolan' | grep -qx "$box_id" || fail "the save question went away after $1"
  [ "$(snapshot)" = "$before" ] || fail "a data file was written after $1"
}
xdotool key Escape
box_still_up "Escape"
"$xclose" --id "$box_id" >/dev/null || fail "could not ask the save question to close"
box_still_up "closing the save question"
# Closing the main window again while it asks opens no second question.
"$xclose" --id "$main_id" >/dev/null || fail "could not ask the window to close again"
box_still_up "closing the window again"
[ "$(smoke_window_count '^Zevrolan')" -eq 2 ] || fail "a second save question opened"
if [ -n "${ZEV_SMOKE_SHOT:-}" ]; then import -window root "$ZEV_SMOKE_SHOT"; fi

# Return presses its default button, Yes.
smoke_answer_yes "$box_id"

grep -q $'^Name,Version\r$' "$work/progrid.txt" || fail "progrid.txt not written as expected"
! grep -q 'past the rows' "$work/progrid.txt" || fail "progrid.txt was not saved"
cmp -s <(head -c 6 "$work/progrid.txt") <(printf '3\r\n2\r\n') || fail "progrid.txt counts"
grep -q $'^kept line\r$' "$work/colz.txt" || fail "colz.txt lost its extra line"
[ "$(wc -l <"$work/colz.txt")" -eq 12 ] || fail "colz.txt line count"
echo "smoke: window came up, close question kept through Escape and its close, grid and appearance saved"
