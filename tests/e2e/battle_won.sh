#!/usr/bin/env bash
# A battle won (marked won as the battle screen's win control does, until zombies can be shot):
# the result screen counts it as won, grants the reward and unlocks the next mission; the touch
# to continue saves and goes back to the map, and a fresh process reads both from the save.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
keep="${KEEP_PICTURES:-}"
trap '[ -n "$keep" ] && cp "$work"/*.png "$keep"/ ; rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"

cat > "$work/won.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
wait 60
do win
until battleResult won 600
wait 260
screenshot $work/won.png
tap BtnQuit
until gameState GAME_STATE_MAP 3000
SCRIPT

before=$("$holdout" --headless --report --frames 5 --data-dir "$work/data" | tail -n 1)
money_before=$(echo "$before" | grep -o '"gameMoney":[0-9]*' | cut -d: -f2)
mission_before=$(echo "$before" | grep -o '"curMis":[0-9]*' | cut -d: -f2)

out=$("$holdout" --headless --battle 1 --report --screen 1280x720 --data-dir "$work/data" --script "$work/won.txt")
report=$(echo "$out" | tail -n 1)
echo "$report"
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map"; exit 1; }
money=$(echo "$report" | grep -o '"gameMoney":[0-9]*' | cut -d: -f2)
[ "$money" -gt "$money_before" ] || { echo "expected the battle's cash granted: $money_before then $money"; exit 1; }

again=$("$holdout" --headless --report --frames 30 --data-dir "$work/data" | tail -n 1)
echo "$again"
echo "$again" | grep -q "\"gameMoney\":$money" || { echo "expected the saved cash $money in a fresh process"; exit 1; }
echo "$again" | grep -q "\"curMis\":$((mission_before + 1))" || { echo "expected mission $((mission_before + 1)) unlocked"; exit 1; }
