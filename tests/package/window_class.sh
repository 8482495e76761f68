#!/usr/bin/env bash
# On a virtual display: the windows of the programs that nubelia starts, the
# menu's and then a lesson's, all carry the series' desktop name, so that a
# desktop shows them as its entry, with its icon.
#   window_class.sh NUBELIA APP_ID WORKDIR
set -u
nubelia=$1
id=$2
work=$3
. "$(dirname "$0")/../window/virtual_display.sh" "$work"
app=
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
unset SDL_VIDEO_X11_WMCLASS SDL_VIDEO_WAYLAND_WMCLASS

"$nubelia" --mute --scale 1 >"$work/app.log" 2>&1 &
app=$!
menu=$(timeout 10 xdotool search --sync --name "^NUBELIA - zenitro$" | head -n 1)
[ -n "$menu" ] || fail "the menu's window did not appear"
xdotool search --class "^$id\$" | grep -qx "$menu" || fail "the menu's window is not of class $id"
# D starts the position-of-the-sun lesson in the menu's place.
xdotool windowfocus --sync "$menu" 2>/dev/null
xdotool key --window "$menu" d 2>/dev/null
lesson=$(timeout 10 xdotool search --sync --name "^NUBELIA - lizo6$" | head -n 1)
[ -n "$lesson" ] || fail "the lesson's window did not appear: $(cat "$work/app.log")"
xdotool search --class "^$id\$" | grep -qx "$lesson" || fail "the lesson's window is not of class $id"
xdotool windowfocus --sync "$lesson" 2>/dev/null
# The window is gone before the keys are let go of: xdotool says so.
xdotool key --window "$lesson" ctrl+q 2>/dev/null
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not end the lesson"
echo "ok: both windows are $id"
