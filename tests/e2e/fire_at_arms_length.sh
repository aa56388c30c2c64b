#!/usr/bin/env bash
# Walkers standing at the player are shot as well as walkers far away: with nothing fired
# until the first wave's walkers stand at the player and strike, aimed pistol fire kills two
# of them within its first 600 frames, and fire kept on wins the battle.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"
member() { echo "$1" | jq -r ".$2"; }

# The first wave's three walkers stand at the player's circle (1.5 from its standing point)
# when the fire starts.
{
    touch_to_play_lines
    printf '%s\n' "aim zombie" "wait 3300"
} > "$work/arrive.txt"
cp -r "$work/data" "$work/arrive"
arrived=$("$holdout" --headless --seed 5 --battle 1 --report --data-dir "$work/arrive" --script "$work/arrive.txt" |
    tail -n 1)
echo "$arrived"
[ "$(echo "$arrived" | jq '[.zombieDistances[] | select(. < 1.6)] | length')" = 3 ] ||
    { echo "expected three walkers standing at the player"; exit 1; }

# The view follows the nearest walker while they arrive; a shot kills at most one, so the
# kills pass through 2.
{
    touch_to_play_lines
    printf '%s\n' "aim zombie" "wait 3300" "until kills 0 1" "autotap FireBtn 12" "until kills 2 600" \
        "until battleResult won 20000"
} > "$work/close.txt"
report=$("$holdout" --headless --seed 5 --battle 1 --report --data-dir "$work/data" --script "$work/close.txt" |
    tail -n 1)
echo "$report"
[ "$(member "$report" errors)" = 0 ] || { echo "expected no errors"; exit 1; }
[ "$(member "$report" playerHP)" -lt 200 ] || { echo "expected the walkers to have struck the player"; exit 1; }
[ "$(member "$report" isWin)" = true ] || { echo "expected the battle won"; exit 1; }
[ "$(member "$report" kills)" = "$(member "$report" totalZombie)" ] || { echo "expected every zombie of the battle killed"; exit 1; }
