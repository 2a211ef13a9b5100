#!/usr/bin/env bash
# Builds in release mode and runs every benchmark program in bench/.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)"
# bench_cloud_http measures the service beside its build from before the event-driven HTTP
# layer (LEAPLING_BASELINE_COMMIT to pick another).
LEAPLING_BASELINE_CLOUD=$(bench/baseline_cloud.sh "${LEAPLING_BASELINE_COMMIT:-77f5dca}" \
  build-bench/baseline)
export LEAPLING_BASELINE_CLOUD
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
