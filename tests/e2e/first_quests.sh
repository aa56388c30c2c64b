#!/usr/bin/env bash
# A player who has finished the tutorial reaches the map and is handed the first three quests,
# each told to the usage tracking kept on the device, with nothing warned.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"
start_to_map_lines "$work/play.txt" 30
out=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$work/data")
report=$(echo "$out" | tail -n 1)
echo "$report"
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the map state"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"warnings":0' || { echo "expected no warnings"; exit 1; }
received=$(grep -c '"event":"QuestReceived"' "$work/data/analytics.jsonl" || true)
[ "$received" -eq 3 ] || { echo "expected three quests handed out, found $received"; exit 1; }
