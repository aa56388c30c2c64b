#!/usr/bin/env bash
# Each of the sixteen weapons held in the Hospital at 1280x720, as the player sees it: a frame
# with the hands and the next without them tell the weapon's pixels. No weapon pixel lies in
# the box round the cross, the weapon shows in the lower right, and it is not much darker than
# the floor it stands before. The frames and their contact sheet stay in the build folder
# (held_weapons/), to be looked at.
set -euo pipefail
holdout="$1"
build=$(dirname "$holdout")
out="$build/held_weapons"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out"

# The brightest a weapon may fall short of the floor behind it, in 0..1, and the fewest of its
# pixels in the lower right quarter.
darkerMargin=0.4
fewestPixels=8000

{
    echo "until gameState GAME_STATE_ACTION_PHRASE 3000"
    echo "wait 30"
    echo "tap TouchToPlay"
    # past the fade from black
    echo "wait 90"
    for id in $(seq 1 16); do
        echo "do arm $id:100"
        echo "wait 50"
        echo "screenshot $out/weapon$id.png"
        echo "do hands off"
        echo "wait 1"
        echo "screenshot $out/place$id.png"
        echo "do hands on"
    done
} > "$work/weapons.txt"

# Thirty-two frames drawn through the GL driver: its threads can crash the leak checker's exit
# scan, as in the windowed runs.
report=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$holdout" --headless --battle 1 --screen 1280x720 --report --data-dir "$work/data" \
         --script "$work/weapons.txt" | tail -n 1)
echo "$report" | grep -q '"errors":0' || { echo "expected no errors: $report"; exit 1; }
echo "$report" | grep -q '"scene":2,' || { echo "expected the Hospital: $report"; exit 1; }

pairs=()
for id in $(seq 1 16); do
    pairs+=("$out/weapon$id.png" "$out/place$id.png")
done
figures=$("$build/tests/held_weapon" "$out/sheet.png" "${pairs[@]}")
echo "$figures"

id=0
while read -r _ cross _ lower _ weapon _ floor; do
    id=$((id + 1))
    [ "$cross" -eq 0 ] || { echo "weapon $id: $cross pixels in the box round the cross"; exit 1; }
    [ "$lower" -ge "$fewestPixels" ] || { echo "weapon $id: only $lower pixels in the lower right"; exit 1; }
    awk -v w="$weapon" -v f="$floor" -v m="$darkerMargin" 'BEGIN { exit !(w >= f - m) }' ||
        { echo "weapon $id: brightness $weapon against the floor's $floor"; exit 1; }
done <<<"$figures"
[ "$id" -eq 16 ] || { echo "expected figures for sixteen weapons, got $id"; exit 1; }
echo "contact sheet: $out/sheet.png"
