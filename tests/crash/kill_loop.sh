#!/usr/bin/env bash
# Kills the autoplay bot with SIGKILL at a random moment, CYCLES times over, on one data
# directory, as a phone that dies mid-game would. After each kill the saved data must pass
# SQLite's integrity check, hold at least the progress the bot last reported on disk
# ("autoplay: saved level L with C coins", printed once the store said so), hold no more
# levels than the bot reached, and open again without a store error.
#
#   tests/crash/kill_loop.sh CYCLES [LEAPLING]   LEAPLING defaults to build/leapling
#
# SEED=N repeats the kill moments of an earlier run; KEEP=1 keeps the data directory.
set -euo pipefail

usage() {
  sed -n '2,11s/^# \{0,1\}//p' "$0" >&2
  exit 2
}
[ $# -ge 1 ] && [ $# -le 2 ] && [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
cycles=$1
leapling=${2:-$(dirname "$0")/../../build/leapling}
[ -x "$leapling" ] || { echo "kill_loop: no program at $leapling" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "kill_loop: needs sqlite3 (scripts/install-deps)" >&2; exit 2; }

seed=${SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed
data=$(mktemp -d)
log=$data/bot.log
if [ "${KEEP:-0}" = 1 ]; then
  trap 'echo "kill_loop: data kept in $data" >&2' EXIT
else
  trap 'rm -rf "$data"' EXIT
fi
db=$data/prefs.sqlite3

fail() {
  echo "kill_loop: cycle $cycle (seed $seed): $1" >&2
  [ -f "$log" ] && sed 's/^/  bot: /' "$log" | tail -n 8 >&2
  exit 1
}

# saved_value KEY DEFAULT: the integer saved under KEY, read by SQLite's own tool.
saved_value() {
  if [ -f "$db" ]; then
    sqlite3 "$db" "SELECT coalesce(max(int_value), $2) FROM prefs WHERE key = '$1';"
  else
    echo "$2"
  fi
}

acked_level=1
acked_coins=0
started=$(date +%s)
for cycle in $(seq 1 "$cycles"); do
  level=$(saved_value LevelNumber 1)
  # From 50 ms to 2.5 s: from before the store is open to several levels into the run.
  delay_ms=$(( 50 + (RANDOM * 32768 + RANDOM) % 2450 ))
  "$leapling" --headless --offline --autoplay --level "$level" --levels 1000 \
    --seed "$cycle" --data-dir "$data" >"$log.out" 2>"$log" &
  bot=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$bot" 2>/dev/null || true
  wait "$bot" 2>/dev/null || true
  cat "$log.out" >>"$log"

  if grep -q '^store: \|^  *store: ' "$log"; then
    fail "the store reported a problem on opening what the last kill left: $(grep 'store: ' "$log" | head -n 1)"
  fi
  if compgen -G "$db.corrupt-*" >/dev/null; then
    fail "a store file was moved aside as damaged"
  fi
  [ -f "$db" ] || { [ "$acked_level" -le 1 ] && continue; fail "the store file is gone"; }
  check=$(sqlite3 "$db" "PRAGMA integrity_check;" 2>&1) || fail "sqlite3 cannot open the store: $check"
  [ "$check" = ok ] || fail "the integrity check says: $check"

  if last=$(grep -o 'autoplay: saved level [0-9]* with -\?[0-9]* coins' "$log" | tail -n 1); then
    acked_level=$(echo "$last" | awk '{print $4}')
    acked_coins=$(echo "$last" | awk '{print $6}')
  fi
  reached=$(awk '/^level [0-9]+ complete$/ {last = $2} END {print last + 1}' "$log.out")
  level_now=$(saved_value LevelNumber 1)
  coins_now=$(saved_value Coins 0)
  [ "$level_now" -ge "$acked_level" ] ||
    fail "LevelNumber is $level_now, but level $acked_level was reported saved"
  [ "$coins_now" -ge "$acked_coins" ] ||
    fail "Coins is $coins_now, but $acked_coins were reported saved"
  [ "$reached" -le 1 ] || [ "$level_now" -le "$reached" ] ||
    fail "LevelNumber is $level_now, past level $reached the bot reached"
done
echo "kill_loop: $cycles kills (seed $seed) in $(( $(date +%s) - started )) s; the store stayed whole," \
  "at level $(saved_value LevelNumber 1) with $(saved_value Coins 0) coins"
