#!/usr/bin/env bash
# The back key on the start menu asks whether to quit, in the message box, drawn headless.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'until gameState GAME_STATE_CHECK_SAVEGAME 600\nuntil startMenu true 600\nback\nwait 3\nscreenshot %s\n' "$work/quit.png" > "$work/play.txt"
out=$("$holdout" --headless --report --data-dir "$work/data" --script "$work/play.txt")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"gameState":"GAME_STATE_CHECK_SAVEGAME"' || { echo "expected the start menu"; exit 1; }
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
[ -s "$work/quit.png" ] || { echo "expected the screenshot of the box"; exit 1; }
