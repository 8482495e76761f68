#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given seconds
# (default 60), starting from the seed inputs kept in tests/fuzz/corpus.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
bash "$here/scripts/setup.sh"
dir=$here/build-fuzz
CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DNUBELIA_FUZZ=ON -DNUBELIA_TESTS=OFF -DNUBELIA_BENCH=OFF >/dev/null
cmake --build "$dir"
for target in "$dir"/tests/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus=$dir/corpus/${name#fuzz_}
  mkdir -p "$corpus"
  cp -n "$here/tests/fuzz/corpus/${name#fuzz_}"/* "$corpus/" 2>/dev/null || true
  [ "$name" = fuzz_glyphs ] && cp -f "$dir/bin/alfa.dat" "$corpus/alfa.dat"
  echo "fuzzing $name for $seconds s"
  # -timeout: any single input that takes a second is a failure of its own.
  "$target" -max_total_time="$seconds" -timeout=1 -max_len=4096 "$corpus" 2>"$dir/$name.log" \
    || { tail -n 40 "$dir/$name.log"; exit 1; }
  tail -n 1 "$dir/$name.log"
done
