#!/usr/bin/env bash
# Instructions per headless frame, counted by callgrind, so growth with the work shows.
# Classic levels: the difference between a long and a short run of the same level, divided
# by the frames between them, so start-up cost drops out. Infinite mode at the distances
# given: the bot plays there uncounted, then only the game's own frames are counted, with
# the bot playing on and with the character standing idle (infinite_frame_instructions,
# built beside the game in bench/). Usage: frame_instructions.sh LEAPLING [LEVEL...]
# (distances in INFINITE_DISTANCES, default "0 200 1000").
set -euo pipefail
leapling=$1
shift
levels=("${@:-1 10 50}")
distances=(${INFINITE_DISTANCES:-0 200 1000})
probe=$(dirname "$leapling")/bench/infinite_frame_instructions
short=300
long=900
counted=600

total_of() {
  callgrind_annotate "$1" 2>/dev/null |
    awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }'
}

instructions() {
  local level=$1 frames=$2 dir
  dir=$(mktemp -d)
  valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out" \
    "$leapling" --headless --level "$level" --frames "$frames" --data-dir "$dir" \
    >/dev/null 2>&1
  total_of "$dir/callgrind.out"
  rm -rf "$dir"
}

# Prints the instructions per frame of `counted` Infinite frames at `distance`, or why not.
infinite_instructions() {
  local distance=$1 mode=$2 dir
  dir=$(mktemp -d)
  if ! TMPDIR=$dir valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
    --callgrind-out-file="$dir/callgrind.out" "$probe" "$distance" "$counted" "$mode" \
    >/dev/null 2>"$dir/err"; then
    echo "failed: $(grep -v '^==' "$dir/err" | tail -1)"
  else
    echo "$(($(total_of "$dir/callgrind.out") / counted)) instructions/frame"
  fi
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
if [ ! -x "$probe" ]; then
  echo "frame_instructions: $probe is not built; Infinite rows skipped"
  exit 0
fi
for mode in playing idle; do
  for distance in "${distances[@]}"; do
    echo "BM_FrameInstructions/infinite_$mode/distance:$distance $(infinite_instructions "$distance" "$mode")"
  done
done
