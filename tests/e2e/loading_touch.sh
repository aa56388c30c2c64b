#!/usr/bin/env bash
# The battle's loading screen at its end, at 1280x720 and at 960x540: "Touch to continue"
# stands above "loading . . . 100%", not over it. Beside the caption's letters, across the
# rows the caption fills, the backdrop shows; the button shows higher up.
set -euo pipefail
holdout="$1"
pixel="$(dirname "$holdout")/tests/png_pixel"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Blue of the backdrop stays below this (of 255); the button's plate is above it.
plateBlue=40

for size in 1280x720 960x540; do
    width=${size%x*}
    height=${size#*x}
    cat > "$work/loading.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
screenshot $work/loading$width.png
SCRIPT
    report=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$holdout" --headless --battle 1 --report --screen "$size" --data-dir "$work/data$width" \
             --script "$work/loading.txt" | tail -n 1)
    echo "$report" | grep -q '"errors":0' || { echo "$size: expected no errors: $report"; exit 1; }
    # At 1280x720 the caption's rows are 554 to 582 from the top and the button is 320 wide
    # round the middle; the window's other size scales the layout.
    scale() { awk -v v="$1" -v w="$width" 'BEGIN { printf "%d", v * w / 1280 }'; }
    left=$(scale 490)
    right=$(scale 790)
    points=()
    for row in $(seq "$(scale 554)" 2 "$(scale 582)"); do
        points+=("$left" $((height - row)) "$right" $((height - row)))
    done
    while read -r _ _ blue; do
        [ "$blue" -lt "$plateBlue" ] || { echo "$size: the button lies over the caption's rows"; exit 1; }
    done < <("$pixel" "$work/loading$width.png" "${points[@]}")
    above=0
    for row in $(seq "$(scale 440)" 4 "$(scale 550)"); do
        read -r _ _ blue < <("$pixel" "$work/loading$width.png" "$left" $((height - row)))
        [ "$blue" -ge "$plateBlue" ] && above=1
    done
    [ "$above" -eq 1 ] || { echo "$size: expected the button above the caption"; exit 1; }
done
echo "the touch button stands apart from the caption at both sizes"
