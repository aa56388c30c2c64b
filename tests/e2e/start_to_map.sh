#!/usr/bin/env bash
# A player taps Play on the start menu and arrives on the mission map through the loading screen.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_to_map_lines "$work/play.txt" 90
out=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$work/data")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"scene":1' || { echo "expected the map scene"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map state"; exit 1; }
echo "$report" | grep -q '"lastClick":"BtnPlay"' || { echo "expected the play button to be clicked"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
