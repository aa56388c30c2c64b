#!/usr/bin/env bash
# A new player's first battle, won by gunfire: from the start menu through the map, the
# first mission's briefing and the equipment screen into the hospital, where aimed shots kill
# the walkers; the result grants the reward and the touch to continue goes back to the map.
# A fresh process reads the unlocked second mission and the cash and gold shown on the map.
# Neither run logs an error or a warning.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The map drops clicks for ten frames after it has loaded.
start_to_map_lines "$work/win.txt" 15
{
    mission_lines 1
    touch_to_play_lines
    fire_lines
    # The first walkers die by gunfire.
    echo "until kills 3 3600"
    won_to_map_lines
} >> "$work/win.txt"

out=$("$holdout" --headless --seed 5 --report --data-dir "$work/data" --script "$work/win.txt")
report=$(echo "$out" | tail -n 1)
echo "$report"
member() { echo "$1" | jq -r ".$2"; }
[ "$(member "$report" gameState)" = GAME_STATE_MAP ] || { echo "expected the map"; exit 1; }
[ "$(member "$report" errors)" = 0 ] || { echo "expected no errors"; exit 1; }
[ "$(member "$report" warnings)" = 0 ] || { echo "expected no warnings"; exit 1; }
[ "$(member "$report" curMis)" = 2 ] || { echo "expected the second mission unlocked"; exit 1; }
cash=$(member "$report" gameMoney)
gold=$(member "$report" payMoney)
[ "$(member "$report" grantedCash)" -gt 0 ] || { echo "expected the result to grant the battle's cash"; exit 1; }

again=$("$holdout" --headless --frames 300 --report --data-dir "$work/data" | tail -n 1)
echo "$again"
[ "$(member "$again" curMis)" = 2 ] || { echo "expected mission 2 saved"; exit 1; }
[ "$(member "$again" gameMoney)" = "$cash" ] || { echo "expected the saved cash $cash"; exit 1; }
[ "$(member "$again" payMoney)" = "$gold" ] || { echo "expected the saved gold $gold"; exit 1; }
[ "$(member "$again" errors)" = 0 ] || { echo "expected no errors in the fresh process"; exit 1; }
[ "$(member "$again" warnings)" = 0 ] || { echo "expected no warnings in the fresh process"; exit 1; }
