# Sourced by the window tests: a fresh work folder and a virtual display of
# their own, or exit 77 (skipped) where none can be started. Leaves DISPLAY
# set, the display's process in $xvfb, and fail() to end the test (it shows
# the program's log, $1/app.log, when there is one).
#   . virtual_display.sh WORKDIR
# The display server picks a free display number itself and tells it, so
# tests that run side by side never meet on one display.
rm -rf "$1" && mkdir -p "$1"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipping: $tool is not installed"; exit 77; }
done
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
xvfb=$!
display_number=
for _ in $(seq 100); do
  display_number=$(tr -dc 0-9 <"$1/display" 2>/dev/null || true)
  [ -n "$display_number" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display_number" ] || { echo "skipping: no virtual display could be started"; cat "$1/xvfb.log"; exit 77; }
export DISPLAY=:$display_number
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
fail() {
  echo "FAIL: $*"
  [ -s "$work_log" ] && { echo "--- the program's log:"; cat "$work_log"; }
  exit 1
}
work_log=$1/app.log
# In a sanitizer build the display's own libraries leak at exit; what these
# tests are about is the window, and every other test watches our leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
