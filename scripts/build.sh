#!/usr/bin/env bash
# Configures and builds into a folder (default build/). Extra arguments go
# to CMake, e.g. -DNUBELIA_SANITIZE=ON.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${BUILD_DIR:-$here/build}
cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir"
