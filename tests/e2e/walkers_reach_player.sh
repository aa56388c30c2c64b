#!/usr/bin/env bash
# A battle's first wave: walkers appear at their spawn areas, walk round the cover over the
# navigation mesh to the player and their blows lower its hit points; nothing logs an error.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/walkers.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
do tutorial-done
wait 30
tap TouchToPlay
until playerHP 200 5
until wave 0 600
wait 1500
screenshot $work/approach.png
wait 1500
SCRIPT

out=$("$holdout" --headless --battle 1 --report --data-dir "$work/data" --script "$work/walkers.txt")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
hp=$(echo "$report" | jq '.playerHP')
[ "$hp" -lt 200 ] || { echo "expected the walkers' blows to lower the player's hit points, got $hp"; exit 1; }
[ "$(echo "$report" | jq '.walkerChests | length')" -gt 0 ] || { echo "expected walkers in sight"; exit 1; }
[ -s "$work/approach.png" ] || { echo "expected a picture of the walkers"; exit 1; }
