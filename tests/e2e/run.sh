#!/usr/bin/env bash
# Plays a player script headless on a fresh data directory of its own.
# Usage: tests/e2e/run.sh LEAPLING SCRIPT [OUTPUT_DIR]
# The script's screenshots land in OUTPUT_DIR (a new temporary folder when not given),
# whose path is printed; the saved data is in OUTPUT_DIR/data.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 LEAPLING SCRIPT [OUTPUT_DIR]" >&2
  exit 2
fi
leapling=$(realpath "$1")
script=$(realpath "$2")
out=${3:-$(mktemp -d "${TMPDIR:-/tmp}/leapling-e2e.XXXXXX")}
mkdir -p "$out"
out=$(realpath "$out")
rm -rf "$out/data"
echo "e2e: $(basename "$script"): screenshots and data in $out"
cd "$out"
# Offline, so a cloud service that happens to run on this machine never sees test players.
exec "$leapling" --headless --offline --seed 1 --script "$script" --data-dir "$out/data"
