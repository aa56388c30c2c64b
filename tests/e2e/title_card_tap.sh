#!/usr/bin/env bash
# On the first launch the title card covers the start menu; a tap on it brings the menu sooner
# than waiting the card out.
set -euo pipefail
holdout="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Frames until the start menu shows, on a first launch with the given script before the wait.
frames_to_menu() {
    local name="$1" steps="$2"
    printf '%b' "until gameState GAME_STATE_CHECK_SAVEGAME 600\nuntil titleCard true 10\n${steps}until titleCard false 3000\n" \
        > "$work/$name.txt"
    local out report
    out=$("$holdout" --headless --script "$work/$name.txt" --report --data-dir "$work/$name-data")
    report=$(echo "$out" | tail -n 1)
    echo "$name: $report" >&2
    echo "$report" | grep -q '"gameState":"GAME_STATE_CHECK_SAVEGAME"' || { echo "$name: expected the start menu" >&2; exit 1; }
    echo "$report" | grep -q '"errors":0' || { echo "$name: expected no errors" >&2; exit 1; }
    echo "$report" | sed -n 's/.*"frames":\([0-9]*\).*/\1/p'
}

waited=$(frames_to_menu waited "")
tapped=$(frames_to_menu tapped "wait 20\ntap 640 360\n")
echo "start menu after $waited frames when waiting, $tapped when tapping"
[ "$tapped" -lt "$waited" ] || { echo "expected a tap on the title card to bring the start menu sooner"; exit 1; }
