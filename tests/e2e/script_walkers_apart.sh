#!/usr/bin/env bash
# The test command `do walkers` puts walkers before the player beside the battle's own: shot
# dead and gone, they count neither as the battle's kills nor as its removals, so its waves
# and its win wait for its own zombies.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"
member() { echo "$1" | jq -r ".$2"; }

# The three before the player fall to aimed fire (in 150 frames) while the battle's walkers are
# still far off, and their bodies go.
{
    touch_to_play_lines
    printf '%s\n' "do walkers" "wait 5" "aim zombie" "autotap FireBtn 12" "wait 180" "autotap off" "aim off" "wait 400"
} > "$work/walkers.txt"
report=$("$holdout" --headless --seed 5 --battle 1 --report --data-dir "$work/data" --script "$work/walkers.txt" | tail -n 1)
echo "$report"
[ "$(member "$report" errors)" = 0 ] || { echo "expected no errors"; exit 1; }
[ "$(echo "$report" | jq '[.zombieDistances[] | select(. < 5)] | length')" = 0 ] ||
    { echo "expected the walkers before the player dead"; exit 1; }
[ "$(member "$report" kills)" = 0 ] || { echo "expected no kill of the battle's own counted"; exit 1; }
[ "$(member "$report" zombiesRemoved)" = 0 ] || { echo "expected no removal of the battle's own counted"; exit 1; }
[ "$(member "$report" isWin)" = false ] || { echo "expected the battle still running"; exit 1; }
[ "$(member "$report" wave)" = 0 ] || { echo "expected the first wave still under way"; exit 1; }
