#!/usr/bin/env bash
# Builds in release mode and runs every benchmark program in bench/.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)"
for program in build-bench/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
echo "== window start"
bench/window_start.sh build-bench/leapling
echo "== window memory at the main menu"
bench/window_memory.sh build-bench/leapling
echo "== frame_instructions"
bench/frame_instructions.sh build-bench/leapling
