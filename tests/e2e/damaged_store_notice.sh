#!/usr/bin/env bash
# A damaged store is moved aside and the player told, once: the run report lists the notice.
set -euo pipefail
holdout="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$holdout" --headless --frames 60 --data-dir "$data" >/dev/null
head -c 4096 /dev/zero | tr '\0' 'Z' > "$data/prefs.db"
notice='Your saved progress could not be read. A copy was kept, and the game starts anew.'
report=$("$holdout" --headless --frames 300 --report --data-dir "$data" | tail -n 1)
echo "damaged: $report"
echo "$report" | grep -qF "\"notices\":[\"$notice\"]" || { echo "expected the damaged-save notice, once"; exit 1; }
echo "$report" | grep -q '"gameState":"GAME_STATE_CHECK_SAVEGAME"' || { echo "expected the start menu"; exit 1; }
[ -f "$data/prefs.db.damaged-1" ] || { echo "expected the damaged store kept aside"; exit 1; }
report=$("$holdout" --headless --frames 300 --report --data-dir "$data" | tail -n 1)
echo "next: $report"
echo "$report" | grep -qF '"notices":[]' || { echo "expected no notice on the next start"; exit 1; }
