#!/usr/bin/env bash
# The back key's question on the start menu answered Yes quits the game, with the local save
# written first: the French chosen before the quit is the language of the next run. A first
# play whose tutorial is unfinished quits without saving, and says so.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_menu_lines "$work/quit.txt"
cat >> "$work/quit.txt" <<'SCRIPT'
tap BtnLanguage
wait 2
tap Lang3
wait 10
tap Lang0
wait 2
back
wait 3
tap BtnYes
SCRIPT
start_to_map_lines "$work/play.txt" 10

# quit_and_replay DIR: the quit, then a second run over the same folder; its report.
quit_and_replay() {
    local dir="$1" out report
    out=$("$holdout" --headless --script "$work/quit.txt" --report --data-dir "$dir" 2>&1)
    echo "$out"
    report=$(echo "$out" | tail -n 1)
    echo "$report" | grep -q '"lastClick":"BtnYes"' || { echo "expected the question's yes to be clicked"; exit 1; }
    echo "$report" | grep -q '"gameState":"GAME_STATE_CHECK_SAVEGAME"' || { echo "expected the quit from the start menu"; exit 1; }
    echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
    quitLog="$out"
    replay=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$dir" | tail -n 1)
    echo "$replay"
    echo "$replay" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected the next run on the map"; exit 1; }
}

seed_finished_tutorial "$work/saved"
quit_and_replay "$work/saved"
echo "$quitLog" | tail -n 1 | grep -q '"warnings":0' || { echo "expected the quit to save without a warning"; exit 1; }
echo "$replay" | grep -q '"textLanguage":3' || { echo "expected the saved French in the next run"; exit 1; }
echo "$replay" | grep -q '"sampleText":"Jouer"' || { echo "expected the next run's texts in French"; exit 1; }

quit_and_replay "$work/first-play"
echo "$quitLog" | grep -q 'Should not save this time : undone tutorial.' || { echo "expected the refused save's warning"; exit 1; }
echo "$replay" | grep -q '"sampleText":"Play"' || { echo "expected nothing saved by a first play's quit"; exit 1; }
