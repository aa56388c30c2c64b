#!/usr/bin/env bash
# The worn armour is upgraded for cash after the player says yes, which refills it at the new
# level's points; a repair of the full armour is refused with the reason.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_to_map_lines "$work/armour.txt" 30
cat >> "$work/armour.txt" <<'SCRIPT'
do wear 1
do upgrade-armor
wait 5
tap BtnYes
wait 5
until armorDurability 120 5
do repair-armor
wait 5
tap BtnBack
wait 5
SCRIPT
out=$("$holdout" --headless --script "$work/armour.txt" --report --data-dir "$work/data" 2>&1)
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"notices":\["Do you want to upgrade this item?","Your armor needs no repair."\]' ||
    { echo "expected the upgrade question, then the repair refusal"; exit 1; }
echo "$report" | grep -q '"gameMoney":6200' || { echo "expected the level-1 price of 800 paid from the starting 7,000"; exit 1; }
echo "$report" | grep -q '"armorDurability":120' || { echo "expected the vest full at level 2"; exit 1; }
echo "$report" | grep -q '"lastClick":"BtnBack"' || { echo "expected the refusal closed"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
