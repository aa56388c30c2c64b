#!/usr/bin/env bash
# A battle whose zombies still lack bodies cannot be asked for on the command line: the run
# stops on the map before the battle loads, says why, and ends with status 1.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"

set +e
"$holdout" --headless --battle 10 --report --data-dir "$work/data" >"$work/out" 2>"$work/err"
status=$?
set -e
report=$(tail -n 1 "$work/out")
echo "status $status: $report"
[ "$status" -eq 1 ] || { cat "$work/err"; echo "expected status 1"; exit 1; }
grep -qF -- "--battle 10: this mission cannot be played: zombie kinds 9, 19" "$work/err" ||
    { cat "$work/err"; echo "expected the reason"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the run to stop on the map"; exit 1; }
echo "$report" | grep -q '"scene":1' || { echo "expected no battle place loaded"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
