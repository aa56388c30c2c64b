#!/usr/bin/env bash
# A new player goes from the start menu to the map, picks the first mission in the picker,
# starts it from its briefing and plays it from the equipment screen: the battle begins in
# the hospital. Taps in the first frames after the map has loaded are dropped.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_to_map_lines "$work/play.txt"
{
    mission_lines 1
    echo "until gameState GAME_STATE_ACTION_PHRASE 3000"
    echo "wait 5"
} >> "$work/play.txt"
out=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$work/data")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"scene":2' || { echo "expected the hospital"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_ACTION_PHRASE"' || { echo "expected the battle"; exit 1; }
echo "$report" | grep -q '"lastClick":"BtnPlayBattle"' || { echo "expected the play button to be clicked"; exit 1; }
echo "$report" | grep -q '"gameMoney":7000' || { echo "expected a new player's 7000 cash"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
