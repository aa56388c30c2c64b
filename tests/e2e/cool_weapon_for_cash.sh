#!/usr/bin/env bash
# A weapon heated by a battle's shots shows hot on its heat display; the player cools it at
# once for the shown price in cash, and the display and the record show it cool.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_to_map_lines "$work/cool.txt" 30
cat >> "$work/cool.txt" <<SCRIPT
do heat 1 450
do show-heat 1
wait 5
screenshot $work/hot.png
tap BtnCoolDown
wait 5
tap BtnYes
wait 5
SCRIPT
out=$("$holdout" --headless --script "$work/cool.txt" --report --data-dir "$work/data" 2>&1)
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map state"; exit 1; }
echo "$report" | grep -q '"Do you want to cool down"' || { echo "expected the cooling question"; exit 1; }
echo "$report" | grep -q '"lastClick":"BtnYes"' || { echo "expected the question's yes to be clicked"; exit 1; }
echo "$report" | grep -q '"heatSeconds":{"1":0}' || { echo "expected the weapon cool"; exit 1; }
echo "$report" | grep -q '"gameMoney":6520' || { echo "expected 480 of the starting 7,000 cash paid"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
[ -s "$work/hot.png" ] || { echo "expected a picture of the hot weapon"; exit 1; }
