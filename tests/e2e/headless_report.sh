#!/usr/bin/env bash
# A headless start reaches the start menu cleanly and reports what it ran.
set -euo pipefail
holdout="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$("$holdout" --headless --frames 300 --report --data-dir "$data")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"frames":300' || { echo "expected 300 frames"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_CHECK_SAVEGAME"' || { echo "expected the start menu"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
echo "$report" | grep -q '"warnings":0' || { echo "expected no warnings"; exit 1; }

# A bad command line is refused with a message and status 2.
set +e
"$holdout" --headless --frames lots >/dev/null 2>"$data/err"
status=$?
set -e
[ "$status" -eq 2 ] || { echo "expected status 2 for a bad option, got $status"; exit 1; }
grep -q "expects a number" "$data/err" || { echo "expected a message for the bad option"; exit 1; }
