#!/usr/bin/env bash
# A second start over the same data folder reads the first run's store and stays as clean.
set -euo pipefail
holdout="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for run in first second; do
    report=$("$holdout" --headless --frames 300 --report --data-dir "$data" | tail -n 1)
    echo "$run: $report"
    echo "$report" | grep -q '"gameState":"GAME_STATE_CHECK_SAVEGAME"' || { echo "$run run: expected the start menu"; exit 1; }
    echo "$report" | grep -q '"errors":0' || { echo "$run run: expected no errors"; exit 1; }
    echo "$report" | grep -q '"warnings":0' || { echo "$run run: expected no warnings"; exit 1; }
done
[ -f "$data/prefs.db" ] || { echo "expected the stored settings in the data folder"; exit 1; }
if ls "$data"/damaged-save-* >/dev/null 2>&1; then
    echo "a clean store must not be taken for a damaged one"
    exit 1
fi
