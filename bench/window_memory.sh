#!/usr/bin/env bash
# Heap of the game in a real window from start to the main menu (the splash, then the menu
# with the special offers over it, 25 seconds on a fresh data folder): heaptrack records
# every allocation and heap_without_gl.py reports the peak without what the GL driver
# holds. Usage: window_memory.sh LEAPLING
set -euo pipefail
leapling=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/window_display.sh"
heaptrack -o "$work/heap" "$leapling" --seconds 25 --data-dir "$work/data" >/dev/null 2>&1
python3 "$(dirname "$0")/heap_without_gl.py" "$work"/heap.*
