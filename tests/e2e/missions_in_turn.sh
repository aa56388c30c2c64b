#!/usr/bin/env bash
# A new player wins the first nine missions in turn in one run, each by aimed gunfire with the
# starting kit and the ammunition bought automatically as a new player's setting has it. Back
# on the map after each, the map locks its controls for the delayed quest screen and drops
# clicks for ten frames, then the next mission opens from the picker. The tenth, a boss battle
# no zombie template can play yet, is refused on the map with its notice. A fresh process reads
# the tenth mission unlocked. No error is logged, and no warning but the refusal's.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_to_map_lines "$work/nine.txt"
{
    for mission in 1 2 3 4 5 6 7 8 9; do
        won_mission_lines "$mission"
    done
    # Nine battles without an error or a warning; the refusal logs its own warning.
    echo "until errors 0 1"
    echo "until warnings 0 1"
    mission_lines 10
    echo "wait 30"
} >> "$work/nine.txt"

member() { echo "$1" | jq -c ".$2"; }
report=$("$holdout" --headless --seed 5 --report --data-dir "$work/data" --script "$work/nine.txt" | tail -n 1)
echo "$report"
echo "ammunition bought: $(member "$report" ammoSpent)"
[ "$(member "$report" gameState)" = '"GAME_STATE_MAP"' ] || { echo "expected the player kept on the map"; exit 1; }
[ "$(member "$report" scene)" = 1 ] || { echo "expected no battle place loaded for the tenth mission"; exit 1; }
[ "$(member "$report" curMis)" = 10 ] || { echo "expected the tenth mission unlocked"; exit 1; }
[ "$(member "$report" 'notices | index("This mission cannot be played.") != null')" = true ] ||
    { echo "expected the tenth mission refused"; exit 1; }
[ "$(member "$report" errors)" = 0 ] || { echo "expected no errors"; exit 1; }
[ "$(member "$report" warnings)" = 1 ] || { echo "expected the refusal's warning alone"; exit 1; }

again=$("$holdout" --headless --frames 300 --report --data-dir "$work/data" | tail -n 1)
echo "$again"
[ "$(member "$again" curMis)" = 10 ] || { echo "expected mission 10 saved"; exit 1; }
[ "$(member "$again" errors)" = 0 ] || { echo "expected no errors in the fresh process"; exit 1; }
[ "$(member "$again" warnings)" = 0 ] || { echo "expected no warnings in the fresh process"; exit 1; }
