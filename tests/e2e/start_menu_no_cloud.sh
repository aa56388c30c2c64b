#!/usr/bin/env bash
# The start menu offers no cloud copy while the sync screen cannot load or save it: a tap on
# its load button finds no such button shown and fails the run, and Play still leads to the
# map without an error.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for button in BtnLoad BtnSave BtnPlus; do
    start_menu_lines "$work/tap.txt"
    echo "tap $button" >> "$work/tap.txt"
    if out=$("$holdout" --headless --script "$work/tap.txt" --report --data-dir "$work/data" 2>&1); then
        echo "$out" | tail -n 1
        echo "expected the tap on $button to fail"
        exit 1
    fi
    echo "$out" | grep -q "tap $button: no widget of that name is shown" || { echo "$out" | tail -n 3; echo "expected $button hidden"; exit 1; }
done
start_to_map_lines "$work/play.txt" 30
report=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$work/data" | tail -n 1)
echo "$report"
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map state"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"warnings":0' || { echo "expected no warnings"; exit 1; }
