#!/usr/bin/env bash
# A program in a window on a virtual display keeps its transcript: the menu
# is shown, Z opens the presentation page, Ctrl+Q ends it, and the file holds
# both screens' texts, decoded, with a blank line between them.
#   window_transcript.sh ZENITRO WORKDIR
set -u
program=$1
work=$2
app=
. "$(dirname "$0")/virtual_display.sh" "$work"
trap 'kill $xvfb 2>/dev/null; [ -n "$app" ] && kill $app 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; cat "$work/transcript.txt" 2>/dev/null; exit 1; }

env --default-signal=INT "$program" --mute --speed max --transcript "$work/transcript.txt" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 10 xdotool search --sync --name "^NUBELIA - zenitro" | head -n 1) || fail "no window appeared"
[ -n "$win" ] || fail "no window appeared"
xdotool windowfocus --sync "$win" 2>/dev/null
sleep 1
xdotool type --delay 100 z
sleep 1
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$app"

file=$work/transcript.txt
grep -qx 'J -> FÍSICA DE NUVENS' "$file" || fail "the menu is not in the transcript"
grep -qx 'TECLE UMA LETRA PARA CONTINUAR.' "$file" || fail "the presentation page is not in the transcript"
before=$(grep -n '^Z -> APRESENTAÇÃO$' "$file" | cut -d: -f1)
[ -n "$before" ] && [ "$(sed -n "$((before + 1))p" "$file")" = "" ] || fail "no blank line after the menu"
echo "ok"
