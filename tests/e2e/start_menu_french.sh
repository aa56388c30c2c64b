#!/usr/bin/env bash
# A player chooses French on the start menu, accepts it and presses play: the map comes, and
# the texts fetched from then on read in French.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_menu_lines "$work/play.txt"
cat >> "$work/play.txt" <<'SCRIPT'
until sampleText Play 5
tap BtnLanguage
wait 2
tap Lang3
wait 10
tap Lang0
wait 2
tap BtnPlay
until gameState GAME_STATE_MAP 3000
wait 30
SCRIPT
out=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$work/data")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map state"; exit 1; }
echo "$report" | grep -q '"lastClick":"BtnPlay"' || { echo "expected the play button to be clicked"; exit 1; }
echo "$report" | grep -q '"textLanguage":3' || { echo "expected the texts in French"; exit 1; }
echo "$report" | grep -q '"sampleText":"Jouer"' || { echo "expected a text fetched on the map in French"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
