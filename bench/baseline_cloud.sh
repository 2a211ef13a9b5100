#!/usr/bin/env bash
# Builds leapling-cloud as it was at COMMIT into DIR (a detached worktree with its own
# build), for the benchmarks that compare it with this build. Does nothing when DIR holds
# that build already. Prints the program's path.
set -euo pipefail
commit=$1
dir=$2
program="$dir/build/server/leapling-cloud"
if [ ! -x "$program" ]; then
  rm -rf "$dir"
  git worktree prune
  git worktree add --quiet --detach "$dir" "$commit"
  cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF \
    -DLEAPLING_BENCH=OFF >/dev/null
  cmake --build "$dir/build" --target leapling-cloud --parallel "$(nproc)" >/dev/null
fi
echo "$(cd "$(dirname "$program")" && pwd)/leapling-cloud"
