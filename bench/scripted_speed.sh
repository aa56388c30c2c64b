#!/usr/bin/env bash
# Game speed of a scripted run: the nine missions won in turn (as tests/e2e/missions_in_turn.sh
# plays them), in game seconds (frames / 60) per CPU second of the process (user plus system).
# Each program given is run in turn, so that a before and an after share the machine's load.
# Usage: bench/scripted_speed.sh [path/to/holdout ...]   (default build/holdout)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ "$#" -gt 0 ] || set -- build/holdout
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

holdout=$1
source "$here/../tests/e2e/lib.sh"
start_to_map_lines "$work/nine.txt"
for mission in 1 2 3 4 5 6 7 8 9; do
    won_mission_lines "$mission" >> "$work/nine.txt"
done

for holdout in "$@"; do
    rm -rf "$work/data"
    /usr/bin/time -f '%U %S' -o "$work/cpu" \
        "$holdout" --headless --seed 5 --report --data-dir "$work/data" --script "$work/nine.txt" \
        2>/dev/null | tail -n 1 > "$work/report"
    frames=$(jq '.frames' "$work/report")
    read -r user system < "$work/cpu"
    awk -v f="$frames" -v u="$user" -v s="$system" -v exe="$holdout" 'BEGIN {
        cpu = u + s; game = f / 60
        printf "%s: %d frames, %.1f game s, %.2f CPU s (user %.2f, sys %.2f): %.0fx game speed per CPU second (bar 250)\n",
            exe, f, game, cpu, u, s, game / cpu
    }'
done
