#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize it does so in a
# separate build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
cmake_args=()
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR=${BUILD_DIR:-$here/build-sanitize}
  cmake_args+=(-DNUBELIA_SANITIZE=ON -DNUBELIA_BENCH=OFF)
fi
dir=${BUILD_DIR:-$here/build}
bash "$here/scripts/build.sh" "${cmake_args[@]}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
