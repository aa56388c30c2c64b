#!/usr/bin/env bash
# A returning player's start shows the two logos over the start menu for three seconds, then
# the menu; a first launch shows its title card first and the logos after it, as long.
# Nothing is warned on the way. The run report's start menu is shown only while it takes taps.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seed_finished_tutorial "$work/data"
# A saved run makes the next start a returning player's, without the title card.
printf 'until gameState GAME_STATE_CHECK_SAVEGAME 600\ndo save\nwait 2\n' > "$work/save.txt"
"$holdout" --headless --script "$work/save.txt" --data-dir "$work/data" >/dev/null

menu_after() {
    local frames="$1" report
    report=$("$holdout" --headless --frames "$frames" --report --data-dir "$work/data" | tail -n 1)
    echo "$frames frames: $report" >&2
    echo "$report" | grep -q '"errors":0' || { echo "expected no errors" >&2; exit 1; }
    echo "$report" | grep -q '"warnings":0' || { echo "expected no warnings" >&2; exit 1; }
    echo "$report" | grep -q '"titleCard":false' || { echo "expected no title card" >&2; exit 1; }
    echo "$report" | sed -n 's/.*"startMenu":\([a-z]*\).*/\1/p'
}

[ "$(menu_after 170)" = "false" ] || { echo "expected the logos to hide the start menu before 3 s"; exit 1; }
[ "$(menu_after 190)" = "true" ] || { echo "expected the start menu after 3 s"; exit 1; }

# A first launch: the three seconds of logos begin when the title card ends.
first_menu_after() {
    local frames="$1" report
    rm -rf "$work/first"
    printf 'until titleCard true 600\nuntil titleCard false 3000\nwait %s\n' "$frames" > "$work/first.txt"
    report=$("$holdout" --headless --script "$work/first.txt" --report --data-dir "$work/first" | tail -n 1)
    echo "first launch, $frames frames after the title card: $report" >&2
    echo "$report" | grep -q '"errors":0' || { echo "expected no errors" >&2; exit 1; }
    echo "$report" | grep -q '"warnings":0' || { echo "expected no warnings" >&2; exit 1; }
    echo "$report" | sed -n 's/.*"startMenu":\([a-z]*\).*/\1/p'
}

[ "$(first_menu_after 170)" = "false" ] || { echo "expected the logos after the title card to hide the start menu"; exit 1; }
[ "$(first_menu_after 190)" = "true" ] || { echo "expected the start menu 3 s after the title card"; exit 1; }

# A first launch: the start menu reads as shown in none of the first frames, before the title
# card and the logos; a script that taps Play as soon as it reads as shown reaches the map.
for frames in 1 2 3; do
    report=$("$holdout" --headless --frames "$frames" --report --data-dir "$work/early$frames" | tail -n 1)
    echo "first launch, frame $frames: $report" >&2
    echo "$report" | grep -q '"startMenu":false' || { echo "expected no start menu in frame $frames of a first launch"; exit 1; }
done
printf 'until startMenu true 3000\ntap BtnPlay\nuntil gameState GAME_STATE_MAP 3000\n' > "$work/play.txt"
report=$("$holdout" --headless --script "$work/play.txt" --report --data-dir "$work/play" | tail -n 1)
echo "first launch, Play tapped once the start menu shows: $report" >&2
echo "$report" | grep -q '"gameState":"GAME_STATE_MAP"' || { echo "expected Play, tapped once the menu shows, to reach the map"; exit 1; }
