#!/usr/bin/env bash
# A battle loaded through the loading screen: a zombie's blows lower the player's hit points and
# the worn armour, show a mark on the hit overlay, and a fatal blow kills and offers the revive,
# which restores the player. The armour's wear is saved: a fresh process reads it back.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The vest: 100 points, 20 % at level 1. A blow of 37 loses 7 points and 30 hit points.
cat > "$work/hits.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
do tutorial-done
wait 30
tap TouchToPlay
wait 30
until playerHP 200 5
do wear 1
until armorPoints 100 5
wait 400
do behit 37
until playerHP 170 5
until armorPoints 93 5
screenshot $work/hit.png
do save
do behit 500
until playerState 3 5
until reviveShown true 5
do revive
until playerHP 200 5
until reviveShown false 5
until playerState 0 300
SCRIPT

out=$("$holdout" --headless --battle 1 --report --data-dir "$work/data" --script "$work/hits.txt")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"playerHP":200' || { echo "expected the revived player at full hit points"; exit 1; }
[ -s "$work/hit.png" ] || { echo "expected a picture of the hit"; exit 1; }

again=$("$holdout" --headless --report --frames 30 --data-dir "$work/data" | tail -n 1)
echo "$again"
echo "$again" | grep -q '"armorDurability":93' || { echo "expected the saved wear in a fresh process"; exit 1; }
