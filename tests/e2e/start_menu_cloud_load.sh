#!/usr/bin/env bash
# A player asks the start menu to load the cloud copy: the desktop sign-in succeeds, the check
# finds nothing to take over, and the player arrives on the map with the local record.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_menu_lines "$work/load.txt"
cat >> "$work/load.txt" <<'SCRIPT'
tap BtnLoad
wait 10
tap BtnYes
until gameState GAME_STATE_MAP 3000
wait 30
SCRIPT
out=$("$holdout" --headless --script "$work/load.txt" --report --data-dir "$work/data" 2>&1)
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$out" | grep -q 'Load Cloud: Sign in successful.' || { echo "expected the desktop sign-in to succeed"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map state"; exit 1; }
echo "$report" | grep -q '"lastClick":"BtnYes"' || { echo "expected the question's yes to be clicked"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
