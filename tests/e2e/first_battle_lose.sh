#!/usr/bin/env bash
# A new player's first battle, lost: nothing is fired, the walkers kill the player, the
# revive offer's ten seconds run out and the result counts the battle as lost; the touch to
# continue goes back to the map. A fresh process reads the first mission still the newest and
# exactly the cash and gold the player had on the map plus the loss share the result granted.
# Neither run logs an error or a warning.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_to_map_lines "$work/map.txt"
{
    cat "$work/map.txt"
    mission_lines 1
    touch_to_play_lines
    cat <<'SCRIPT'
until reviveShown true 20000
# The offer counts down ten seconds: still open after nine, gone before eleven.
wait 540
until reviveShown true 1
until reviveShown false 120
until battleResult lost 600
# The reward slots fill and the touch to continue shows.
wait 200
tap BtnQuit
until gameState GAME_STATE_MAP 3000
SCRIPT
} > "$work/lose.txt"

member() { echo "$1" | jq -r ".$2"; }
clean() {
    [ "$(member "$1" errors)" = 0 ] || { echo "expected no errors"; exit 1; }
    [ "$(member "$1" warnings)" = 0 ] || { echo "expected no warnings"; exit 1; }
}

# What a new player holds on the map; nothing is saved before a battle.
before=$("$holdout" --headless --seed 5 --report --data-dir "$work/data" --script "$work/map.txt" | tail -n 1)
echo "$before"
clean "$before"
[ "$(member "$before" gameState)" = GAME_STATE_MAP ] || { echo "expected the map"; exit 1; }
cash=$(member "$before" gameMoney)
gold=$(member "$before" payMoney)

report=$("$holdout" --headless --seed 5 --report --data-dir "$work/data" --script "$work/lose.txt" | tail -n 1)
echo "$report"
clean "$report"
[ "$(member "$report" gameState)" = GAME_STATE_MAP ] || { echo "expected the map"; exit 1; }
[ "$(member "$report" lastClick)" = BtnQuit ] || { echo "expected the touch to continue"; exit 1; }
grantedCash=$(member "$report" grantedCash)
grantedGold=$(member "$report" grantedGold)

again=$("$holdout" --headless --frames 300 --report --data-dir "$work/data" | tail -n 1)
echo "$again"
clean "$again"
[ "$(member "$again" curMis)" = 1 ] || { echo "a loss keeps the first mission the newest"; exit 1; }
[ "$(member "$again" gameMoney)" = $((cash + grantedCash)) ] ||
    { echo "expected $cash cash and the loss share $grantedCash saved"; exit 1; }
[ "$(member "$again" payMoney)" = $((gold + grantedGold)) ] ||
    { echo "expected $gold gold and the loss share $grantedGold saved"; exit 1; }
