#!/usr/bin/env bash
# A battle paused while it is still fading in from its loading screen, by the pause button,
# the back key or going to the background: the fade runs on real time, so the pause screen
# comes clear while the battle's time stays stopped.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/seed"

for way in "tap IGMBtn" "back" "pause"; do
    rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
    cat > "$work/play.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
wait 10
$way
until pauseShown true 5
until coverAlpha 0 90
SCRIPT
    out=$("$holdout" --headless --battle 1 --script "$work/play.txt" --report --data-dir "$work/data" 2>&1)
    report=$(echo "$out" | tail -n 1)
    echo "$way: $report"
    echo "$report" | grep -q '"gameState":"GAME_STATE_IGM"' || { echo "$way: expected the pause menu"; exit 1; }
    echo "$report" | grep -q '"timeScale":0.0' || { echo "$way: expected time stopped"; exit 1; }
    echo "$report" | grep -q '"coverAlpha":0.0' || { echo "$way: expected the fade-in finished"; exit 1; }
    echo "$report" | grep -q '"errors":0' || { echo "$way: expected no errors"; exit 1; }
done
