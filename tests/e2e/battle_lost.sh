#!/usr/bin/env bash
# A battle lost: the player dies, the revive offer runs out, the result screen counts the
# battle as lost and fills its reward slots; the touch to continue saves and goes back to the
# map, and a fresh process reads the money and the mission progress from the save.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
keep="${KEEP_PICTURES:-}"
trap '[ -n "$keep" ] && cp "$work"/*.png "$keep"/ ; rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"

cat > "$work/lost.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
wait 400
do behit 100000
until reviveShown true 5
screenshot $work/revive.png
until reviveShown false 900
until battleResult lost 600
wait 200
screenshot $work/result.png
tap BtnQuit
until gameState GAME_STATE_MAP 3000
SCRIPT

out=$("$holdout" --headless --battle 1 --report --screen 1280x720 --data-dir "$work/data" --script "$work/lost.txt")
report=$(echo "$out" | tail -n 1)
echo "$report"
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map"; exit 1; }
echo "$report" | grep -q '"battleResult":""' || { echo "expected no battle result on the map"; exit 1; }
[ -s "$work/revive.png" ] && [ -s "$work/result.png" ] || { echo "expected pictures of the offer and the result"; exit 1; }
money=$(echo "$report" | grep -o '"gameMoney":[0-9]*')
mission=$(echo "$report" | grep -o '"curMis":[0-9]*')

again=$("$holdout" --headless --report --frames 30 --data-dir "$work/data" | tail -n 1)
echo "$again"
echo "$again" | grep -q "$money" || { echo "expected the saved $money in a fresh process"; exit 1; }
echo "$again" | grep -q "$mission" || { echo "expected the saved $mission in a fresh process"; exit 1; }
echo "$mission" | grep -q '"curMis":1$' || { echo "a loss keeps the mission progress at 1"; exit 1; }
