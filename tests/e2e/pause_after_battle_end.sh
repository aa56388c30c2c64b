#!/usr/bin/env bash
# The pause screen opens only while a battle runs. The back key, or the game going to the
# background and coming back, changes nothing over the revive offer and over a lost battle's
# result: no pause screen, the battle's state kept. The result then leads to the map as
# always, and in the next battle the walkers move and strike.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
member() { echo "$1" | jq -r ".$2"; }

for key in back pause; do
    echo "== $key"
    send="$key"
    [ "$key" = pause ] && send=$'pause\nwait 5\nresume'
    seed_finished_tutorial "$work/$key"
    {
        touch_to_play_lines
        cat <<SCRIPT
wait 400
do behit 100000
until reviveShown true 5
$send
wait 5
until pauseShown false 1
until reviveShown true 1
tap BtnCancel
until battleResult lost 600
wait 30
$send
wait 5
until pauseShown false 1
until gameState GAME_STATE_ACTION_PHRASE 1
wait 200
tap BtnQuit
until gameState GAME_STATE_MAP 3000
wait 15
SCRIPT
        mission_lines 1
        touch_to_play_lines
        printf '%s\n' "until playerHP 200 600" "wait 3000"
    } > "$work/$key.txt"
    report=$("$holdout" --headless --seed 5 --battle 1 --report --data-dir "$work/$key" --script "$work/$key.txt" |
        tail -n 1)
    echo "$report"
    [ "$(member "$report" errors)" = 0 ] || { echo "$key: expected no errors"; exit 1; }
    [ "$(member "$report" gameState)" = GAME_STATE_ACTION_PHRASE ] || { echo "$key: expected the next battle"; exit 1; }
    hp=$(member "$report" playerHP)
    [ "$hp" -lt 200 ] || { echo "$key: expected the next battle's walkers to strike, the player at $hp"; exit 1; }
done
