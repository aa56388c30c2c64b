#!/usr/bin/env bash
# The revive offer over the battle: its dim covers the battle screen's controls (the fire
# button shows at about half its brightness), and its countdown bar fills its track inside the
# offer's box, at 1280x720 and again after the window is made 960x540; nothing of the bar lies
# left of the box.
set -euo pipefail
holdout="$1"
pixel="$(dirname "$holdout")/tests/png_pixel"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/revive.txt" <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
wait 30
tap TouchToPlay
wait 400
screenshot $work/battle.png
do behit 100000
until reviveShown true 5
wait 10
screenshot $work/revive1280.png
resize 960 540
wait 3
screenshot $work/revive960.png
SCRIPT

report=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$holdout" --headless --battle 1 --report --screen 1280x720 --data-dir "$work/data" \
         --script "$work/revive.txt" | tail -n 1)
echo "$report" | grep -q '"errors":0' || { echo "expected no errors: $report"; exit 1; }
echo "$report" | grep -q '"reviveShown":true' || { echo "expected the revive offer: $report"; exit 1; }

brightness() { awk '{ print $1 + $2 + $3 }'; }
# The fire button's middle, 1160 by 590 from the top.
before=$("$pixel" "$work/battle.png" 1160 130 | brightness)
during=$("$pixel" "$work/revive1280.png" 1160 130 | brightness)
awk -v b="$before" -v d="$during" 'BEGIN { exit !(d <= b * 0.65) }' ||
    { echo "the fire button stays bright under the offer: $during against $before"; exit 1; }

green() { awk '{ exit !($2 > 120 && $2 > $1 + 40) }'; }
# The track runs 642 wide round the middle, 375 from the top at 1280x720; a little inside its
# left end the countdown shows, and left of the offer's box nothing of it.
check_bar() {
    local file="$1" width="$2" height="$3"
    local row=$((height - 375 * width / 1280))
    "$pixel" "$file" $((330 * width / 1280)) "$row" | green ||
        { echo "$width: expected the countdown at the track's left end"; exit 1; }
    for x in 20 120 220; do
        ! "$pixel" "$file" $((x * width / 1280)) "$row" | green ||
            { echo "$width: the countdown lies left of the offer's box at x $x"; exit 1; }
    done
}
check_bar "$work/revive1280.png" 1280 720
check_bar "$work/revive960.png" 960 540
echo "the offer dims the controls and keeps its countdown inside its box"
