#!/usr/bin/env bash
# The window backend on a virtual display: the window opens at 4:3, takes
# typed keys, leaves the processor alone while it waits, and Ctrl+Q ends it.
#   window_smoke.sh SKETCH WORKDIR
set -u
sketch=$1
work=$2
app=
. "$(dirname "$0")/virtual_display.sh" "$work"
trap 'kill $xvfb 2>/dev/null; [ -n "$app" ] && kill $app 2>/dev/null' EXIT

printf 'circle 160 100 80 14\nbox 0 0 319 199 15\n' >"$work/ops.txt"
# A background job of a script ignores SIGINT; give the program the default back.
env --default-signal=INT "$sketch" --show "$work/ops.txt" "$work/out.png" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 10 xdotool search --sync --name "^NUBELIA - sketch" | head -n 1) || fail "no window appeared"
[ -n "$win" ] || fail "no window appeared"
xdotool windowfocus --sync "$win" 2>/dev/null
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 960 ] && [ "$HEIGHT" = 720 ] || fail "window is ${WIDTH}x${HEIGHT}, not 960x720"

# While it waits for a key it must not use the processor.
sleep 1
before=$(awk '{print $14 + $15}' "/proc/$app/stat")
sleep 3
after=$(awk '{print $14 + $15}' "/proc/$app/stat")
ticks=$((after - before))
echo "processor ticks while waiting 3 s: $ticks (of $((3 * $(getconf CLK_TCK))))"
[ "$ticks" -le 6 ] || fail "waiting used $ticks ticks in 3 s"

# Ctrl+Q is the window's own key: it ends the program at once, status 0.
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$app"
status=$?
[ "$status" = 0 ] || fail "ended with status $status"
[ -s "$work/out.png" ] || fail "no picture written"
echo "ok"
