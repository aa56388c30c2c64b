#!/usr/bin/env bash
# A battle loaded through the loading screen, the fire button pressed and held as the battle
# screen works it: each kind of weapon empties its magazine, reloads from its stock through
# the reload clip's events (the hands in state 6, then back to 2), and the weapon-change button
# lowers one weapon and raises the next. With the automatic ammunition off, a weapon whose
# stock is spent stays empty.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Hand states: 2 ready, 4 firing loop, 6 reloading, 11 lowered for a change.
start() {
    cat <<SCRIPT
until gameState GAME_STATE_ACTION_PHRASE 3000
do tutorial-done
do auto-ammo off
wait 30
tap TouchToPlay
wait 30
SCRIPT
}

# hold ROUNDS STOCK_AFTER: a held button empties the magazine; the reload refills it.
hold() {
    cat <<SCRIPT
do fire-press
until rounds 0 900
do fire-release
until handStatus 6 5
until rounds $1 400
until stock $2 5
until handStatus 2 30
SCRIPT
}

# presses COUNT FRAMES_APART: one press a shot for a weapon that does not fire while held.
presses() {
    for _ in $(seq "$1"); do
        echo "do fire-press"
        echo "wait 2"
        echo "do fire-release"
        echo "wait $2"
    done
}

# change ID: the next weapon comes up ready.
change() {
    cat <<SCRIPT
do change-gun
until handStatus 11 5
until gunID $1 120
until handStatus 2 400
SCRIPT
}

run() {
    local name="$1" expect="$2"
    local out
    out=$("$holdout" --headless --battle 1 --report --data-dir "$work/$name" --script "$work/$name.txt")
    echo "$out" | tail -n 1
    local report
    report=$(echo "$out" | tail -n 1)
    echo "$report" | grep -q '"errors":0' || { echo "$name: expected no errors"; exit 1; }
    echo "$report" | grep -q "$expect" || { echo "$name: expected $expect"; exit 1; }
}

# A rifle that fires while held, then the rotary gun, whose loop fires only once spinning.
{
    start
    echo "do arm 6:45 8:250 2:8"
    echo "until handStatus 2 120"
    echo "until rounds 30 5"
    echo "until stock 15 5"
    hold 15 0
    change 8
    echo "until rounds 200 5"
    echo "until stock 50 5"
    echo "do fire-press"
    echo "until handStatus 4 30"
    echo "until rounds 150 300"
    echo "until handStatus 4 5"
    echo "until rounds 0 900"
    echo "do fire-release"
    echo "until handStatus 6 5"
    echo "until rounds 50 400"
    echo "until stock 0 5"
    echo "until handStatus 2 30"
    # Past the first change a weapon comes up empty and reloads at once.
    change 2
    echo "until handStatus 6 5"
    echo "until rounds 6 400"
    echo "until stock 2 5"
    echo "until handStatus 2 30"
    presses 6 52
    echo "until handStatus 6 60"
    echo "until rounds 2 400"
    echo "until stock 0 5"
    echo "until handStatus 2 30"
} > "$work/first.txt"
run first '"gunID":2,"handStatus":2,"rounds":2,"stock":0'

# The homing gun and the lightning gun fire while held; the grenade launcher's stock is spent
# with its magazine, so it stays empty; the shock-wave gun is pressed shot by shot.
{
    start
    echo "do arm 12:30 13:6 14:25 16:10"
    echo "until handStatus 2 120"
    echo "until rounds 24 5"
    echo "until stock 6 5"
    hold 6 0
    change 13
    echo "until rounds 6 5"
    echo "until stock 0 5"
    presses 6 44
    echo "wait 60"
    echo "until rounds 0 5"
    echo "until handStatus 2 5"
    change 14
    echo "until handStatus 6 5"
    echo "until rounds 20 400"
    echo "until stock 5 5"
    echo "until handStatus 2 30"
    hold 5 0
    change 16
    echo "until handStatus 6 5"
    echo "until rounds 8 400"
    echo "until stock 2 5"
    echo "until handStatus 2 30"
    presses 8 80
    echo "until handStatus 6 60"
    echo "until rounds 2 400"
    echo "until handStatus 2 30"
} > "$work/second.txt"
run second '"gunID":16,"handStatus":2,"rounds":2,"stock":0'
