#!/usr/bin/env bash
# Starts the real program from a temporary program folder on a virtual X display, closes it the
# way a window manager does, answers Yes to the save question, and checks the files written.
set -euo pipefail
prog=$1
xclose=$2
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "smoke: $*" >&2; exit 1; }

cp "$prog" "$work/zevrolan"
printf '3\r\n2\r\nName,Version\r\n"Word 97",8.0\r\n,\r\n' >"$work/progrid.txt"
printf '' >"$work/store.txt"
printf '16777215\r\n0\r\n9502719\r\nName\r\nVersion\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nkept line\r\n' >"$work/colz.txt"

display=""
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb ":$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

# Run from another folder: the data files must be found beside the program all the same.
(cd / && exec "$work/zevrolan") >"$work/log" 2>&1 &
app_pid=$!

"$xclose" Zevrolan 30 >/dev/null || fail "the window did not come up"
# The save question is a modal box of its own; Return presses its default button, Yes.
for _ in $(seq 100); do
  n=$(xdotool search --onlyvisible --name '^Zevrolan' 2>/dev/null | wc -l)
  [ "$n" -ge 2 ] && break
  sleep 0.1
done
[ "${n:-0}" -ge 2 ] || fail "the save question did not appear"
sleep 0.3
xdotool key Return
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Yes"
wait "$app_pid" || fail "the program exited with an error: $(cat "$work/log")"
app_pid=""

grep -q $'^Name,Version\r$' "$work/progrid.txt" || fail "progrid.txt not written as expected"
cmp -s <(head -c 6 "$work/progrid.txt") <(printf '3\r\n2\r\n') || fail "progrid.txt counts"
grep -q $'^kept line\r$' "$work/colz.txt" || fail "colz.txt lost its extra line"
[ "$(wc -l <"$work/colz.txt")" -eq 12 ] || fail "colz.txt line count"
echo "smoke: window came up, closed on request, grid and appearance saved"
