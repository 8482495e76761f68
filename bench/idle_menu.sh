#!/usr/bin/env bash
# The processor the menu uses while it waits for a letter, in its window on a
# virtual display: each program given is started in turn, left to settle,
# and measured over the same stretch, so two builds compare in one run.
#   bash bench/idle_menu.sh [SECONDS] ZENITRO [ZENITRO ...]
# Each ZENITRO is the path of a menu program with alfa.dat beside it.
set -euo pipefail
seconds=10
if [[ ${1:-} =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
[ $# -gt 0 ] || { echo "usage: bash bench/idle_menu.sh [SECONDS] ZENITRO [ZENITRO ...]" >&2; exit 2; }
work=$(mktemp -d)
. "$(dirname "$0")/../tests/window/virtual_display.sh" "$work"
app=
trap 'kill $xvfb 2>/dev/null; [ -n "$app" ] && kill $app 2>/dev/null; rm -rf "$work"' EXIT

hz=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
for program in "$@"; do
  "$program" --data-dir "$(dirname "$program")" >/dev/null 2>&1 &
  app=$!
  sleep 2
  server0=$(cpu "$xvfb"); app0=$(cpu "$app"); t0=$(date +%s.%N)
  sleep "$seconds"
  server1=$(cpu "$xvfb"); app1=$(cpu "$app"); t1=$(date +%s.%N)
  kill "$app"; wait "$app" 2>/dev/null || true; app=
  awk -v p="$program" -v a=$((app1 - app0)) -v x=$((server1 - server0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    'BEGIN { s = t1 - t0; printf "%s: menu %.2f %% of a core, display server %.2f %%, over %.1f s\n", p, 100 * a / hz / s, 100 * x / hz / s, s }'
done
