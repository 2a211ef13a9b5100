#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the game. Arguments are
# passed on to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF \
  -DLEAPLING_BENCH=OFF >/dev/null
cmake --build build-release --parallel "$(nproc)" --target leapling
exec build-release/leapling "$@"
