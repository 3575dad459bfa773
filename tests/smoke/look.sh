#!/usr/bin/env bash
# Starts the real program on a virtual X display and reads what the screen shows: the speed
# buttons' raised faces and captions on their black band, the black Sound box, the window
# centred on the desktop, no maximise function or button in the hints the window gives its
# window manager, and the status bar along the bottom edge after a resize. Then the same window
# under a window manager (openbox): its frame centred, its border resizable and minimisable.
set -euo pipefail
prog=$1
xprobe=$2
source "$(dirname "$0")/lib.sh"
smoke_begin look

smoke_program "$work" "$prog"
smoke_data "$work"
screen_w=1400
screen_h=900
smoke_xvfb ${screen_w}x${screen_h}
export HOME="$work/home"
mkdir -p "$HOME"

pixel() { "$xprobe" pixel $((x0 + $1)) $((y0 + $2)); }
darkest() { "$xprobe" darkest $((x0 + $1)) $((y0 + $2)) "$3" "$4"; }
sum() { local c=$1; echo $((16#${c:0:2} + 16#${c:2:2} + 16#${c:4:2})); }
near() { local d=$(($1 - $2)); [ "${d#-}" -le "${3:-1}" ]; }
start() {
  smoke_start_program env -C "$work" ./zevrolan
  read -r win x0 y0 w h < <("$xprobe" find Zevrolan "$smoke_deadline") || fail "the window did not come up"
}
stop() { # the running program and window manager
  smoke_stop "${app_pid:-}"
  smoke_stop "${wm_pid:-}"
  app_pid=""
  wm_pid=""
}

# ---- no window manager -----------------------------------------------------------------------
start
[ "$w" -eq 1330 ] && [ "$h" -eq 773 ] || fail "client area ${w}x${h}, not 1330x773"
# Centred on the desktop: with no window manager the window is its own frame.
near "$x0" $(((screen_w - w) / 2)) 0 && near "$y0" $(((screen_h - h) / 2)) 0 ||
  fail "window at $x0,$y0, not centred"

appearance() {
  # The speed buttons' band is black; each button's face is light and its caption dark on it.
  [ "$(pixel 810 673)" = 000000 ] || fail "the speed buttons' band is not black"
  for left in 815 896 976 1048 1112 1176 1241; do
    face=$(pixel $((left + 5)) 682)
    [ "$(sum "$face")" -gt 384 ] || fail "speed button at $left: face $face is not a raised light face"
    caption=$(darkest $((left + 14)) 686 52 18)
    [ "$(sum "$caption")" -lt 192 ] || fail "speed button at $left: no dark caption on its face ($caption)"
  done
  # The Sound box is black all over its background, at both ends and between mark and caption.
  for at in "1212 549" "1311 577" "1300 552" "1229 563" "1260 576"; do
    set -- $at
    [ "$(pixel "$1" "$2")" = 000000 ] || fail "the Sound box is not black at $1,$2: $(pixel "$1" "$2")"
  done
}
smoke_eventually appearance

# No maximise: the hints carry functions and decorations without maximise, with resize and minimise.
read -r flags functions decorations _ < <("$xprobe" cardinals "$win" _MOTIF_WM_HINTS) || fail "no MWM hints"
(( flags & 1 && flags & 2 )) || fail "MWM hints without functions or decorations: $flags"
(( !(functions & 1) && !(functions & 16) )) || fail "MWM functions allow maximise: $functions"
(( functions & 2 && functions & 8 )) || fail "MWM functions lack resize or minimise: $functions"
(( !(decorations & 1) && !(decorations & 64) )) || fail "MWM decorations show a maximise button: $decorations"
(( decorations & 32 )) || fail "MWM decorations lack the minimise button: $decorations"

# Resized from its border, the status bar stays along the bottom edge across the whole width.
xdotool windowsize "$win" 1360 830 # taller and wider, still on the screen
resized() { read -r x0 y0 w h < <("$xprobe" geometry "$win") && [ "$w" -eq 1360 ] && [ "$h" -eq 830 ]; }
smoke_wait resized || fail "the window was not resized: ${w}x${h}"
bar_top=$((h - 48))
status_bar() {
  face=$(pixel 1000 $((bar_top + 2)))          # the bar's face, above its panels' boxes
  line=$(pixel 1000 $((bar_top + 4)))          # the top edge of a panel's lowered box
  right=$(pixel $((w - 5)) $((bar_top + 20)))  # the light right edge of the last panel
  [ "$(sum "$line")" -lt $(($(sum "$face") - 96)) ] || fail "no status bar panel at the bottom edge ($line on $face)"
  [ "$(sum "$right")" -gt $(($(sum "$face") + 96)) ] || fail "the last panel does not reach the right edge ($right)"
  [ "$(pixel 1000 729)" != "$line" ] || fail "the status bar also still shows at its former place"
}
smoke_eventually status_bar
stop

# ---- under a window manager ------------------------------------------------------------------
smoke_spawn openbox >"$work/wm.log" 2>&1
wm_pid=$spawned_pid
# The manager is running once it names its check window on the root window.
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
smoke_wait managing || fail "the window manager did not start: $(cat "$work/wm.log")"
start
framed() { read -r fx fy fw fh < <("$xprobe" frame "$win") && [ "$fw" -gt "$w" ]; } # decorated
smoke_wait framed || fail "the window manager did not frame the window"
# The program centres the frame again once the manager has told it how large the frame is.
centred() {
  read -r fx fy fw fh < <("$xprobe" frame "$win") &&
    near "$fx" $(((screen_w - fw) / 2)) && near "$fy" $(((screen_h - fh) / 2))
}
smoke_wait centred || fail "frame ${fw}x${fh} at $fx,$fy, not centred"
actions=$("$xprobe" atoms "$win" _NET_WM_ALLOWED_ACTIONS) || fail "the window manager gave no allowed actions"
for a in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_CLOSE; do
  [[ " $actions " == *" $a "* ]] || fail "$a not allowed: $actions"
done
stop
echo "look: speed buttons raised and captioned, Sound box black, no maximise, centred with and without a window manager, status bar along the bottom after a resize"
