#!/usr/bin/env bash
# A new player wins the first two missions in turn in one run, each by gunfire: back on the
# map after the first, the map locks its controls for the delayed quest screen and drops
# clicks for ten frames, then the second mission opens from the picker. A fresh process reads
# the third mission unlocked; nothing is logged as an error.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_to_map_lines "$work/map.txt"
{
    cat "$work/map.txt"
    won_mission_lines 1
    won_mission_lines 2
} > "$work/two.txt"

member() { echo "$1" | jq -r ".$2"; }
report=$("$holdout" --headless --seed 5 --report --data-dir "$work/data" --script "$work/two.txt" | tail -n 1)
echo "$report"
[ "$(member "$report" gameState)" = GAME_STATE_MAP ] || { echo "expected the map"; exit 1; }
[ "$(member "$report" errors)" = 0 ] || { echo "expected no errors"; exit 1; }
[ "$(member "$report" curMis)" = 3 ] || { echo "expected the third mission unlocked"; exit 1; }

again=$("$holdout" --headless --frames 300 --report --data-dir "$work/data" | tail -n 1)
echo "$again"
[ "$(member "$again" curMis)" = 3 ] || { echo "expected mission 3 saved"; exit 1; }
[ "$(member "$again" errors)" = 0 ] || { echo "expected no errors in the fresh process"; exit 1; }
