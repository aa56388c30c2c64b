#!/usr/bin/env bash
# A battle loaded through the loading screen spawns one walker of each kind from its template
# before the player; the screenshot tells the kinds apart by the colour of their chests.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pixel="$(dirname "$holdout")/tests/png_pixel"

cat > "$work/walkers.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
wait 30
do walkers
wait 20
SCRIPT

out=$("$holdout" --headless --battle 1 --screen 640x360 --report --data-dir "$work/data" --script "$work/walkers.txt" \
      --screenshot "$work/walkers.png")
echo "$out"
report=$(echo "$out" | tail -n 1)
echo "$report" | grep -q '"errors":0' || { echo "expected no errors"; exit 1; }
[ -s "$work/walkers.png" ] || { echo "expected a screenshot"; exit 1; }

# Of each kind, the walker nearest the middle of the screen is the one spawned before the player.
colours=()
for kind in 1 14 17; do
    at=$(echo "$report" | jq -r --argjson kind "$kind" \
        '[.walkerChests[] | select(.kind == $kind)] | sort_by((.x - 320) | fabs) | .[0] | "\(.x) \(.y)"')
    [ "$at" != "null null" ] && [ -n "$at" ] || { echo "expected a walker of kind $kind on the screen"; exit 1; }
    # shellcheck disable=SC2086
    colours+=("$("$pixel" "$work/walkers.png" $at)")
    echo "kind $kind chest at $at: ${colours[-1]}"
done

# Every two chests differ by at least 0.15 (38 of 255) in some channel.
apart() {
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do
        [ "${d#-}" -ge 38 ] && return 0
    done
    return 1
}
for i in 0 1 2; do
    for j in 0 1 2; do
        [ "$i" -lt "$j" ] || continue
        apart "${colours[$i]}" "${colours[$j]}" || { echo "chests $i and $j look alike: ${colours[$i]} / ${colours[$j]}"; exit 1; }
    done
done
