#!/usr/bin/env bash
# Installs, once, the Debian packages that building, running and testing
# NUBELIA need. Safe to run again: it installs only what is missing.
#   bash scripts/setup.sh              the packages of the two main commands
#   bash scripts/setup.sh PACKAGE...   these packages instead
set -euo pipefail

packages=("$@")
[ $# -gt 0 ] || packages=(
  cmake ninja-build g++ pkg-config     # the build
  libsdl2-dev libpng-dev               # the window and the frames
  libgtest-dev libgmock-dev            # tests
  libbenchmark-dev                     # bench/
  clang libclang-rt-dev                # the fuzzers
  xvfb xauth xdotool                   # the window tests, on a virtual display
  dpkg-dev fakeroot file man-db        # the Debian package: made, installed, its manual page
  desktop-file-utils appstream lintian #   and checked as the distribution checks its own
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null; then
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
