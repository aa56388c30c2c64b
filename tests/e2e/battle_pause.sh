#!/usr/bin/env bash
# A running battle sent to the background and brought back waits in the pause screen, its
# time stopped, until the player resumes it there.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"
cat > "$work/pause.txt" <<'SCRIPT'
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
until timeScale 1 600
wait 30
pause
wait 5
resume
wait 60
SCRIPT
out=$("$holdout" --headless --battle 1 --script "$work/pause.txt" --report --data-dir "$work/data" 2>&1)
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$out" | grep -q 'Call game pause !!!' || { echo "expected the pause to reach the game"; exit 1; }
echo "$out" | grep -q 'Call game resume !!!' || { echo "expected the resume to reach the game"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_IGM"' || { echo "expected the battle in the pause menu"; exit 1; }
echo "$report" | grep -q '"pauseShown":true' || { echo "expected the pause screen"; exit 1; }
echo "$report" | grep -q '"timeScale":0.0' || { echo "expected time stopped"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
