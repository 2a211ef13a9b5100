#!/usr/bin/env bash
# Instructions per headless Classic frame, counted by callgrind: the difference between a
# long and a short run of the same level, divided by the frames between them, so start-up
# cost drops out. Usage: frame_instructions.sh LEAPLING [LEVEL...]
set -euo pipefail
leapling=$1
shift
levels=("${@:-1 10 50}")
short=300
long=900

instructions() {
  local level=$1 frames=$2 dir
  dir=$(mktemp -d)
  valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out" \
    "$leapling" --headless --level "$level" --frames "$frames" --data-dir "$dir" \
    >/dev/null 2>&1
  callgrind_annotate "$dir/callgrind.out" 2>/dev/null |
    awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }'
  rm -rf "$dir"
}

if ! command -v valgrind >/dev/null; then
  echo "frame_instructions: valgrind is not installed; skipped"
  exit 0
fi
for level in ${levels[*]}; do
  a=$(instructions "$level" "$short")
  b=$(instructions "$level" "$long")
  echo "BM_FrameInstructions/level:$level $(((b - a) / (long - short))) instructions/frame"
done
