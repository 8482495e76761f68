# Sourced by the window tests: a fresh work folder and a virtual display of
# their own, or exit 77 (skipped) where none can be started. Leaves DISPLAY
# set, the display's process in $xvfb, and fail() to end the test.
#   . virtual_display.sh WORKDIR FIRST_DISPLAY    (a display from FIRST_DISPLAY to FIRST_DISPLAY + 399)
rm -rf "$1" && mkdir -p "$1"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipping: $tool is not installed"; exit 77; }
done
display=:$(($2 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
fail() { echo "FAIL: $*"; exit 1; }
# In a sanitizer build the display's own libraries leak at exit; what these
# tests are about is the window, and every other test watches our leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
