#!/usr/bin/env bash
# The first run: `cmake --install` lays out a fresh portable folder (the program file and the
# starting data files), the program starts there on a virtual X display without an error box,
# is closed as a window manager does (Yes to the save question), and the three files are there
# afterwards. A second install replaces the program file and leaves the data files alone.
set -euo pipefail
cmake=$1
build=$2
xclose=$3
source "$(dirname "$0")/lib.sh"
smoke_begin firstrun

folder="$work/portable"
"$cmake" --install "$build" --prefix "$folder" >"$work/install.log" || fail "install failed: $(cat "$work/install.log")"
[ -x "$folder/zevrolan" ] || fail "no program file in the folder"
for f in progrid.txt colz.txt store.txt; do
  [ -f "$folder/$f" ] || fail "$f missing after install"
  cp "$folder/$f" "$work/$f.first"
done
[ -s "$folder/store.txt" ] && fail "store.txt is not empty"
cmp -s <(head -c 7 "$folder/progrid.txt") <(printf '50\r\n8\r\n') || fail "progrid.txt is not an empty 8 x 50 grid"
[ "$(head -c 22 "$folder/colz.txt" | od -An -c | tr -s ' ')" = "$(printf '16777215\r\n0\r\n9502719\r\n' | od -An -c | tr -s ' ')" ] \
  || fail "colz.txt does not start with the default colours"

smoke_xvfb

smoke_start_program env -C / "$folder/zevrolan"
# A failed start shows its error box, captioned like the window, before the main window; so the
# one window that comes up must be the main window (a large one) and stay the only one.
first=$(smoke_wait_window '^Zevrolan') || fail "no window came up"
# Nothing to wait for when no second window comes: give one the time to show.
sleep 1
ids=$(smoke_windows '^Zevrolan')
[ "$(echo "$ids" | wc -l)" -eq 1 ] || fail "an error box came up beside the window"
width=$(xdotool getwindowgeometry --shell "$first" | sed -n 's/^WIDTH=//p')
[ "${width:-0}" -ge 800 ] || fail "an error box came up on the first run (a window ${width:-?} wide)"

"$xclose" Zevrolan "$smoke_deadline" >/dev/null || fail "could not ask the window to close"
box=$(smoke_wait_window '^Zevrolan' "$first") || fail "the save question did not appear"
smoke_answer_yes "$box"

for f in progrid.txt colz.txt store.txt; do
  [ -f "$folder/$f" ] || fail "$f missing after the run"
  cmp -s "$folder/$f" "$work/$f.first" || fail "$f after the run differs from the starting file"
done
ls "$folder" | grep -Eq '\.txt\.' && fail "temporary files left in the folder"

# A later install: the program file is replaced, the user's records are not.
printf 'record\r\n' >"$folder/store.txt"
rm "$folder/colz.txt"
touch -d '2000-01-01' "$folder/zevrolan"
"$cmake" --install "$build" --prefix "$folder" >"$work/install.log" || fail "second install failed"
[ "$(cat "$folder/store.txt")" = $'record\r' ] || fail "a later install changed store.txt"
cmp -s "$folder/progrid.txt" "$work/progrid.txt.first" || fail "a later install changed progrid.txt"
cmp -s "$folder/colz.txt" "$work/colz.txt.first" || fail "a missing colz.txt was not given back"
[ "$(stat -c %Y "$folder/zevrolan")" -gt 946771200 ] || fail "a later install did not replace the program file"
echo "firstrun: installed, started clean, closed, files kept; a second install kept the records"
