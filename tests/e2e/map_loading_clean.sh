#!/usr/bin/env bash
# The first loading reads every shipped zombie animation family on the way to the map, and
# the whole start logs no warning and no error.
set -euo pipefail
holdout="$1"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_to_map_lines "$work/play.txt" 30
out=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$work/data")
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "$out"; echo "expected the map state"; exit 1; }
if echo "$out" | grep -q ' is null'; then
    echo "$out" | grep ' is null'
    echo "expected every family clip to load"
    exit 1
fi
echo "$report" | grep -q '"warnings":0' || { echo "$out" | grep -i warn; echo "expected no warnings"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "$out" | grep -i error; echo "expected no errors"; exit 1; }
