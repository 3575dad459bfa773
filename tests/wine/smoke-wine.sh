#!/usr/bin/env bash
# The Windows program from its portable folder, under wine on a virtual X display: started from
# another folder, closed the way a window manager closes it, Yes answered to the save question,
# and the files it wrote checked. The folder must hold everything the program needs.
set -euo pipefail
run=$1      # the wine runner of the build
folder=$2   # the portable folder
xclose_src=$3
source "$(dirname "$0")/../smoke/lib.sh"
smoke_begin smoke
# wine's server of the test's own prefix outlives the program: ended with the test.
smoke_on_exit+=('[ -d "$work/prefix" ] && WINEPREFIX=$work/prefix wineserver -k')
trap 'echo "smoke: line $LINENO failed: $BASH_COMMAND" >&2' ERR

clang++ -O1 -o "$work/xclose" "$xclose_src" -lX11
for f in zevrolan.exe Qt6Core.dll platforms/qwindows.dll progrid.txt colz.txt store.txt; do
  [ -f "$folder/$f" ] || fail "the portable folder lacks $f"
done
cp -r "$folder" "$work/Zevrolan"
app=$work/Zevrolan
smoke_data "$app"
printf 'C:\\Data\\*.*  PC\r\n' >"$app/store.txt"
printf 'kept line\r\n' >>"$app/colz.txt"
# A line past the grid's rows is not read, so only a real save of the grid drops it.
printf 'past the rows\r\n' >>"$app/progrid.txt"
smoke_xvfb

# A prefix of its own, as a fresh user's: wine's desktop belongs to the first program of a prefix,
# and the offscreen tests that share the build's prefix have no display.
export ZEV_WINEPREFIX=$work/prefix
"$run" wineboot -i >"$work/wineboot.log" 2>&1 || "$run" wineboot -i >>"$work/wineboot.log" 2>&1 \
  || fail "wineboot failed: $(tail -n 5 "$work/wineboot.log")"
smoke_start_program env -C / "$run" "$app/zevrolan.exe"

main=$("$work/xclose" Zevrolan "$((smoke_deadline * 2))") || fail "the window did not come up"
box=$(smoke_wait_window '^Zevrolan' "$main") || fail "the save question did not appear"
# Return presses the question's default button, Yes.
smoke_answer_yes_unfocused

grep -q $'^Name,Version\r$' "$app/progrid.txt" || fail "progrid.txt not written as expected"
! grep -q 'past the rows' "$app/progrid.txt" || fail "progrid.txt was not saved"
cmp -s <(head -c 6 "$app/progrid.txt") <(printf '3\r\n2\r\n') || fail "progrid.txt counts"
grep -q $'^kept line\r$' "$app/colz.txt" || fail "colz.txt lost its extra line"
[ "$(wc -l <"$app/colz.txt")" -eq 12 ] || fail "colz.txt line count"
grep -qF 'C:\Data\*.*  PC' "$app/store.txt" || fail "store.txt lost its entry"
echo "smoke: the Windows program came up under wine, closed on request, grid and appearance saved"
