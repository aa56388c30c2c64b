#!/usr/bin/env bash
# A new player's first weapon, already warm from earlier battles, is fired through the first
# battle, entered from the map: the battle screen's heat bar shows the heat it began with, and
# back on the equipment screen the weapon shows hot, past its first stage, with its damage
# lost, a countdown and the offer to cool it at once. The next session the player pays that
# price in cash on the equipment screen and the weapon is cool.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
keep="${KEEP_PICTURES:-}"
trap '[ -n "$keep" ] && cp "$work"/*.png "$keep"/ ; rm -rf "$work"' EXIT
pixel="$(dirname "$holdout")/tests/png_pixel"
start="2026-03-02T09:00:00Z"
# The first weapon heats fully with 600 bullets and cools from full in 1800 s; up to half
# heat it loses no damage, so its cool-now button stays hidden.
warm_bullets=270
warm_seconds=$((warm_bullets * 3))
half_seconds=900

is_green() { read -r r g b <<<"$1"; [ "$g" -gt 150 ] && [ "$r" -lt 60 ] && [ "$b" -lt 60 ]; }
is_yellow() { read -r r g b <<<"$1"; [ "$r" -gt 150 ] && [ "$g" -gt 150 ] && [ "$b" -lt 60 ]; }
is_track() { read -r r g b <<<"$1"; [ "$g" -lt 120 ] && [ "$r" -lt 120 ]; }
member() { echo "$1" | grep -o "\"$2\":[^,}]*" | head -n 1 | cut -d: -f2; }
# The first weapon's entry of heatShown: the list look of the equipment screen.
shown_gun1() { echo "$1" | grep -o '"heatShown":\[.*\]' | grep -o '{"gun":1,[^}]*}' | head -n 1; }

map_to_equipment='wait 15
tap MapItem1
wait 5
tap BtnStart
wait 5'
to_map="until gameState GAME_STATE_CHECK_SAVEGAME 600
until startMenu true 600
tap BtnPlay
until gameState GAME_STATE_MAP 3000"

# The earlier battles' heat is given by the test command, as their result screens would; the
# first battle's own gunfire then takes the weapon past half heat.
cat > "$work/battle.txt" <<SCRIPT
$to_map
do heat 1 $warm_bullets
$map_to_equipment
tap BtnPlayBattle
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
aim zombie
autotap FireBtn 12
wait 600
screenshot $work/battle.png
until battleResult won 6000
wait 300
autotap off
tap BtnQuit
until gameState GAME_STATE_MAP 3000
$map_to_equipment
wait 30
screenshot $work/equipment_hot.png
SCRIPT

report=$("$holdout" --headless --screen 1280x720 --clock "$start" --seed 7 --script "$work/battle.txt" --report \
         --data-dir "$work/data" 2>&1 | tail -n 1)
echo "$report"
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"curMis":2' || { echo "expected the first battle won"; exit 1; }
heat=$(echo "$report" | grep -o '"heatSeconds":{"1":[0-9]*}' | grep -o '[0-9]*}$' | tr -d '}' || true)
[ -n "$heat" ] || { echo "expected only the fired weapon hot"; exit 1; }
[ "$heat" -gt "$half_seconds" ] && [ "$warm_seconds" -lt "$half_seconds" ] ||
    { echo "expected the battle to take the weapon from $warm_seconds s past $half_seconds s: $heat"; exit 1; }
gun1=$(shown_gun1 "$report")
echo "$gun1" | grep -q '"reduction":"-10% DMG"' || { echo "expected the first stage's damage lost: $gun1"; exit 1; }
echo "$gun1" | grep -q '"coolNow":true' || { echo "expected the equipment screen to offer cooling: $gun1"; exit 1; }
echo "$gun1" | grep -q '"time":""' && { echo "expected a countdown: $gun1"; exit 1; }
price=$(member "$gun1" price)
cash=$(member "$report" gameMoney)
[ "$price" -gt 0 ] || { echo "expected a price: $gun1"; exit 1; }

# The battle bar, 170 px from x 1075, keeps the heat the battle began with (45 %) while firing.
is_green "$("$pixel" "$work/battle.png" 1110 253)" || { echo "expected the battle's heat bar filled to its start"; exit 1; }
is_track "$("$pixel" "$work/battle.png" 1200 253)" || { echo "expected the battle's heat bar not filled further"; exit 1; }
# The first weapon's bar on the equipment screen, in the first stage's yellow.
is_yellow "$("$pixel" "$work/equipment_hot.png" 265 501)" || { echo "expected the equipment screen's bar hot"; exit 1; }

# The next session starts where the battle's left the clock.
frames=$(member "$report" frames)
later=$(date -u -d "@$(( $(date -u -d "$start" +%s) + frames / 60 ))" +%Y-%m-%dT%H:%M:%SZ)
cat > "$work/pay.txt" <<SCRIPT
$to_map
$map_to_equipment
tap BtnCoolDown
wait 5
tap BtnYes
wait 5
SCRIPT
paid=$("$holdout" --headless --screen 1280x720 --clock "$later" --seed 7 --script "$work/pay.txt" --report \
       --data-dir "$work/data" 2>&1 | tail -n 1)
echo "$paid"
echo "$paid" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$paid" | grep -q '"Do you want to cool down"' || { echo "expected the cooling question"; exit 1; }
echo "$paid" | grep -q '"lastClick":"BtnYes"' || { echo "expected the question's yes to be clicked"; exit 1; }
echo "$paid" | grep -q '"heatSeconds":{"1":0}' || { echo "expected the weapon cool"; exit 1; }
[ "$(member "$paid" gameMoney)" -eq $((cash - price)) ] || { echo "expected $price of $cash cash paid"; exit 1; }
cool=$(shown_gun1 "$paid")
echo "$cool" | grep -q '"bar":0,' || { echo "expected an empty bar: $cool"; exit 1; }
echo "$cool" | grep -q '"reduction":""' || { echo "expected no damage lost: $cool"; exit 1; }
echo "$cool" | grep -q '"coolNow":false' || { echo "expected no cooling offered once cool: $cool"; exit 1; }
