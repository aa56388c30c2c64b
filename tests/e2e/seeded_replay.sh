#!/usr/bin/env bash
# A seeded battle is a replay: the same seed and script end on the same frame with the same
# kills, money, health and rounds left, whatever the moment each run starts at and however
# loaded the machine is. Eight runs go at once beside busy processes, each started at its own
# moment; two more start their clocks a few seconds apart.
set -euo pipefail
holdout="$1"
assets="$2/assets"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
busy=()
cleanup() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
seed_finished_tutorial "$work/data"
{
    touch_to_play_lines
    fire_lines
    echo "until battleResult won 20000"
} > "$work/fight.txt"

# The ending that must repeat, from a run's report.
ending() { tail -n 1 "$1" | jq -c '{frames, kills, gameMoney, playerHP, rounds, errors}'; }

# fight NAME [OPTIONS...]: the battle over a copy of the data folder, its report in NAME.out.
fight() {
    local name="$1"
    shift
    cp -r "$work/data" "$work/$name"
    "$holdout" --headless --seed 5 --battle 1 --report --data-dir "$work/$name" --script "$work/fight.txt" "$@" \
        > "$work/$name.out" 2> "$work/$name.log"
}

# Busy for as long as this script lives, even if it is killed before its clean-up.
for _ in 1 2; do
    (while kill -0 $$ 2>/dev/null; do :; done) &
    busy+=($!)
done
runs=()
for i in 1 2 3 4 5 6 7 8; do
    fight "run$i" &
    runs+=($!)
    sleep "0.$((i * 37 % 10))"
done
fight clock08 --clock 2026-06-01T12:00:08 &
runs+=($!)
fight clock12 --clock 2026-06-01T12:00:12 &
runs+=($!)
for pid in "${runs[@]}"; do wait "$pid" || { echo "expected each run to end well"; exit 1; }; done

expected=$(ending "$work/run1.out")
[ "$(echo "$expected" | jq .errors)" = 0 ] || { echo "expected no errors"; exit 1; }
[ "$(echo "$expected" | jq .kills)" -gt 0 ] || { echo "expected the battle fought"; exit 1; }
differ=""
for name in run1 run2 run3 run4 run5 run6 run7 run8 clock08 clock12; do
    got=$(ending "$work/$name.out")
    echo "$name: $got"
    [ "$got" = "$expected" ] || differ="$differ $name"
done
[ -z "$differ" ] || { echo "expected every run to end as run1 did; these did not:$differ"; exit 1; }
