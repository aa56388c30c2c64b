#!/usr/bin/env bash
# A battle paused by the back key and resumed, paused by its pause button and left from the
# pause screen: the map loads, nothing is granted and the reserve ammunition is what it was.
# On the map the options switch the music off and set the sensitivity; after the next save a
# fresh process reads both back. The pause and option screens are drawn at 1280x720.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots="${PAUSE_SHOTS:-$work}"

# A new player's purse and reserve, which leaving the battle must not change.
fresh=$("$holdout" --headless --report --frames 30 --data-dir "$work/fresh" | tail -n 1)
# A new player's first map sets the starting cash; the battle itself pays nothing.
money='"gameMoney":7000'
gold=$(echo "$fresh" | grep -o '"payMoney":[0-9]*')
ammo=$(echo "$fresh" | grep -o '"ammoStock":[0-9]*')
[ -n "$money" ] && [ -n "$gold" ] && [ -n "$ammo" ] || { echo "expected the purse and the reserve in the report"; exit 1; }

# The options screen at 1280x720: the music's off button is at (660, 480), the middle of the
# sensitivity slider at (786, 560).
cat > "$work/play.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
do tutorial-done
wait 30
tap TouchToPlay
wait 150
back
until gameState GAME_STATE_IGM 5
until pauseShown true 5
wait 2
screenshot $shots/pause.png
tap BtnResume
until gameState GAME_STATE_ACTION_PHRASE 5
until pauseShown false 5
wait 30
tap IGMBtn
until gameState GAME_STATE_IGM 5
until pauseShown true 5
tap BtnSetting
until optionsShown true 5
wait 2
screenshot $shots/options-battle.png
tap BtnClose
until optionsShown false 5
tap BtnExit
wait 3
screenshot $shots/exit-question.png
tap BtnYes
until gameState GAME_STATE_MAP 3000
wait 120
tap BtnOption
until optionsShown true 5
wait 2
screenshot $shots/options-map.png
tap 660 480
wait 2
tap 786 560
wait 2
until music false 5
until sensitivity 1.55 5
tap BtnAccept
until optionsShown false 5
do save
wait 5
SCRIPT

out=$("$holdout" --headless --battle 1 --report --screen 1280x720 --data-dir "$work/data" --script "$work/play.txt")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map"; exit 1; }
echo "$report" | grep -q "$money" || { echo "expected no cash granted ($money)"; exit 1; }
echo "$report" | grep -q "$gold" || { echo "expected no gold granted ($gold)"; exit 1; }
echo "$report" | grep -q "$ammo" || { echo "expected the loaded bullets back in the reserve ($ammo)"; exit 1; }
echo "$report" | grep -q '"Your progress will not be saved. Do you want to exit the mission ?"' ||
    { echo "expected the exit question among the notices"; exit 1; }
for shot in pause options-battle exit-question options-map; do
    [ -s "$shots/$shot.png" ] || { echo "expected the picture $shot.png"; exit 1; }
done

again=$("$holdout" --headless --report --frames 30 --data-dir "$work/data" | tail -n 1)
echo "$again"
echo "$again" | grep -q '"music":false' || { echo "expected the music off in a fresh process"; exit 1; }
echo "$again" | grep -q '"sensitivity":1.55' || { echo "expected the sensitivity 1.55 in a fresh process"; exit 1; }
