#!/usr/bin/env bash
# A battle won by gunfire, loaded through the loading screen: aimed shots kill the walkers,
# each death counted once, so the battle is won only at the last of them, and each dead body
# leaves the scene before the result. The result screen counts it as won, grants the reward
# and unlocks the next mission; the touch to continue saves and goes back to the map, and a
# fresh process reads both from the save.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
keep="${KEEP_PICTURES:-}"
trap '[ -n "$keep" ] && cp "$work"/*.png "$keep"/ ; rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"
member() { echo "$1" | jq -r ".$2"; }

# The fight alone, up to the result's main panel, over a copy of the data folder: the first
# wave's three die by gunfire, then the rest; the win already stores the unlocked mission.
cp -r "$work/data" "$work/fight"
{
    touch_to_play_lines
    fire_lines
    printf '%s\n' "until kills 3 3600" "until isWin false 1" "until battleResult won 20000"
} > "$work/fight.txt"
fight=$("$holdout" --headless --seed 5 --battle 1 --report --data-dir "$work/fight" --script "$work/fight.txt" | tail -n 1)
echo "$fight"
[ "$(member "$fight" errors)" = 0 ] || { echo "expected no errors"; exit 1; }
total=$(member "$fight" totalZombie)
[ "$total" -gt 1 ] || { echo "expected a battle of several zombies, got $total"; exit 1; }
[ "$(member "$fight" isWin)" = true ] || { echo "expected the battle won"; exit 1; }
[ "$(member "$fight" kills)" = "$total" ] || { echo "expected each of the $total deaths counted once"; exit 1; }
[ "$(member "$fight" zombiesRemoved)" = "$total" ] || { echo "expected each of the $total bodies gone"; exit 1; }

# A picture of the result only when asked for: drawing every frame is slow.
picture=""
[ -n "$keep" ] && picture="screenshot $work/won.png"
{
    touch_to_play_lines
    fire_lines
} > "$work/won.txt"
cat >> "$work/won.txt" <<SCRIPT
until battleResult won 20000
autotap off
aim off
wait 260
$picture
tap BtnQuit
until gameState GAME_STATE_MAP 3000
SCRIPT

before=$("$holdout" --headless --report --frames 5 --data-dir "$work/data" | tail -n 1)
money_before=$(echo "$before" | grep -o '"gameMoney":[0-9]*' | cut -d: -f2)
mission_before=$(echo "$before" | grep -o '"curMis":[0-9]*' | cut -d: -f2)

out=$("$holdout" --headless --seed 5 --battle 1 --report --screen 1280x720 --data-dir "$work/data" --script "$work/won.txt")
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
