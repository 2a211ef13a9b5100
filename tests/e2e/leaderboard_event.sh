#!/usr/bin/env bash
# The leaderboard's event from start to prize: a cloud service of its own, an operator who
# publishes an event, two players with data directories of their own who play Infinite mode
# and push their best distances to it, one of them seeing both on the event's board, then,
# three days later by the game's clock, the winner
# opening the leaderboard, collecting the reward of first place once, and the prize in the
# cloud profile.
# Usage: tests/e2e/leaderboard_event.sh LEAPLING LEAPLING_CLOUD [OUTPUT_DIR]
# Screenshots, the players' data and the service's store land in OUTPUT_DIR.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 LEAPLING LEAPLING_CLOUD [OUTPUT_DIR]" >&2
  exit 2
fi
leapling=$(realpath "$1")
cloud=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
out=${3:-$(mktemp -d "${TMPDIR:-/tmp}/leapling-e2e.XXXXXX")}
mkdir -p "$out"
out=$(realpath "$out")
rm -rf "$out/service" "$out/ann" "$out/bea"
echo "e2e: leaderboard event: screenshots and data in $out"

fail() {
  echo "e2e: leaderboard event: $*" >&2
  exit 1
}

# Headless frames run many times faster than real time, and so do a player's requests: the
# limits are raised to match.
"$cloud" serve --listen 127.0.0.1:0 --data-dir "$out/service" \
  --rate-per-token 2000:10000 --rate-per-address 4000:20000 \
  --accounts-per-address 1000000:10000 >"$out/service.log" 2>&1 &
service=$!
trap 'kill "$service" 2>/dev/null; wait "$service" 2>/dev/null || true' EXIT
address=""
for _ in $(seq 100); do
  address=$(sed -n 's/^leapling-cloud: listening on \(http:[^ ]*\).*/\1/p' "$out/service.log")
  [ -n "$address" ] && break
  kill -0 "$service" 2>/dev/null || fail "the service did not start: $(cat "$out/service.log")"
  sleep 0.1
done
[ -n "$address" ] || fail "the service did not start listening"

json() { python3 -c "import json,sys; d=json.load(sys.stdin); print(eval(sys.argv[1]))" "$1"; }
admin() { "$cloud" admin --data-dir "$out/service" "$@"; }
pref() { "$leapling" prefs get "$2" --data-dir "$out/$1" 2>/dev/null || echo 0; }
play() {
  local player=$1 seed=$2 script=$3
  (cd "$out" && "$leapling" --headless --seed "$seed" --cloud "$address" \
    --data-dir "$out/$player" --script "$script") || fail "$player: $(basename "$script") failed"
}
# The display name of the player playing in `dir`, and their profile as the service holds it.
name() { json "d['displayName']" <"$out/$1/cloud-name"; }
profile() { admin user show "$(name "$1")" | sed -n '/^{/,$p'; }

admin event set --id 1 --closes "$(date -d '+2 days 1 hour' '+%m/%d/%Y %H:%M:%S')"
play ann 1 "$here/leaderboard_player.script"
play bea 4 "$here/leaderboard_player.script"
ann=$(pref ann MaxDistanceCovered)
bea=$(pref bea MaxDistanceCovered)
echo "e2e: leaderboard event: Ann ran $ann, Bea $bea"
for player in ann bea; do
  best=$(pref "$player" MaxDistanceCovered)
  pushed=$(profile "$player" | json "d.get('EventScoreData', {}).get('1', {}).get('score')")
  [ "$pushed" = "$best" ] || fail "$player's event score is $pushed, not the best distance $best"
done
# Equal distances rank the account made first higher.
winner=ann
if [ "$bea" -gt "$ann" ]; then winner=bea; fi
[ "$(pref "$winner" MaxDistanceCovered)" -ge 1 ] || fail "nobody ran a distance"

loser=bea
if [ "$winner" = bea ]; then loser=ann; fi
row() { echo "expect-text Canvas/LeaderboardScreen/Panel/List/Content/Rank$1/Username \"$2\""; }
{
  cat "$here/leaderboard_standings.script"
  row 1 "$(name "$winner")"
  row 2 "$(name "$loser")"
} >"$out/standings.script"
play "$loser" 5 "$out/standings.script"

gems=$(pref "$winner" Gems)
invincibility=$(pref "$winner" InvincibilityCount)
play "$winner" 3 "$here/leaderboard_winner.script"
[ "$(pref "$winner" Gems)" -eq $((gems + 100)) ] || fail "the 100 gems of first place are not saved"
[ "$(pref "$winner" InvincibilityCount)" -eq $((invincibility + 10)) ] ||
  fail "the 10 invincibility powerups of first place are not saved"
stored=$(profile "$winner")
[ "$(echo "$stored" | json "d['gems']")" -eq $((gems + 100)) ] || fail "the cloud profile misses the gems"
[ "$(echo "$stored" | json "d['powerups']['invincibility']['count']")" -eq $((invincibility + 10)) ] ||
  fail "the cloud profile misses the invincibility powerups"
echo "e2e: leaderboard event: $winner won, collected once, and the prize is in the profile"
