#!/usr/bin/env bash
# Time from exec to the first frame on screen in a real window: the game started with
# --frames 1 presents one frame and quits; hyperfine times 30 runs and the median is
# reported. The data folder is made by a run before, so the new store's first writes are
# not counted. Usage: window_start.sh LEAPLING
set -euo pipefail
leapling=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/window_display.sh"
"$leapling" --frames 1 --data-dir "$work/data" >/dev/null 2>&1
hyperfine --shell=none --warmup 3 --runs 30 --export-json "$work/start.json" \
  "$leapling --frames 1 --data-dir $work/data" >/dev/null
python3 - "$work/start.json" <<'PY'
import json, sys
result = json.load(open(sys.argv[1]))["results"][0]
print(f"window start to first frame shown (and quit): median {result['median'] * 1000:.1f} ms, "
      f"min {result['min'] * 1000:.1f} ms over {len(result['times'])} runs")
PY
